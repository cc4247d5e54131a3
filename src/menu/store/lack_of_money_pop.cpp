/*
 * Tells the player how much of a currency is missing and offers two ways to get it, a store pack
 * or a video. SetBuyType has to come before Show, since it works out the gap, the pack and the
 * video reward that Show puts into words. Both ways lock the page through closing_ until their
 * answer arrives, then credit the items and report through refreshBack and buyBack. Close is
 * overridden to slip the video panel in before the page goes, while a finished purchase calls the
 * base Close and skips that step.
 */
#include "menu/store/lack_of_money_pop.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(LackOfMoneyPop, GamePage,
         FIELDS(buyText, cancelText, tip, buybtn, title, adsBtn, adsBtnTxt, adsRewardImg, adsRewardTxt, adsContentTran,
                content),
         METHODS(BuyClick, ADSClick));

namespace {

constexpr int kCoinsForVideo = 1000;
constexpr int kDiamondsForVideo = 10;
constexpr int kDnaForVideo = 50;

void PlaySound(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

std::string ItemName(int id) {
    ItemBaseData* item = ItemBaseDataManage::GetData(id);
    return item ? LanguageManager::Translate(item->name) : std::string();
}

/// A count and an item name; Chinese runs them together, English parts them with a space.
std::string Amount(int count, int id) {
    const char* gap = LanguageManager::curLanguageType() == LanguageType::English ? " " : "";
    return std::to_string(count) + gap + ItemName(id);
}

}  // namespace

int LackOfMoneyPop::AdsAmount(ConsumeType type) {
    switch (type) {
        case ConsumeType::Coin: return kCoinsForVideo;
        case ConsumeType::Diamond: return kDiamondsForVideo;
        case ConsumeType::DNA: return kDnaForVideo;
        default: return 0;
    }
}

// A missing SDK counts as no video left, which hides the video button and lets Close go straight
// through.
bool LackOfMoneyPop::VideoLeft() {
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->GetADSNum(kLackAds) > 0;
}

void LackOfMoneyPop::SetLabel(const Ref<Label>& label, std::string text) const {
    if (Label* target = label.TryGet()) {
        target->text = std::move(text);
        target->SetDirty();
    }
}

void LackOfMoneyPop::Init() {
    GamePage::Init();
    if (UIText* label = title.TryGet()) label->SetText("MESSAGE_POP_TITLE");
}

void LackOfMoneyPop::SetBuyType(ConsumeType type, int _targetNum, Action<bool> _callback, Action<> refresh) {
    refreshBack = std::move(refresh);
    buyBack = std::move(_callback);
    const ConsumeData* owned = ConsumeDataSystem::GetData(type);
    // Wanting 500 with 320 owned leaves lacknum at 180; with no record of the currency the whole
    // 500 is lacking. The pack is then looked up by that gap, not by the full price.
    lacknum = _targetNum - (owned ? owned->saveData.totalNum : 0);
    lacktype = type;
    storeData = StoreDataSystem::GetLackData(type, lacknum);
    closing_ = false;
    SetADSReward(type);
    if (Button* buy = buybtn.TryGet()) buy->Owner().SetActive(storeData != nullptr);
}

void LackOfMoneyPop::SetADSReward(ConsumeType type) {
    Button* ads = adsBtn.TryGet();
    const int amount = AdsAmount(type);
    if (!VideoLeft() || amount == 0) {
        // Zero doubles as the flag for no video: ADSClick ignores taps and Close skips the video
        // panel.
        adsNum = 0;
        if (ads) ads->Owner().SetActive(false);
        return;
    }
    if (ads) ads->Owner().SetActive(true);
    adsType = type;
    adsNum = amount;
    if (UiImage* icon = adsRewardImg.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) icon->sprite = images->GetSprite(type);
        icon->SetDirty();
    }
    SetLabel(adsRewardTxt, LanguageManager::Translate("GET") + std::to_string(adsNum));
}

void LackOfMoneyPop::Show() {
    GamePage::Show();
    // The page may have been left on its video panel, so Show goes back to the first step.
    if (SceneObject* panel = content.TryGet()) panel->SetActive(true);
    if (SceneObject* panel = adsContentTran.TryGet()) panel->SetActive(false);
    SetLabel(adsBtnTxt, LanguageManager::Translate("Watch_AD"));
    std::string sentence = LanguageManager::Translate("YOU_Lack") + Amount(lacknum, static_cast<int>(lacktype));
    if (storeData) {
        SetLabel(buyText, LanguageManager::Translate("BUY") + "  " + storeData->mPriceNum());
        sentence += "\n" + LanguageManager::Translate("Will_Buy") + LanguageManager::Translate(storeData->name);
        // Only the first reward is named in the sentence, though BuySuccess walks the whole list.
        // Both lists are checked because front() on an empty vector is undefined.
        if (!storeData->rewardID.empty() && !storeData->rewardCount.empty()) {
            sentence += "(" + LanguageManager::Translate("INCLUDE") + ":" +
                        Amount(storeData->rewardCount.front(), storeData->rewardID.front()) + ")";
        }
    }
    SetLabel(tip, sentence);
    SetLabel(cancelText, LanguageManager::Translate("CANCEL"));
}

void LackOfMoneyPop::OnBack() {
    PlaySound(UIEffect::Cancel);
    Close();
}

void LackOfMoneyPop::Close() {
    SceneObject* adsPanel = adsContentTran.TryGet();
    // An open video panel means the offer has been made, so this close is the final one.
    const bool offered = adsPanel && adsPanel->ActiveSelf();
    // Without a video to offer there is no second step; the advert panel would stand empty.
    if (offered || !VideoLeft() || lacktype == ConsumeType::ReliveCoin || adsNum == 0 || !adsPanel) {
        GamePage::Close();
        return;
    }
    if (SceneObject* panel = content.TryGet()) panel->SetActive(false);
    // The panel's scale is read before it is set to zero, because the tween needs it as the size
    // to grow back to.
    const Vec3 size = adsPanel->LocalScale();
    adsPanel->SetLocalScale(Vec3(0));
    adsPanel->SetActive(true);
    Tween::KillTweensOf(*adsPanel);
    Tween::Scale(Ref<SceneObject>(adsPanel), size, kAdsPanelIn).SetEase(Ease::OutBack);
}

void LackOfMoneyPop::BuyClick() {
    PlaySound(UIEffect::Click);
    if (!storeData || closing_) return;
    // Set before Buy, because the answer clears it: should the answer come within the call, a lock
    // set afterwards would stay on.
    closing_ = true;
    storeData->Buy({this, &LackOfMoneyPop::BuySuccess}, {this, &LackOfMoneyPop::BuyFailed});
}

void LackOfMoneyPop::BuySuccess() {
    closing_ = false;
    GamePage::Refresh();
    if (refreshBack) refreshBack();
    StoreData* pack = storeData;
    for (size_t i = 0; i < pack->rewardID.size() && i < pack->rewardCount.size(); ++i)
        ItemBaseDataManage::CollectData(pack->rewardID.at(i), pack->rewardCount.at(i));
    if (buyBack) buyBack(true);
    // The base Close, because a player who has just bought needs no video offer.
    GamePage::Close();
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(pack->rewardID, pack->rewardCount);
}

void LackOfMoneyPop::BuyFailed() {
    closing_ = false;
    // The caller hears of the failure, but the page stays open and unlocked for another try or the
    // video.
    if (buyBack) buyBack(false);
    if (UIManager* pages = UIManager::Instance()) pages->ShowMessagePop("BUY_FAILED");
}

void LackOfMoneyPop::ADSClick() {
    PlaySound(UIEffect::Click);
    if (closing_ || adsNum == 0) return;
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    closing_ = true;
    sdk->ShowADS(kLackAds, {this, &LackOfMoneyPop::OnVideo});
}

void LackOfMoneyPop::OnVideo(bool watched) {
    closing_ = false;
    if (watched) {
        ADSSuccess();
        return;
    }
    if (UIManager* pages = UIManager::Instance()) pages->ShowTip("Watch_Failed");
}

void LackOfMoneyPop::ADSSuccess() {
    ItemBaseDataManage::CollectData(static_cast<int>(adsType), adsNum);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(static_cast<int>(adsType), adsNum, 0);
    if (refreshBack) refreshBack();
    if (buyBack) buyBack(true);
    // The overridden Close: with the video panel showing it ends the page; from the first panel it
    // may still bring that one in.
    Close();
}

}  // namespace mortwake
