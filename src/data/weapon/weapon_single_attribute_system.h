#pragma once

#include <map>
#include <memory>

#include "data/weapon/weapon_single_attribute.h"

namespace mortwake {

/// The attribute table "WeaponSingleAttribute", by row id, loaded on first use.
class WeaponSingleAttributeSystem {
public:
    /// The row, or nullptr with an error line (silent for -1, which tables use for "no row").
    static WeaponSingleAttribute* GetData(int id);
    /// Forgets the table, so that the next use reads it again (a new start).
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::map<int, std::shared_ptr<WeaponSingleAttribute>> weaponSingleAttributeDic_;
};

}  // namespace mortwake
