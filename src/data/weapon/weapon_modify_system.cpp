/*
 * Parses the card table on first use, joins each card with its saved level and keeps the rows
 * until Unload.
 */
#include "data/weapon/weapon_modify_system.h"

#include "data/data_change.h"

namespace mortwake {

void WeaponModifySystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    modifies_ = DataChange::ParseXmlData<WeaponModifyData>("WeaponModifyData", "WeaponModifyDatas", "WeaponModifyData");
    for (auto& row : modifies_) row->Load();
}

void WeaponModifySystem::Load() {
    Ensure();
    for (auto& row : modifies_) row->Load();
}

void WeaponModifySystem::Save() {
    Ensure();
    for (auto& row : modifies_) row->Save();
}

WeaponModifyData* WeaponModifySystem::GetData(int id) {
    Ensure();
    for (auto& row : modifies_) {
        if (row->id == id) return row.get();
    }
    return nullptr;
}

// Clears without saving and ends the life of the rows, so a pointer from GetData must not be kept
// past this.
void WeaponModifySystem::Unload() {
    loaded_ = false;
    modifies_.clear();
}

}  // namespace mortwake
