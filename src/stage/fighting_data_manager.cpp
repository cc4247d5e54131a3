#include "stage/fighting_data_manager.h"

namespace mortwake {

FightingDataManager::ForceWeapon FightingDataManager::forceWeapon;

void FightingDataManager::InitData() {
    ++initCount_;
}

}  // namespace mortwake
