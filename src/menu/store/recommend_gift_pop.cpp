/*
 * Shows one store row, sells it and hands out what was bought. SetGift stores the row and redraws;
 * BuyClick starts the purchase, whose outcome comes back through BuySuccess or BuyFailed. The row
 * is borrowed and may be null, in which case Refresh leaves both buttons hidden and BuyClick does
 * nothing but play its sound. The isPush flag decides whether closing the page costs rating, and a
 * try at buying clears it.
 */
#include "menu/store/recommend_gift_pop.h"

#include <cmath>

#include "app/game_audio_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data_system.h"
#include "data/store/store_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"
#include "menu/store/user_score.h"

namespace mortwake {

DESCRIBE(RecommendGiftPop, GamePage,
         FIELDS(titleTxt, priceText, buyBtn, adsBtn, adsBtnTxt, giftImg, discountTypeImg, desTxtList, timeTxt),
         METHODS(CloseClick, BuyClick));

// The growth compounds and the fraction is cut off: a first count of 1000 at stage 10 gives 1000 *
// 1.015^10, about 1160.5, so 1160 coins. A row without counts gives 0.
int RecommendGiftPop::ScaledCoins(const StoreData& row, int passStageID) {
    const float first = row.rewardCount.empty() ? 0.0f : static_cast<float>(row.rewardCount.front());
    const float growth = std::pow(kCoinGrowth, static_cast<float>(passStageID));
    return static_cast<int>(growth * first);
}

void RecommendGiftPop::Init() {
    GamePage::Init();
    store_ui::SetKey(adsBtnTxt, "MAINADS");
}

void RecommendGiftPop::SetGift(StoreData* data, bool _isPush) {
    curStoreData = data;
    isPush = _isPush;
    Refresh();
}

void RecommendGiftPop::DrawDescription() {
    std::string description = LanguageManager::TranslateNormal(curStoreData->describe);
    if (curStoreData->itemID == kScaledCoinRow) {
        description = text::Format(description, ScaledCoins(*curStoreData, PlayerDataSystem::Player().passStageID));
    }
    // The text may mark a line break with a backslash followed by n, or with @. Both are brought
    // to @ before the split, so "a\nb@c" fills three labels. Lines beyond the number of labels are
    // not shown.
    description = text::Join(text::Split(description, "\\n"), "@");
    std::vector<std::string> lines = text::Split(description, "@");
    for (size_t i = 0; i < desTxtList.size(); ++i) {
        Label* label = desTxtList[i].TryGet();
        if (!label) continue;
        SceneObject* holder = label->Owner().Parent();
        const bool hasLine = i < lines.size();
        if (holder) holder->SetActive(hasLine);
        if (hasLine) store_ui::SetText(desTxtList[i], lines[i]);
    }
}

void RecommendGiftPop::Refresh() {
    GamePage::Refresh();
    // Both buttons start hidden, so at most one is visible afterwards: none without a row, the
    // video button for an ADS row, the buy button for other rows.
    store_ui::SetShown(buyBtn, false);
    store_ui::SetShown(adsBtn, false);
    if (!curStoreData) return;
    StoreData& row = *curStoreData;
    store_ui::SetShown(timeTxt, row.limitedTimes != -1 && row.saveData.state == StoreDataState::CanBuy);
    store_ui::SetSprite(giftImg, store_ui::NamedSprite(row.img));
    DrawDescription();
    store_ui::SetKey(titleTxt, row.name);
    store_ui::SetShown(discountTypeImg, row.discountNum == 0);
    if (row.discountNum == 0) store_ui::SetSprite(discountTypeImg, store_ui::CurrencySprite(row.priceType));
    const bool buyable = row.CheckIsCanBuy();
    if (row.priceType == ConsumeType::ADS) {
        store_ui::SetShown(adsBtn, true);
        store_ui::SetInteractable(adsBtn, buyable);
        return;
    }
    store_ui::SetShown(buyBtn, true);
    store_ui::SetInteractable(buyBtn, buyable);
    // A row that can no longer be bought shows the translated BOUGHT in place of its price, next
    // to the disabled button.
    store_ui::SetText(priceText, buyable ? row.mPriceNum() : LanguageManager::Translate("BOUGHT"));
}

void RecommendGiftPop::CloseClick() {
    store_ui::Play(UIEffect::Cancel);
    if (isPush) {
        if (DataManager* hub = DataManager::Instance()) {
            UserScore& score = hub->userScore();
            const int tier = score.GetUserRatingState();
            // Tier 2 costs 20 points and tier 3 or above costs 100; below tier 2 the rating is
            // left alone.
            if (tier == kTierMild)
                score.SetUserRatingScore(kRatingMild);
            else if (tier > kTierMild)
                score.SetUserRatingScore(kRatingStrong);
        }
    }
    Close();
}

void RecommendGiftPop::BuyClick() {
    store_ui::Play(UIEffect::Click);
    if (!curStoreData) return;
    // Cleared before the purchase starts, so closing the page after a failed purchase does not
    // lower the rating either.
    isPush = false;
    curStoreData->Buy({this, &RecommendGiftPop::BuySuccess}, {this, &RecommendGiftPop::BuyFailed});
}

void RecommendGiftPop::BuySuccess() {
    StoreData& row = *curStoreData;
    UIManager* pages = UIManager::Instance();
    // This row bypasses GetReward, because its amount depends on the stage. ScaledCoins also fills
    // the description, so the text and the gift agree as long as the stage has not changed since
    // the text was drawn.
    if (row.itemID == kScaledCoinRow) {
        const int coins = ScaledCoins(row, PlayerDataSystem::Player().passStageID);
        if (ConsumeData* wallet = ConsumeDataSystem::GetData(ConsumeType::Coin)) wallet->Add(coins);
        if (pages) pages->ShowAward(static_cast<int>(ConsumeType::Coin), coins, 0);
    } else {
        row.GetReward(1);
        if (pages) pages->ShowAward(row.GetCollectAwardsData());
    }
    Refresh();
    // A video row or one limited to a single purchase closes the page; other rows stay open,
    // redrawn by the Refresh above, for another purchase.
    if (row.priceType == ConsumeType::ADS || row.limiteCount == 1) Close();
}

void RecommendGiftPop::BuyFailed() {
    if (UIManager* pages = UIManager::Instance())
        pages->ShowLackOfMoney(curStoreData->priceType, curStoreData->standPriceNum);
}

}  // namespace mortwake
