/*
 * Keeps the role table and each role's saved progress, loading both on first access. Loading also
 * chooses a starting skill for roles without one and grants the first role on a first run. Unload
 * drops the rows, after which the next access parses and loads them again.
 */
#include "data/role/role_system.h"

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/role/talent_system.h"

namespace mortwake {

void RoleSystem::Ensure() {
    if (loaded_) return;
    // Set before the work because GetData below calls Ensure again; with the flag still false that
    // would recurse without end.
    loaded_ = true;
    roles_ = DataChange::ParseXmlData<RoleData>("RoleData", "RoleDatas", "RoleData");
    for (auto& role : roles_) {
        role->Load();
        // An id of 0 means no skill chosen. This is checked at every table load, not only the
        // first run, so a role added later gets a skill too.
        if (role->saveData.activeSkillID == 0) {
            auto active = TalentSystem::GetActiveData(role->itemID);
            if (!active.empty()) {
                role->saveData.activeSkillID = active.front()->itemID;
                role->Save();
            }
        }
    }
    if (DataEncryptionManager::LoadInitFirst(DataSystemRecorderKey::ROLE_DATA_KEY)) {
        if (RoleData* first = GetData(kFirstRoleID)) first->UnlockRole();
        DataEncryptionManager::SaveInitFirst(DataSystemRecorderKey::ROLE_DATA_KEY);
    }
}

const std::vector<std::shared_ptr<RoleData>>& RoleSystem::RoleDatas() {
    Ensure();
    return roles_;
}

RoleData* RoleSystem::GetData(int RoleID) {
    Ensure();
    return DataChange::FindRow(roles_, RoleID);
}

void RoleSystem::Load() {
    Ensure();
    for (auto& role : roles_) role->Load();
}

void RoleSystem::Save() {
    Ensure();
    for (auto& role : roles_) role->Save();
}

void RoleSystem::Unload() {
    loaded_ = false;
    roles_.clear();
}

}  // namespace mortwake
