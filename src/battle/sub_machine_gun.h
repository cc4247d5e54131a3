#pragma once

#include "battle/weapon_base.h"

namespace mortwake {

/// A fast-firing short-range gun: the base gun under its own kind.
class SubMachineGun : public WeaponBase {
public:
    WeaponType GetWeaponType() const override { return WeaponType::SubMachineGun; }
};

}  // namespace mortwake
