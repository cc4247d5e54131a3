/*
 * Keeps the attribute rows in a map by id, filled on the first lookup. The map owns the rows, and
 * parts, refits and skins keep raw pointers into it.
 */
#include "data/weapon/weapon_single_attribute_system.h"

#include "data/data_change.h"
#include "engine/core/log.h"

namespace mortwake {

void WeaponSingleAttributeSystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    auto rows = DataChange::ParseXmlData<WeaponSingleAttribute>("WeaponSingleAttribute", "WeaponSingleAttributes",
                                                                "WeaponSingleAttribute");
    // A duplicate id keeps its first row, as every other lookup takes the first match.
    for (auto& row : rows) weaponSingleAttributeDic_.emplace(row->id, row);
}

WeaponSingleAttribute* WeaponSingleAttributeSystem::GetData(int id) {
    Ensure();
    auto found = weaponSingleAttributeDic_.find(id);
    if (found != weaponSingleAttributeDic_.end()) return found->second.get();
    if (id != -1) log::Error("weaponSingleAttributeDic have not this attribute  id :{}", id);
    return nullptr;
}

// Pointers bound earlier to these rows must not be used after this; the tables that hold them have
// to be loaded and bound again.
void WeaponSingleAttributeSystem::Unload() {
    loaded_ = false;
    weaponSingleAttributeDic_.clear();
}

}  // namespace mortwake
