/*
 * Loads the recommended gifts once and decides whether each may be offered, from the player's
 * furthest stage and the purchase state of the store row it points to.
 */
#include "data/store/recommand_gift_config_system.h"

#include "data/data_change.h"
#include "data/player/player_data_system.h"
#include "data/store/store_data_system.h"

namespace mortwake {

DESCRIBE(RecommendGiftConfig, void, FIELDS(id, storeID, img, passIDMin, passIDMax));

bool RecommendGiftConfig::CheckIsActive() const {
    const int furthest = PlayerDataSystem::Player().passStageID;
    // Both bounds are inclusive: with 5 and 10, stages 5 and 10 are offered while 4 and 11 are
    // not.
    if (furthest < passIDMin || (passIDMax != -1 && passIDMax < furthest)) return false;
    StoreData* row = StoreDataSystem::GetData(storeID);
    // A storeID without a store row does not block the offer, so a caller still has to handle a
    // null store row.
    return !row || row->saveData.state != StoreDataState::Bought;
}

const std::vector<std::shared_ptr<RecommendGiftConfig>>& RecommandGiftConfigSystem::RecommendGiftConfigs() {
    if (!loaded_) {
        loaded_ = true;
        configs_ = DataChange::ParseXmlData<RecommendGiftConfig>("RecommendGiftConfig", "RecommendGiftConfigs",
                                                                 "RecommendGiftConfig");
    }
    return configs_;
}

RecommendGiftConfig* RecommandGiftConfigSystem::GetData(int id) {
    for (const auto& row : RecommendGiftConfigs()) {
        if (row->id == id) return row.get();
    }
    return nullptr;
}

}  // namespace mortwake
