#pragma once
// The kinds of gun and enemy that tables, statistics and the battle share.

namespace mortwake {

/// Gun kinds; tables indexed by gun kind have GunNum slots, and no kind has the value 1.
enum class WeaponType {
    None = -1,
    AssaultRifle = 0,
    SubMachineGun = 2,
    MachineGun = 3,
    ShotGun = 4,
    Sniper = 5,
    Pistol = 6,
    Cannon = 7,
    GunNum = 8
};

/// Which dropper a drop is for: it picks the drop table.
enum class StagePropTargetType { Normal = 0, Elite = 1, Boss = 2, Box = 3, Pot = 4 };

/// Enemy kinds; the battle keeps one pool per value from 0 to 29.
enum class EnemyType {
    NONE = -1,
    E_MAN1 = 0,
    E_MAN2,
    E_MAN3,
    E_MAN4,
    E_MAN5,
    E_WOMAN1,
    E_WOMAN3,
    E_BOMBER,
    E_SWAT,
    E_TWINS,
    E_SAW,
    E_HUGE,
    E_ELITESAW,
    E_FIREMAN,
    E_BURNING,
    E_SHOOTER,
    E_BOMBER_NORMAL,
    E_SLOW,
    E_AOE_SHOOTER,
    E_RADIATE,
    E_GUN,
    E_ARMOUR,
    E_RANGER,
    E_FIGHTER1,
    E_FIGHTER2,
    E_MACHINE1,
    E_BIGSWA,
    E_BIGSWAHARD,
    E_DOG,
    E_WUYA,
    DAROVE_NUM
};

/// How hard an enemy is; statistics count kills by it.
enum class EnemyCategory { NORMAL = 0, ELITE = 1, BOSS = 2 };

}  // namespace mortwake
