#pragma once

namespace mortwake {

/// The kinds of value that guns, parts, refits and skins carry.
// TODO: the full list comes with the weapon record; these are the values a gun reads in battle.
enum class WeaponPropertyType {
    Damage = 1,
    ShootSpeed = 2,
    BulletClips = 3,
    Distance = 4,
    Reload = 5,
    Zoom = 6,
    ClipBullets = 8,
    DamageAdd = 10,
    AttackCrit = 11,
    PowerEnemy = 12,
    BossBlood = 13,
    DistanceAdd = 14,
    PrecisionAdd = 15,
};

}  // namespace mortwake
