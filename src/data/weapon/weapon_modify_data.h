#pragma once

#include <string>
#include <vector>

namespace mortwake {

enum class WeaponModifyType { Damage = 1, ShootSpeed = 2, BulletClips = 3, Distance = 4, Reload = 5, Zoom = 6 };

/// The saved level of a modification, under "WEAPON_KEYMODIFY" + its id; 0 = locked.
struct WeaponModifySaveData {
    int level = 0;
};

/// A levelled tuning card with its own saved level; it enters no gun value.
class WeaponModifyData {
public:
    bool CheckIsUnlock() const { return saveData.level > 0; }
    bool CheckIsMax() const { return saveData.level >= GetMaxLevel(); }
    int GetMaxLevel() const { return static_cast<int>(modifyValue.size()) - 1; }
    /// Values at a level; -1 = the saved one.
    float GetAttribute(int level) const;
    float GetUIAttribute(int level) const;
    int GetFightPower(int level) const;
    void Upgrade();
    void Save() const;
    void Load();

    int id = 0;
    std::string img;
    WeaponModifyType modifyType = WeaponModifyType::Damage;
    std::vector<float> modifyValue;
    std::vector<float> uiShowValue;
    bool isPrecent = false;
    std::vector<int> upPriceType;
    std::vector<int> upPriceNum;
    int limitedStar = 0;
    std::vector<int> fightPower;
    WeaponModifySaveData saveData;
};

}  // namespace mortwake
