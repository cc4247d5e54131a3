#pragma once

#include <string>
#include <vector>

#include "data/battle_kinds.h"
#include "data/items/item_base_data.h"
#include "data/weapon/weapon_single_attribute.h"

namespace mortwake {

/// Slot of a refit, and refit position on a gun.
enum class WeaponRefitType { None = 0, Muzzle = 1, Clip = 2, Sight = 3, Butt = 4, Rail = 5, Num = 6 };

/// The saved part of a refit, under "WEAPON_KEYREFIT1111" + its item id. The item fields stay at their defaults.
struct WeaponRefitSaveData : ItemBaseData {
    /// The gun it is fitted to; 0 = none.
    int equipID = 0;
    /// 0 = not owned; owned refits start at 1.
    int level = 0;
    bool isNew = false;
};

/// A refit: an owned item, upgraded with a currency and fitted to one gun at a time in the slot of its type.
class WeaponRefitData : public ItemBaseData {
public:
    int Level() const { return saveData.level; }
    bool IsUnlock() const { return saveData.level > 0; }
    bool CheckIsOwned() const override { return IsUnlock(); }
    bool IsMax() const { return saveData.level >= maxLevel; }
    bool IsEquiped() const { return saveData.equipID != 0; }
    int FightPower() const;
    int UpgradeDebrisPrice() const;
    const std::vector<WeaponSingleAttribute*>& AttributeList() const { return singleAttributes; }
    /// "General" translated without a limit, else the texts of the allowed gun kinds, separated by commas.
    std::string LimitedTxt() const;

    float GetAttribute(WeaponPropertyType type) const;
    float GetUIAttribute(WeaponPropertyType type) const;
    bool CheckWeaponType(WeaponType type) const;
    void Unlock();
    void Upgrade();
    void Unequip();
    /// Fits the refit to a gun, or with 0 takes it off.
    void EquipID(int weaponID);
    void GetReward(int num) override;
    void Load();
    void Save() const;

    WeaponRefitType refitType = WeaponRefitType::None;
    std::vector<int> limitedWeaponType;
    std::vector<int> attributeIDs;
    int maxLevel = 0;
    /// A currency item id.
    int upgradePriceType = 0;
    std::vector<int> upgradePriceNum;
    std::vector<int> fightPower;

    std::vector<WeaponSingleAttribute*> singleAttributes;
    WeaponRefitSaveData saveData;

private:
    bool Unlimited() const;
};

}  // namespace mortwake
