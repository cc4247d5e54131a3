#pragma once

#include <vector>

#include "data/items/item_base_data.h"

namespace mortwake {

enum class DebrisType { WeaponLock = 1, WeaponStar = 2 };

/// The saved count of one debris item.
struct DebrisSaveData {
    int totalNum = 0;
};

/// One kind of weapon debris: shards that make a gun (WeaponLock) or raise its stars (WeaponStar).
class DebrisData : public ItemBaseData {
public:
    DebrisType itemDebrisType = DebrisType::WeaponLock;
    std::vector<int> targetID;  ///< The guns the shards serve.
    DebrisSaveData saveData;

    /// Re-reads the saved count, adds `num` and saves.
    void AddNum(int num);
    /// Lowers the count and saves only when at least `num` shards are held.
    bool ReduceNum(int num);
    void GetReward(int count) override { AddNum(count); }
    void Save() const;
    void Load();
};

}  // namespace mortwake
