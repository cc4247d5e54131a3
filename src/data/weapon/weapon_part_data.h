#pragma once

#include <string>
#include <vector>

#include "data/weapon/weapon_single_attribute.h"

namespace mortwake {

class WeaponBaseData;

enum class WeaponPartType { Bullet = 1, Muzzle = 2, BulletClips = 3, Barrel = 4, Butt = 5, Mirror = 6, NUM = 7 };
/// Making: a timed upgrade runs.
enum class WeaponPartState { IDLE = 0, Making = 1 };

/// The saved part of a gun part, under "WEAPON_KEYPART" + part id.
struct WeaponPartSaveData {
    int level = 0;
    WeaponPartState state = WeaponPartState::IDLE;
    /// Start of the running upgrade, as date-time text.
    std::string produceTime;
};

/// One part of one gun: raises one of its values by level, up to a cap set by the gun's break-through stage.
class WeaponPartData {
public:
    WeaponPropertyType property() const;
    const std::vector<float>& values() const;
    const std::vector<float>& uiShowValues() const;
    const std::vector<int>& fightPower() const;
    int LVUpType() const;
    int LVUpPrice() const;
    /// maxLevel[the gun's saved break-through stage].
    int CurStarMaxLevel() const;
    float GetUpTime() const;

    /// values[level] (-1 = saved); a level past the row is clamped to its last, with an error line.
    float GetAttribute(int level) const;
    float GetUIAttribute(int level) const;
    int GetFightNum(bool isnext, bool isMax) const;
    int GetLevelFightNum(int level) const;
    bool CheckIsMax() const { return saveData.level >= CurStarMaxLevel(); }
    void UpgradePart();
    void UpgradePartSuccess();
    void Load();
    void Save() const;

    int itemID = 0;
    int weaponID = 0;
    WeaponPartType partType = WeaponPartType::Bullet;
    /// The level cap by break-through stage; the last is the highest ever.
    std::vector<int> maxLevel;
    int propertyID = 0;
    std::vector<int> lvUpCostType;
    std::vector<int> lvUpCostPrice;
    std::vector<float> lvUpCostTime;

    WeaponSingleAttribute* propertyData = nullptr;
    WeaponBaseData* gundata = nullptr;
    WeaponPartSaveData saveData;

private:
    int ClampedLevel(int level, bool report) const;
};

}  // namespace mortwake
