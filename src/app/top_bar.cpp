/*
 * Runs the strip of currency counters and menu buttons. Show registers the hooks, activates the
 * object and fills it in; Refresh reads the counts from the data systems and keeps no copy, so a
 * changed balance appears only after the next Refresh. Clicks open pages through UIManager or go
 * to SDKManager, whose callbacks pay diamonds and then refresh. Flying icons come from two
 * separate sources: ShowMoneyEffect draws on the shared UIPool, SetEffect on the bar's own list.
 */
#include "app/top_bar.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "app/ui_text.h"
#include "battle_ui/earn_money_effect.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/energy_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/rewards/mail_data.h"
#include "menu/store/store_page.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(TopBar, GamePage,
         FIELDS(DiamondNum, CoinNum, EnergyNum, FaceBookBtn, ADSBtn, OptionBtn, BackBtn, backBtnTxt, diamondPos,
                coinPos, mailTip, moneyPre, moneyTran),
         METHODS(OptionClick, MailClick, EnergyClick, BackBtnClick, DiamondClick, CoinClick, FBBtnClick, ADSClick));

namespace {

void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

// Switches the button's whole object, and skips a button that the layout does not have.
void SetShown(const Ref<Button>& button, bool shown) {
    if (Button* live = button.TryGet()) live->Owner().SetActive(shown);
}

}  // namespace

void TopBar::OnWake() {
    GamePage::OnWake();
}

void TopBar::Show() {
    // A bar already up returns here, so its hooks are not registered a second time. It is not
    // refreshed either; for new numbers on a visible bar call Refresh.
    if (IsShown()) return;
    RegisterHooks();
    // First in the pop-up root, so that every pop-up, also one shown before the bar, covers and blocks it.
    Owner().SetAsFirstSibling();
    Owner().SetActive(true);
    Refresh();
    CheckHaveNewMail();
}

void TopBar::Hide() {
    UnregisterHooks();
    Owner().SetActive(false);
}

void TopBar::Refresh() {
    GamePage::Refresh();
    if (Label* label = DiamondNum.TryGet())
        label->text = std::to_string(ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    if (Label* label = CoinNum.TryGet()) label->text = std::to_string(ConsumeDataSystem::GetCount(ConsumeType::Coin));
    // Shown as current over maximum, so 12 points of 30 read "12/30".
    if (Label* label = EnergyNum.TryGet())
        label->text = fmt::format("{}/{}", EnergySystem::curEnergyPoint(), EnergySystem::maxEnergyPoint());
    SetShown(ADSBtn, false);
    SDKManager* sdk = SDKManager::Instance();
    // Without an SDK manager there is nothing to share through, so the button goes away.
    SetShown(FaceBookBtn, sdk && sdk->CheckFaceBookShare());
}

void TopBar::OnUpdate() {
    // Regeneration is checked only below the maximum, and redraws only when a point came back.
    if (EnergySystem::curEnergyPoint() < EnergySystem::maxEnergyPoint() && EnergySystem::SetEnergyTimerToPoint())
        Refresh();
}

void TopBar::OnBack() {
    Play(UIEffect::Cancel);
    if (UIManager* pages = UIManager::Instance()) pages->OnBack();
}

// The label is chosen from the page that is current at this moment, so the page must be current
// before the call. A later page change does not alter it until ShowBack runs again.
void TopBar::ShowBack(bool isShow) {
    SetShown(BackBtn, isShow);
    if (!isShow) return;
    UIManager* pages = UIManager::Instance();
    GamePage* current = pages ? pages->CurrentPage() : nullptr;
    const bool onMain = current && current->Owner().Name() == "MainPage";
    if (UIText* label = backBtnTxt.TryGet()) label->SetText(onMain ? "EXIT" : "BACK");
}

void TopBar::CheckHaveNewMail() {
    DataManager* hub = DataManager::Instance();
    // Without a data manager the marker is hidden rather than left as it was.
    if (SceneObject* marker = mailTip.TryGet()) marker->SetActive(hub && hub->mailData().HasUnread());
}

void TopBar::OptionClick() {
    Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("OptionPop", false);
}

void TopBar::MailClick() {
    Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("MailPage", false);
}

void TopBar::EnergyClick() {
    Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("EnergyPop", false);
}

void TopBar::FBBtnClick() {
    Play(UIEffect::Click);
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    // Nothing is paid here: GetFBDiamond, passed as the first callback, does it, while the second
    // only shows a tip.
    sdk->FaceBookShare({this, &TopBar::GetFBDiamond}, {this, [] {
                                                           if (UIManager* pages = UIManager::Instance())
                                                               pages->ShowTip("FACEBOOK_SHARE_FAILED");
                                                       }});
}

void TopBar::GetFBDiamond() {
    // The balance changes before Refresh below, so the counter already reads the new amount.
    ConsumeDataSystem::AddData(ConsumeType::Diamond, kShareDiamonds);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(kDiamondId, kShareDiamonds, 0);
    SetShown(FaceBookBtn, false);
    // Refresh also asks the SDK again whether the share button may show, and that answer replaces
    // the hiding above.
    Refresh();
}

void TopBar::ADSClick() {
    Play(UIEffect::Click);
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    // The reward hangs on the callback's flag: only true reaches ADSSuccess, and false ends in a
    // tip.
    sdk->ShowADS(static_cast<int>(VideoADSType::MainPage), {this, [this](bool watched) {
                                                                if (watched) {
                                                                    ADSSuccess();
                                                                } else if (UIManager* pages = UIManager::Instance()) {
                                                                    pages->ShowTip("WATCH_FAILED");
                                                                }
                                                            }});
}

void TopBar::ADSSuccess() {
    Play(UIEffect::Click);
    ConsumeDataSystem::AddData(ConsumeType::Diamond, kAdvertDiamonds);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(kDiamondId, kAdvertDiamonds, 0);
    Refresh();
}

void TopBar::OpenStore() {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    GamePage* store = pages->GetPage("StorePage", false);
    // With the store already open a click only makes a sound; the page and its chosen tab stay as
    // they are.
    if (store && store->IsShown()) {
        Play(UIEffect::Click);
        return;
    }
    Play(UIEffect::StoreClick);
    if (GamePage* current = pages->CurrentPage()) current->Hide();
    // Both counters open the coin tab.
    pages->ShowStore(static_cast<int>(StorePageType::Coin));
}

void TopBar::ShowMoneyEffect(ConsumeType type, int count) {
    // Only coins and diamonds have a place on the bar for icons to fly to.
    if (count == 0 || (type != ConsumeType::Coin && type != ConsumeType::Diamond)) return;
    SceneObject* target = (type == ConsumeType::Coin ? coinPos : diamondPos).TryGet();
    ImageManager* images = ImageManager::Instance();
    UIManager* pages = UIManager::Instance();
    UIPool* pool = pages ? pages->uiPool.TryGet() : nullptr;
    if (!target || !images || !pool) return;
    auto sprite = images->GetSprite(type);
    for (int i = 0; i < FlyingIcons(count); ++i) {
        // The pool may hand back nothing; that icon is skipped and the rest still fly.
        if (EarnMoneyEffect* icon = pool->SetUIPool<EarnMoneyEffect>(UIPoolRoot::NormalRoot, false, Vec3(0)))
            icon->Init(target, sprite);
    }
}

void TopBar::SetEffect(SceneObject* target, std::shared_ptr<Sprite> sprite) {
    EarnMoneyEffect* effect = nullptr;
    for (const Ref<EarnMoneyEffect>& made : moneyEffectList) {
        EarnMoneyEffect* live = made.TryGet();
        // An inactive object counts as idle, so an effect can be reused only once its object has
        // been switched off.
        if (live && !live->Owner().ActiveSelf()) {
            effect = live;
            break;
        }
    }
    if (!effect) {
        EarnMoneyEffect* pattern = moneyPre.TryGet();
        SceneObject* copy = pattern ? Instantiate(pattern->Owner(), moneyTran.TryGet()) : nullptr;
        effect = copy ? copy->GetComponent<EarnMoneyEffect>() : nullptr;
        // Without a template, or with one that lacks the effect component, there is nothing to fly
        // and nothing is added to the list.
        if (!effect) return;
        // Inactive until Init starts its flight, whatever the template's own state.
        copy->SetActive(false);
        copy->SetLocalScale(Vec3(1));
        moneyEffectList.emplace_back(effect);
    }
    effect->Init(target, std::move(sprite));
}

// Both limits are inclusive: 100 gives 3 icons, 101 and 500 give 6, and 501 gives 20.
int TopBar::FlyingIcons(int count) {
    if (count <= kFewIconsUpTo) return kFewIcons;
    if (count <= kSomeIconsUpTo) return kSomeIcons;
    return kManyIcons;
}

}  // namespace mortwake
