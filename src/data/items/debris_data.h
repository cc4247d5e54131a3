#pragma once

#include <vector>

#include "data/items/item_base_data.h"

namespace mortwake {

enum class DebrisType { WeaponLock = 1, WeaponStar = 2 };

/// The saved piece count of one debris item.
struct DebrisSaveData {
    int totalNum = 0;
};

/// One kind of weapon debris: pieces that make a gun (WeaponLock) or raise its stars (WeaponStar).
class DebrisData : public ItemBaseData {
public:
    DebrisType itemDebrisType = DebrisType::WeaponLock;
    std::vector<int> targetID;  ///< The guns the pieces serve.
    DebrisSaveData saveData;

    /// Re-reads the saved count, adds `num` and saves.
    void AddNum(int num);
    /// Lowers the count and saves only when at least `num` pieces are held.
    bool ReduceNum(int num);
    void GetReward(int count) override { AddNum(count); }
    void Save() const;
    void Load();
};

}  // namespace mortwake
