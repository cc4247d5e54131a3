/*
 * Parses the pet equipment table on first access, overlays the saved level and new mark of each
 * row, and serves rows by id.
 */
#include "data/gear/pet_equipment_system.h"

#include "data/data_change.h"

namespace mortwake {

void PetEquipmentSystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    equipment_ =
        DataChange::ParseXmlData<PetEquipmentData>("PetEquipmentData", "PetEquipmentDatas", "PetEquipmentData");
    for (auto& item : equipment_) item->Load();
}

const std::vector<std::shared_ptr<PetEquipmentData>>& PetEquipmentSystem::GetList() {
    Ensure();
    return equipment_;
}

PetEquipmentData* PetEquipmentSystem::GetData(int id) {
    Ensure();
    return DataChange::FindRow(equipment_, id);
}

// Clearing the flag together with the list makes the next access load both table and saves again;
// row pointers taken earlier are no longer valid.
void PetEquipmentSystem::Unload() {
    loaded_ = false;
    equipment_.clear();
}

}  // namespace mortwake
