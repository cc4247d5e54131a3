/*
 * Loads the player's record on the first call of Player and hands out the same object from then
 * on, by reference, so callers change the shared record itself. A record without a stage is
 * started at the first one.
 */
#include "data/player/player_data_system.h"

#include "data/data_encryption_manager.h"
#include "data/items/item_base_data.h"
#include "data/recorder_keys.h"
#include "data/stages/stage_data_system.h"

namespace mortwake {

PlayerData& PlayerDataSystem::Player() {
    if (loaded_) return player_;
    loaded_ = true;  // first: the stage table reads this record while it loads
    player_ = DataEncryptionManager::LoadUniqueData<PlayerData>(PlayerRecorderKey::PLAYER_DATA);
    // Missing slots are added as empty, because ChangeEquipment rejects an index beyond the list.
    if (player_.equipmentArr.size() < 5) player_.equipmentArr.resize(5, 0);
    if (player_.passStageID == 0) {
        // If the table has no such stage, passStageID stays 0 and the next run tries again.
        if (StageData* first = StageDataSystem::GetData(1, 1)) {
            player_.passStageID = first->id;
            first->UnlockThis();
        }
        player_.Save();
    }
    return player_;
}

std::string PlayerDataSystem::GetGunName(const ItemBaseData* gun) {
    return gun ? gun->name : std::string();
}

std::string PlayerDataSystem::GetFirstGunName() {
    return GetGunName(Player().GetFirstGun());
}

std::string PlayerDataSystem::GetSecondGunName() {
    return GetGunName(Player().GetSecondGun());
}

}  // namespace mortwake
