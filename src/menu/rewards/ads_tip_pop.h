#pragma once

#include "app/game_page.h"
#include "data/items/consume_data.h"
#include "engine/core/ref.h"

namespace mortwake {

class UIText;

/// The offer the shortage path makes while adverts last: a fixed amount of coins or diamonds for one video.
class AdsTipPop : public GamePage {
public:
    /// What one video gives, and at which advert position it plays.
    struct Offer {
        const char* key;
        int amount;
        int advertPosition;
    };
    static constexpr Offer kCoinOffer{"STOREPAGE_COIN", 2000, -10};
    static constexpr Offer kDiamondOffer{"STOREPAGE_DIAMOND", 50, -11};

    Ref<UIText> txt_Type;
    ConsumeType consumeType = ConsumeType::Coin;

    /// Coins or diamonds; any other kind hides the pop-up.
    void ShowAdTip(ConsumeType type);
    void WatchClick();
    void Show() override;
    void OnBack() override { CloseClick(); }
    void CloseClick();

private:
    void OnAdvert(bool watched);
};

}  // namespace mortwake
