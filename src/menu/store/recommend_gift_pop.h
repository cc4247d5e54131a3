#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class SceneObject;
class StoreData;
class UiImage;
class UIText;

/// One store row put in front of the player: its picture, description and price, bought with coins, diamonds or
/// a video. A pushed offer closed without buying lowers the player's rating.
class RecommendGiftPop : public GamePage {
public:
    static constexpr int kScaledCoinRow = 26058;  ///< Its coins grow with the story reached.
    static constexpr float kCoinGrowth = 1.015f;  ///< Per story stage passed.
    static constexpr int kTierMild = 2;
    static constexpr int kRatingMild = -20;     ///< Closing a pushed offer at tier 2.
    static constexpr int kRatingStrong = -100;  ///< At tier 3 and above.

    Ref<UIText> titleTxt;
    Ref<Label> priceText;
    Ref<Button> buyBtn, adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<UiImage> giftImg, discountTypeImg;
    StoreData* curStoreData = nullptr;
    std::vector<Ref<Label>> desTxtList;  ///< One per description line; a label without a line hides its parent.
    Ref<Label> timeTxt;                  ///< The time-limit marker.
    bool isPush = false;

    /// The coins row 26058 gives at a story stage: its first reward count grown per stage passed.
    static int ScaledCoins(const StoreData& row, int passStageID);

    void Init() override;
    void SetGift(StoreData* data, bool _isPush);
    void Refresh() override;
    /// The close button; the back key only closes, whatever the offer.
    void CloseClick();
    void BuyClick();

private:
    void BuySuccess();
    void BuyFailed();
    void DrawDescription();
};

}  // namespace mortwake
