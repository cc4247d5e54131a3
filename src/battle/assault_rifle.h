#pragma once

#include "battle/weapon_base.h"

namespace mortwake {

/// A rifle for sustained fire: the base gun under its own kind.
class AssaultRifle : public WeaponBase {
public:
    WeaponType GetWeaponType() const override { return WeaponType::AssaultRifle; }
};

}  // namespace mortwake
