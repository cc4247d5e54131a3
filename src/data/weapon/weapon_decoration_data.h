#pragma once

#include "data/items/item_base_data.h"

namespace mortwake {

/// Sticker, muzzle decoration, side decoration, pendant.
enum class WeaponDecorationType { 贴纸 = 1, 枪口装饰 = 2, 枪侧装饰 = 3, 挂件 = 4 };

/// The saved part of a decoration, under "WEAPON_KEYDECORATION" + its item id.
struct WeaponDecorationSaveData {
    bool isUnlock = false;
    /// -1 = fixed to no gun; a cancelled decoration holds 0, which also means none.
    int equipWeaponID = -1;
};

/// A cosmetic gun item with an owned flag and the gun it is fixed to; granting it by id gives nothing.
class WeaponDecorationData : public ItemBaseData {
public:
    void Unlock();
    void EquipDecorationData(int WeaponID);
    void CancelEquipDecoration();
    void Save() const;
    void Load();

    WeaponDecorationType DecorationType = WeaponDecorationType::贴纸;
    WeaponDecorationSaveData saveData;
};

}  // namespace mortwake
