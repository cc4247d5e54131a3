#pragma once

#include <string>
#include <vector>

namespace mortwake {

/// What an attribute row feeds. Types 1 to 8 have base rows on a gun; 9 to 15 are bonuses only.
enum class WeaponPropertyType {
    None = 0,
    Damage = 1,
    ShootSpeed = 2,
    BulletClips = 3,
    Distance = 4,
    Reload = 5,
    Zoom = 6,
    Precision = 7,
    ClipBullets = 8,
    NormalNum = 9,
    DamageAdd = 10,
    AttackCrit = 11,
    PowerEnemy = 12,
    BossBlood = 13,
    DistanceAdd = 14,
    PrecisionAdd = 15,
    NUM = 16,
};

/// One row of the attribute table, shared by guns, parts, refits and skins: battle and display values by level.
class WeaponSingleAttribute {
public:
    /// uiValues[level] as a number, or times 100 with "%" for a fraction.
    std::string GetValueTxt(int level) const;
    /// The last level: the length of `values` - 1.
    int MaxLength() const { return static_cast<int>(values.size()) - 1; }

    int id = 0;
    WeaponPropertyType propertyType = WeaponPropertyType::None;
    bool isPrecent = false;
    std::vector<float> values;
    std::vector<float> uiValues;
    std::vector<int> fightPower;
};

}  // namespace mortwake
