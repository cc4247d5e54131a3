#pragma once

#include "menu/store/box_opening_page.h"

namespace mortwake {

/// The opening of a gold box: six cards, the gold box for sale when none is left, and a pull of ten boxes at
/// once that shows only its summed rewards.
class OpenGoldBoxPage : public BoxOpeningPage {
public:
    static constexpr int kTenPull = 10;

    Ref<UIText> continuousPumpTxt;  ///< Its parent is the whole pull block.
    Ref<Label> continuousPump_PriceNumTxt;

    void Init() override;
    BoxSceneBase* Scene() const override;
    void TenClick();
    /// Ten gold boxes' cards given at once, listed in one award.
    void TenLoopOpen();

protected:
    int AllFlippedAfter() const override { return 5; }
    int OwnBackdrop() const override;
    void ResetScene(ConsumeData& box) override;
    void ShowExtras(bool shown) override;
    void OfferWhenEmpty() override;

private:
    void OnGoldBoxBought(bool bought);
};

}  // namespace mortwake
