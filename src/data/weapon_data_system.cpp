/*
 * Finds a gun's row by exact name; the first match wins.
 */
#include "data/weapon_data_system.h"

namespace mortwake {

WeaponBaseData* WeaponDataSystem::GetData(std::string_view name) {
    for (const auto& row : weaponDatas_) {
        if (row->name == name) return row.get();
    }
    return nullptr;
}

}  // namespace mortwake
