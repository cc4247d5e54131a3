#pragma once

#include <vector>

#include "app/game_page.h"
#include "data/items/consume_data.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class CommonItem;
class Label;
class Toggle;
class UIText;

/// The pop-up that refills energy: one point for a video, or the points of a can of vegetables or beef, which a
/// talent may double. The bar's cap stops every refill; points past it are lost.
class EnergyPop : public GamePage {
public:
    static constexpr int kEnergyAds = -8;  ///< The advert position of the video refill.

    Ref<UIText> adsBtnTxt, changeBtnTxt, changeBtnTxt2;
    Ref<Button> watchBtn, getBtn, getBtn2;
    ConsumeData* curConsumData = nullptr;  ///< The can last selected; a row of the consumables table.
    Ref<Label> converNumTxt;
    std::vector<Color> textColor;  ///< 0 unavailable, 1 available.
    int vegEnergyNum = 1;
    int beefEnergyNum = 2;
    Ref<CommonItem> veg, beef;
    Ref<Toggle> vegToggle;  ///< On the vegetables cell.

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnBack() override;

    /// The vegetables toggle: on selects vegetables, off beef.
    void SelectConsume(bool ison);
    void ShowADS();
    /// 1 eats a can of vegetables, any other count a can of beef.
    void ConvertClick(int count);

private:
    void OnVideo(bool watched);
    void OnEaten(bool paid);
    void DrawFoodButton(const Ref<Button>& button, const Ref<UIText>& label, bool owned) const;
    Color TextColor(bool available) const;

    int eatingPoints_ = 0;  ///< Points of the can being paid for.
    ConsumeType eatingKind_ = ConsumeType::CannedVeg;
};

}  // namespace mortwake
