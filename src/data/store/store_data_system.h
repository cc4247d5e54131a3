#pragma once

#include <memory>
#include <vector>

#include "data/store/store_data.h"

namespace mortwake {

/// The store table with each row's purchase state, the daily gift, the pack offered on a shortage, and the box and
/// VIP rows.
class StoreDataSystem {
public:
    static constexpr int VIP_ID = 26030;
    static constexpr int GOLD_BOX_ID = 26031;
    static constexpr int SLIVER_BOX_ID = 26032;
    static constexpr int WOOD_BOX_ID = 26033;
    static constexpr int Relive_Coin_ID = 26015;
    static constexpr const char* kDailyGiftKey = "STORE_DAILYGIFT_KEY";

    /// Reads today's gift, drawing one when none is saved; runs once.
    static void Init();
    static const std::vector<std::shared_ptr<StoreData>>& StoreDatas();
    static StoreData* GetData(int id);
    static std::vector<StoreData*> GetData(StoreDataType type);
    static StoreData* GetVip() { return GetData(VIP_ID); }
    /// The VIP row has been bought at least once.
    static bool CheckVip();
    static void VipBuySuccess();
    static StoreData* GetBox(ConsumeType boxType);
    /// Every daily gift row starts again from 0 purchases, and one is drawn as today's.
    static void SetDailyGift();
    static StoreData* GetDailyGift();
    static void DailyRefresh() { SetDailyGift(); }
    /// The Money-priced pack of the currency's shelf that covers `lack`, else the largest; nullptr without one.
    static StoreData* GetLackData(ConsumeType type, int lack);
    static void Save();

    static inline int dailyGiftID = 0;

private:
    static void Load();
    static inline std::vector<std::shared_ptr<StoreData>> storeDatas_;
    static inline bool loaded_ = false;
    static inline bool isInited_ = false;
};

}  // namespace mortwake
