/*
 * Keeps the gear rows in one shared list and adds up what the worn pieces give at their current
 * levels. Access to the rows goes through Ensure, which parses the table once and lays each
 * piece's saved state over it. The sums start from the slot ids in the player data, turn them into
 * rows through Worn, and read each bonus list at the piece's level. After Unload the next access
 * builds the list again.
 */
#include "data/gear/equipment_data_system.h"

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"

namespace mortwake {

namespace {

// The level itself is the index, so level 3 reads the fourth element. A list too short for the
// level yields 0, so such a piece adds nothing to a sum.
template <typename Number>
Number At(const std::vector<Number>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : Number{};
}

}  // namespace

void EquipmentDataSystem::Ensure() {
    if (loaded_) return;
    // Set before the rows are read because GetData below calls Ensure again; with the flag still
    // false that call would recurse without end.
    loaded_ = true;
    pieces_ = DataChange::ParseXmlData<EquipmentData>("EquipmentData", "EquipmentDatas", "EquipmentData");
    for (auto& piece : pieces_) piece->Load();
    // The starting piece is granted after the saved parts are read, since the grant depends on
    // whether the piece is already owned or upgrading.
    if (DataEncryptionManager::LoadInitFirst(DataSystemRecorderKey::EQUIPMENT_KEY)) {
        if (EquipmentData* first = GetData(DEFALUT_EQUIPMENT_ID)) first->UnlockEquipment();
        DataEncryptionManager::SaveInitFirst(DataSystemRecorderKey::EQUIPMENT_KEY);
    }
}

const std::vector<std::shared_ptr<EquipmentData>>& EquipmentDataSystem::GetList() {
    Ensure();
    return pieces_;
}

EquipmentData* EquipmentDataSystem::GetData(int id) {
    Ensure();
    return DataChange::FindRow(pieces_, id);
}

void EquipmentDataSystem::Load() {
    Ensure();
    for (auto& piece : pieces_) piece->Load();
}

void EquipmentDataSystem::Save() {
    Ensure();
    for (auto& piece : pieces_) piece->Save();
}

std::vector<EquipmentData*> EquipmentDataSystem::Worn() {
    std::vector<EquipmentData*> worn;
    for (int id : PlayerDataSystem::Player().equipmentArr) {
        // 0 marks an empty slot. An id without a row is dropped as well, so callers get no null
        // pieces.
        if (id == 0) continue;
        if (EquipmentData* piece = GetData(id)) worn.push_back(piece);
    }
    return worn;
}

float EquipmentDataSystem::GetValue(EquipPropertyType type) {
    float sum = 0;
    for (EquipmentData* piece : Worn()) {
        if (piece->propertyType == type) sum += At(piece->propertyValue, piece->saveData.level);
    }
    return sum;
}

int EquipmentDataSystem::GetHPUp() {
    int sum = 0;
    for (EquipmentData* piece : Worn()) sum += At(piece->hpAddPoint, piece->saveData.level);
    return sum;
}

float EquipmentDataSystem::GetValue(EquipFunctionType type) {
    if (type == EquipFunctionType::None) return 0;
    float sum = 0;
    for (EquipmentData* piece : Worn()) {
        if (piece->functionType == type) sum += At(piece->functionValue, piece->saveData.level);
    }
    return sum;
}

// Pointers handed out by GetData do not keep their rows alive, so they must not be used after
// this.
void EquipmentDataSystem::Unload() {
    loaded_ = false;
    pieces_.clear();
}

}  // namespace mortwake
