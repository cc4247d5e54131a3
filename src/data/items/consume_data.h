#pragma once

#include "data/items/item_base_data.h"
#include "engine/core/action.h"

namespace mortwake {

/// Currencies and consumables; each value is the item id.
enum class ConsumeType {
    Money = 11001,
    ADS = 11002,
    Coin = 11003,
    Diamond = 11004,
    DNA = 11005,
    Water = 11006,
    DogFood = 11007,
    DogAlloy = 11008,
    Spinning = 11009,
    LuckyCoin = 11010,
    PVPTicket = 11011,
    ActivityCoin = 11012,
    PVPCoin = 11013,
    CannedVeg = 11014,
    CannedBeef = 11015,
    GoldBox = 11016,
    SliverBox = 11017,
    WoodenBox = 11018,
    Blood = 11019,
    Bullet = 11020,
    ReliveCoin = 11021,
    WeaponAlloy = 11022,
    GunADD = 12002
};

/// The saved total of one consumable.
struct ConsumSaveData {
    int totalNum = 0;
};

/// One consumable or currency row, with the amount the player holds.
class ConsumeData : public ItemBaseData {
public:
    ConsumSaveData saveData;

    ConsumeType Type() const { return static_cast<ConsumeType>(itemID); }
    /// Adds `num`, of any sign, and saves.
    void Add(int num);
    /// Spends `num` and reports whether it was held. ADS plays the rewarded video of position `num` instead and
    /// reports its result; Money does nothing and never calls back. A negative amount of any other kind changes
    /// nothing and reports false, so paying can never add.
    void Reduce(int num, Action<bool> callback);
    bool CheckReduce(int num) const { return saveData.totalNum >= num; }
    void GetReward(int count) override { Add(count); }
    void Save() const;
    void Load();
};

}  // namespace mortwake
