#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Slider;
class StarWeaponInfoChild;
class Label;
class UiImage;
class WeaponBaseData;

/// A column of the star-up pop-up: the gun now, or with one more star; its stars, fight power and attribute rows.
class StarWeaponInfo : public Component {
public:
    WeaponBaseData* gunData = nullptr;
    int state = 0;
    bool isNextStar = false;
    Ref<StarWeaponInfoChild> gPCPre;  ///< The row template, kept inactive.
    std::vector<Ref<StarWeaponInfoChild>> gPCList;
    Ref<SceneObject> gPCListTran;
    std::vector<Ref<UiImage>> starList;
    Ref<Label> fightPowerTxt;  ///< "now/best", numbers only.
    Ref<Slider> fpValueBar;

    void Init(bool _isNext);
    void SetData(WeaponBaseData* data, int _state);
    void Refresh();
};

}  // namespace mortwake
