#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;
class WeaponInfo;
enum class WeaponDataState;

/// The crafting pop-up of one gun: its picture and attributes over one block at a time — ways to get its debris,
/// the making for debris and a price, the time left with the diamonds that finish it now, or that it is owned.
class WeaponMadePop : public GamePage {
public:
    WeaponBaseData* weaponBaseData = nullptr;
    Ref<WeaponInfo> weaponInfo;
    Ref<UiImage> gunModeImg;
    Ref<UIText> gainBtnTxt;  ///< Its parent is the get block.
    Ref<UiImage> gainDebisImg;
    Ref<Label> gainDebisCountTxt;
    Ref<UIText> makeBtnTxt;  ///< Its parent is the craft block.
    Ref<UiImage> makeDebisImg;
    Ref<Label> makeDebisCountTxt;
    Ref<UiImage> makeCoinImg;
    Ref<Label> makeCoinCount;
    Ref<UIText> skipTxt;  ///< Its parent is the finish-now block.
    Ref<Label> makeTimeTxt;
    Ref<Label> skipDiamondTxt;
    Ref<UIText> makeSuccessTxt;  ///< Its parent is the obtained block.

    void Init() override;
    void TimeRefresh() override;
    void Refresh() override;
    void OnBack() override;
    void SetData(WeaponBaseData* _data);

    // Buttons.
    void MakeClick();
    void GetClick();
    void FinishClick();
    void CloseClick();

private:
    /// Time left and diamond price of a making under way.
    void DrawTimer();
    void DrawDebris(const Ref<UiImage>& image, const Ref<Label>& count);
    /// Turns the gun the player's and redraws the pop-up and the top bar.
    void Finished();

    /// The state the blocks were drawn for; another one (a making ended elsewhere) redraws them.
    int drawnState_ = -1;
    /// Real time the finish-now block last appeared; presses just after it are not meant for it.
    double finishShownAt_ = 0;
};

}  // namespace mortwake
