#pragma once

#include <vector>

#include "data/weapon/weapon_single_attribute.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GunInfoChild;
class Label;
class Slider;
class UIText;
class UiImage;
class WeaponBaseData;

/// The attribute block the parts, crafting and refit panels embed: a gun's name, kind, rows and fight power, drawn
/// at once without animation. Its fight-power widgets are optional.
class WeaponInfo : public Component {
public:
    WeaponBaseData* gunData = nullptr;
    Ref<UIText> gunName, gunTypeTxt;
    Ref<GunInfoChild> gPCPre;  ///< The row template, kept inactive.
    std::vector<Ref<GunInfoChild>> gPCList;
    Ref<SceneObject> gPCListTran;
    Ref<UIText> fightPowerTxt;
    Ref<Label> fightPowerNumTxt;
    Ref<UiImage> fightPowerBar;
    Ref<Slider> fightPowerSlider;

    void Init();
    void SetData(WeaponBaseData* data);
    /// Marks the row of that attribute as previewing its part's next level.
    void SetNext(WeaponPropertyType type);
    void Refresh();
};

}  // namespace mortwake
