#pragma once

#include "data/battle_kinds.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UIText;

/// One entry of the older kind filter: a kind's name, black while chosen and white otherwise.
class GunSiftChild : public Component {
public:
    WeaponType weaponType = WeaponType::None;  ///< None: every kind.
    Ref<UIText> WeaponTypeText;

    void SetType(WeaponType type);
    void Refresh();
    void SetChoice(bool choice);
};

}  // namespace mortwake
