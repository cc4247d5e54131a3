#pragma once

#include "app/choice_tag.h"
#include "data/battle_kinds.h"

namespace mortwake {

/// A kind filter of the weapon list shown as the kind's name.
class GunSiftTxtTag : public ChoiceTag {
public:
    WeaponType weaponType = WeaponType::None;  ///< None: every kind.

    void Init() override;
};

}  // namespace mortwake
