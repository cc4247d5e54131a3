#pragma once

namespace mortwake {

/// Gun class; also the index of tables kept by gun class (GunNum slots). No member has the value 1.
enum class WeaponType {
    None = -1,
    AssaultRifle = 0,
    SubMachineGun = 2,
    MachineGun = 3,
    ShotGun = 4,
    Sniper = 5,
    Pistol = 6,
    Cannon = 7,
    GunNum = 8,
};

}  // namespace mortwake
