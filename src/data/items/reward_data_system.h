#pragma once

#include <memory>
#include <vector>

#include "data/items/item_base_data.h"

namespace mortwake {

/// An item that bundles other rewards.
class RewardData : public ItemBaseData {
public:
    std::vector<int> itemTypeArr;  ///< Kind of each reward.
    std::vector<int> itemIDArr;
    std::vector<int> itemCount;
};

/// The reward bundles table.
class RewardDataSystem {
public:
    static const std::vector<std::shared_ptr<RewardData>>& RewardDatas();
    static RewardData* GetData(int id);

private:
    static inline std::vector<std::shared_ptr<RewardData>> rewardDatas_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
