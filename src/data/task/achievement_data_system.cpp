/*
 * Owns the achievement rows and passes reported events on to those that match. Ensure parses the
 * table and loads the saved records on first use, and the other calls except Unload go through it.
 * GetData hands out raw pointers into achievements_, so they must not be kept across Unload.
 */
#include "data/task/achievement_data_system.h"

#include "data/data_change.h"

namespace mortwake {

void AchievementDataSystem::Ensure() {
    if (loaded_) return;
    // The flag, not the list, marks the load as done, so a table without rows is not parsed again
    // on the next call.
    loaded_ = true;
    achievements_ = DataChange::ParseXmlData<AchievementData>("AchievementData", "AchievementDatas", "AchievementData");
    for (auto& row : achievements_) row->Load();
}

void AchievementDataSystem::Init() {
    Ensure();
}

const std::vector<std::shared_ptr<AchievementData>>& AchievementDataSystem::GetList() {
    Ensure();
    return achievements_;
}

AchievementData* AchievementDataSystem::GetData(int id) {
    Ensure();
    for (auto& row : achievements_) {
        if (row->id == id) return row.get();
    }
    return nullptr;
}

bool AchievementDataSystem::CheckReward() {
    Ensure();
    for (auto& row : achievements_) {
        if (row->saveData.state == AchieveState::CanGet) return true;
    }
    return false;
}

void AchievementDataSystem::SetValue(AchievementType type, int value, WeaponType gunType, int enemytype) {
    Ensure();
    for (auto& row : achievements_) {
        if (row->achievementType != type || row->saveData.state == AchieveState::Recieved) continue;
        bool counts = false;
        // A row with a gun filter needs that exact gun and takes -1 as any enemy, so an event sent
        // with WeaponType::None does not count for it.
        if (row->limitedWeapon != WeaponType::None) {
            counts = row->limitedWeapon == gunType && (row->enemyType == -1 || row->enemyType == enemytype);
        } else {
            // Without a gun filter, 0 stands for any enemy; any other value must match the reported category.
            counts = row->enemyType == 0 || row->enemyType == enemytype;
        }
        if (counts) row->SetValue(value);
    }
}

void AchievementDataSystem::Unload() {
    loaded_ = false;
    achievements_.clear();
}

}  // namespace mortwake
