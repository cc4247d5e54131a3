#include "stage/fighting_data_manager.h"

namespace mortwake {

FightingDataManager::ForceWeapon FightingDataManager::forceWeapon;

void FightingDataManager::InitData() {
    ++initCount_;
}

int FightingDataManager::DropTypeToItemID(DropType type) {
    const int kind = static_cast<int>(type);
    switch (type) {
        case DropType::GOLD: return 11003;
        case DropType::DNA: return 11005;
        case DropType::BULLET: return 11020;
        case DropType::BLOOD: return 11019;
        default: break;
    }
    constexpr int kFirstProp = static_cast<int>(DropType::ANTITANK_GRENADE);
    constexpr int kLastProp = static_cast<int>(DropType::FIRECRACKERS);
    return kind >= kFirstProp && kind <= kLastProp ? 28001 + (kind - kFirstProp) : 0;
}

}  // namespace mortwake
