/*
 * Keeps the outfit table in memory and answers lookups from it, with each public call but Unload
 * first making sure it is loaded. The rows are parsed, given their saved parts and, on a first
 * run, the default outfits are unlocked. Returned raw pointers refer to rows owned by the table,
 * so they should not be kept across Unload.
 */
#include "data/role/role_facade_system.h"

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"

namespace mortwake {

void RoleFacadeSystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    facades_ = DataChange::ParseXmlData<RoleFacadeData>("RoleFacadeData", "RoleFacadeDatas", "RoleFacadeData");
    for (auto& facade : facades_) facade->Load();
    // This must follow the loading above, which replaces saveData and would undo the unlocks. The
    // marker is written after the rows are saved, so a run interrupted in between repeats the
    // step.
    if (DataEncryptionManager::LoadInitFirst(DataSystemRecorderKey::ROLE_DATA_FACADE_KEY)) {
        for (auto& facade : facades_) {
            // Sets only the owned flag, whereas UnlockSkin would also mark the outfit as new.
            if (facade->isDefault) facade->saveData.isUnlock = true;
            facade->Save();
        }
        DataEncryptionManager::SaveInitFirst(DataSystemRecorderKey::ROLE_DATA_FACADE_KEY);
    }
}

const std::vector<std::shared_ptr<RoleFacadeData>>& RoleFacadeSystem::GetList() {
    Ensure();
    return facades_;
}

RoleFacadeData* RoleFacadeSystem::GetData(int FacadeID) {
    Ensure();
    return DataChange::FindRow(facades_, FacadeID);
}

RoleFacadeData* RoleFacadeSystem::GetDefaultFacade(FacadeType type, int roleID) {
    Ensure();
    // The first match in table order wins, and null means the role has no default for that slot.
    for (auto& facade : facades_) {
        if (facade->facadeType == type && facade->roleID == roleID && facade->isDefault) return facade.get();
    }
    return nullptr;
}

std::vector<RoleFacadeData*> RoleFacadeSystem::GetRoleFacadeList(int RoleID) {
    Ensure();
    std::vector<RoleFacadeData*> list;
    for (auto& facade : facades_) {
        if (facade->roleID == RoleID) list.push_back(facade.get());
    }
    return list;
}

void RoleFacadeSystem::Load() {
    Ensure();
    for (auto& facade : facades_) facade->Load();
}

void RoleFacadeSystem::Save() {
    Ensure();
    for (auto& facade : facades_) facade->Save();
}

void RoleFacadeSystem::Unload() {
    loaded_ = false;
    facades_.clear();
}

}  // namespace mortwake
