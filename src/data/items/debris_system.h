#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/items/debris_data.h"
#include "engine/core/action.h"

namespace mortwake {

/// The debris table with the saved counts.
class DebrisSystem {
public:
    /// What the first gun made of a debris item asks: whether it is still locked and how many shards make it.
    struct GunNeed {
        bool locked = true;
        int requireDebrisNum = 0;
    };
    /// Stands in for the weapon table when set (tests): the need of the first gun whose debris is `debrisID`.
    static inline std::function<std::optional<GunNeed>(int debrisID)> gunOfDebris;

    static const std::vector<std::shared_ptr<DebrisData>>& DebrisDatas();
    static DebrisData* GetData(int id);
    static int GetCount(int id);
    static bool ReduceData(int id, int num, Action<bool> callback = {});
    static std::vector<DebrisData*> GetTypeList(DebrisType type);
    /// For gun-making debris, CheckGunDebrisFull; false for other kinds.
    static bool CheckDebrisFull(int id);
    /// False only while the gun is locked and the shards do not yet make it.
    static bool CheckGunDebrisFull(const DebrisData& debris);
    static void Save();

private:
    static void Load();
    /// The first gun of the weapon table, in file order, made of that debris.
    static std::optional<GunNeed> GunOfDebris(int debrisID);
    static inline std::vector<std::shared_ptr<DebrisData>> debrisDatas_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
