/*
 * Loads the reward bundles on first use and finds one by a linear scan; the flag is set before the
 * parse, so an empty result is not read again.
 */
#include "data/items/reward_data_system.h"

#include "data/data_change.h"

namespace mortwake {

DESCRIBE(RewardData, ItemBaseData, FIELDS(itemTypeArr, itemIDArr, itemCount));

const std::vector<std::shared_ptr<RewardData>>& RewardDataSystem::RewardDatas() {
    if (!loaded_) {
        loaded_ = true;
        rewardDatas_ = DataChange::ParseXmlData<RewardData>("RewardData", "RewardDatas", "RewardData");
    }
    return rewardDatas_;
}

RewardData* RewardDataSystem::GetData(int id) {
    for (const auto& row : RewardDatas()) {
        if (row->itemID == id) return row.get();
    }
    return nullptr;
}

}  // namespace mortwake
