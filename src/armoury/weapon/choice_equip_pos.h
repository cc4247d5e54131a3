#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;

/// The slot chooser of the info panel: the player's three slots (first, second, sniper) with their guns, and a tap
/// on a slot puts the panel's gun there. Slots 1 and 2 refuse sniper rifles; the sniper slot takes nothing else.
class ChoiceEquipPos : public Component {
public:
    WeaponBaseData* curGunData = nullptr;
    Ref<UiImage> FirstGunImg, SecondGunImg, SniperGunImg;
    Ref<Label> FirstGunPowerTxt, SecondGunPowerTxt, SniperGunPowerTxt;
    Ref<UIText> ChoiceTip;
    /// The slots' guns as the last redraw read them; nullptr for an empty slot.
    WeaponBaseData* firstGun = nullptr;
    WeaponBaseData* secondGun = nullptr;
    WeaponBaseData* sniperGun = nullptr;

    void Init(WeaponBaseData* data);
    void Refresh();
    void EquipFirst();
    void EquipSecond();
    void EquipSniper();
    void Close();

protected:
    void OnWake() override;

private:
    /// The checks both front slots make: a gun is chosen and is no sniper rifle, and the first gun is not moved
    /// beside an empty second slot (that closes the pop-up). Answers whether the move may go ahead.
    bool MayPlaceInFront();
    /// Saves the record, redraws the weapon page and closes.
    void Placed();
};

}  // namespace mortwake
