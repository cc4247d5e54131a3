/*
 * Builds the pet list on first access, lays each pet's saved equipment id over its table row, and
 * finds pets by id.
 */
#include "data/gear/pet_data_system.h"

#include "data/data_change.h"

namespace mortwake {

void PetDataSystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    pets_ = DataChange::ParseXmlData<PetData>("PetData", "PetDatas", "PetData");
    for (auto& pet : pets_) pet->Load();
}

const std::vector<std::shared_ptr<PetData>>& PetDataSystem::GetList() {
    Ensure();
    return pets_;
}

PetData* PetDataSystem::GetData(int id) {
    Ensure();
    return DataChange::FindRow(pets_, id);
}

// Pointers from GetData end with their rows here; the next access parses the table again.
void PetDataSystem::Unload() {
    loaded_ = false;
    pets_.clear();
}

}  // namespace mortwake
