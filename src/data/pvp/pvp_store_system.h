#pragma once

#include <memory>
#include <vector>

#include "data/pvp/pvp_store_data.h"

namespace mortwake {

/// The PVP store table "PVPStoreData": today's six offers drawn at random and the paid redraw whose price doubles.
class PVPStoreSystem {
public:
    static constexpr int storeNum = 6;
    static constexpr int RefreshConsume = 10;

    static const std::vector<std::shared_ptr<PVPStoreData>>& PvpStoreDatas();
    static const std::vector<PVPStoreData*>& TodayPVPStoreDatas();
    static int RefreshNum();
    static void Load();
    static void SetToday();
    /// Draws min(6, rows) distinct offers.
    static void SetRandom();
    static void ResetToday();
    static void DoRefresh();
    static void DailyRefresh();
    /// 10 x 2 ^ redraws since the last daily reset.
    static int GetRefreshPrice();
    static PVPStoreData* GetData(int id);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<PVPStoreData>> pvpStoreDatas_;
    static inline std::vector<PVPStoreData*> todayPVPStoreDatas_;
    static inline int refreshNum_ = 0;
};

}  // namespace mortwake
