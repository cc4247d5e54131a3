#pragma once

#include "engine/core/date_time.h"

namespace mortwake {

/// The energy points spent to enter stages: capped, refilled one point every 600 s, on the rhythm of the refill
/// started when the first point was spent from a full bar.
class EnergySystem {
public:
    static constexpr int DEFAULT_POINT = 8;
    static constexpr int vipPoint = 2;
    static constexpr int recoverTime = 600;  ///< Seconds a point takes to refill.
    static constexpr const char* kLastUseTimeName = "LAST_USE_ENERGY_POINT_TIME";

    /// 8, or 10 with VIP.
    static int maxEnergyPoint();
    /// The points held (catching up first on first use).
    static int curEnergyPoint();
    static int GetEnergyPoint();
    /// False, changing nothing, when fewer points are held.
    static bool UseEnergyPoint(int points);
    static void AddEnergyPoint(int points);
    static void ResetEnergyPoint();
    /// Adds the refills due; true when at least one point was added.
    static bool SetEnergyTimerToPoint();
    static void RecoverEnergyPoint();
    /// Seconds until the next point: negative once overdue, 1000 while the refill start lies ahead.
    static int RemainingSeconds();
    static DateTime LastUseEnergyTime() { return lastUseEnergyTime_; }

private:
    static void Init();
    static void Reload();
    static DateTime Now();
    static void SaveLastUse(const DateTime& time);

    static inline int energyPoint_ = 0;
    static inline DateTime lastUseEnergyTime_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
