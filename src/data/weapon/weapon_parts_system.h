#pragma once

#include <memory>
#include <vector>

#include "data/weapon/weapon_part_data.h"

namespace mortwake {

/// The gun part table "WeaponPartData", loaded on first use (the first gun's load).
class WeaponPartsSystem {
public:
    static const std::vector<std::shared_ptr<WeaponPartData>>& WeaponPartsList();
    /// A new list of the gun's parts, in table order.
    static std::vector<WeaponPartData*> GetData(int weaponID);
    static WeaponPartData* GetData(int weaponID, WeaponPartType type);
    static float GetPropertyValue(const std::vector<WeaponPartData*>& parts, WeaponPropertyType type, int level);
    static float GetOnePropertyValue(const std::vector<WeaponPartData*>& parts, WeaponPropertyType type,
                                     const WeaponBaseData& gun, bool ismax, bool isnext);
    static float GetRopertyValue(const WeaponBaseData& gun, WeaponPropertyType type, bool ismax, bool isnext);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<WeaponPartData>> parts_;
};

}  // namespace mortwake
