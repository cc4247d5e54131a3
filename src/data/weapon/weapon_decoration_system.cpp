/*
 * Parses the decoration table on first use and serves its rows from one shared list until Unload
 * drops them.
 */
#include "data/weapon/weapon_decoration_system.h"

#include "data/data_change.h"

namespace mortwake {

void WeaponDecorationSystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    decorations_ = DataChange::ParseXmlData<WeaponDecorationData>("WeaponDecorationData", "WeaponDecorationDatas",
                                                                  "WeaponDecorationData");
    for (auto& row : decorations_) row->Load();
}

// Rereads the saved records even when the table is already in memory, without parsing it again.
void WeaponDecorationSystem::Load() {
    Ensure();
    for (auto& row : decorations_) row->Load();
}

WeaponDecorationData* WeaponDecorationSystem::GetData(int id) {
    Ensure();
    return DataChange::FindRow(decorations_, id);
}

void WeaponDecorationSystem::Unload() {
    loaded_ = false;
    decorations_.clear();
}

}  // namespace mortwake
