#pragma once

#include "battle/weapon_base.h"

namespace mortwake {

/// A heavy gun with a large clip: the base gun under its own kind.
class MachineGun : public WeaponBase {
public:
    WeaponType GetWeaponType() const override { return WeaponType::MachineGun; }
};

}  // namespace mortwake
