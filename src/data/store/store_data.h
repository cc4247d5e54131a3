#pragma once

#include <string>
#include <vector>

#include "data/items/consume_data.h"
#include "data/items/item_base_data.h"
#include "engine/core/action.h"

namespace mortwake {

/// The shelf a store row belongs to.
enum class StoreDataType { Normal = 1, Gift = 2, Coin = 3, Diamond = 4, DNA = 5, VIP = 6, DailyGift = 7, Weapon = 8 };
enum class StoreDataState { Lock = 0, CanBuy = 1, Bought = 2, TimeEnd = 3 };

/// The purchase state of a limited store row.
struct StoreSaveData {
    int buyCount = 0;
    StoreDataState state = StoreDataState::CanBuy;
};

/// Something the menus sell: a price and a bundle of rewards. Buying only pays and records; the page grants.
class StoreData : public ItemBaseData {
public:
    StoreDataType storeType = StoreDataType::Normal;
    int limiteCount = 0;  ///< Purchases allowed; -1 = no limit.
    ConsumeType priceType = ConsumeType::Coin;
    float standPriceNum = 0;  ///< Truncated to a whole number when paid.
    float discount = 0;
    float discountNum = 0;
    std::vector<int> rewardID;
    std::vector<int> rewardCount;
    int ADSPos = 0;         ///< Advert position of an ADS-priced row.
    int limitedTimes = -1;  ///< -1 = not a timed offer; else buyable only in state CanBuy.
    StoreSaveData saveData;

    /// Only rows with a count or time limit keep a record.
    bool IsLimited() const { return limiteCount != -1 || limitedTimes != -1; }
    bool CheckIsCanBuy() const;
    /// Pays the row; on success records the purchase and calls `success`, else `failed`. A real-money row always
    /// fails: there is no payment service.
    void Buy(Action<> success, Action<> failed = {});
    void BuySuccessSave();
    std::vector<std::string> GetCollectAwardsData() const;
    void GetReward(int count) override;
    /// The price in its shortest decimal form.
    std::string mPriceNum() const;
    void ActiveGift();
    void TimeLock();
    void Load();
    void Save() const;
};

}  // namespace mortwake
