#pragma once
// Keeping a small stock of loaded adverts in every pool.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/adverts/ad_types.h"

namespace mortwake {

struct EventData;

/// Loads advert units by eCPM, a batch at a time: each requested unit has 60 s to answer, a failed one sits
/// out 30 s, and a unit stops being asked for after its retry limit. Every load result and closed advert tops
/// the pool up again; a pool with nothing loadable waits 60 s, with one such wait pending per pool at most.
class AdLoader {
public:
    static constexpr int64_t kLoadTimeoutMilliseconds = 60'000;
    static constexpr int64_t kRetryMilliseconds = 60'000;
    static constexpr int64_t kFailListMilliseconds = 30'000;
    static constexpr int kHuaweiRetryLimit = 2;
    static constexpr int kDefaultRetryTimes = 3;
    static constexpr int kDefaultBatchSize = 3;
    static constexpr size_t kStock = 3;  ///< a pool asks for more while fewer are ready or loading

    /// Observers for diagnostics: every unit handed over for loading, in order, and every line of the loader's log.
    static inline std::function<void(AdType, const AdUnit&)> LoadAdEvent;
    static inline std::function<void(const std::string&)> LogEvent;

    /// Subscribes the load, play, show and close handlers and starts loading every pool.
    static void StartInit();
    static void StartLoad(AdType poolType, const std::string& tag);
    static AdUnit GetReadyAd(AdType poolType);
    /// Answers whether the pool's ready list still holds units.
    static bool RemoveReady(AdType poolType, const AdUnit& unit);

    static void AddReady(AdType poolType, const AdUnit& unit);
    static void LoadResult(bool result, AdType poolType, const AdUnit& unit);
    static bool IsInLoadings(AdType poolType, const AdUnit& unit);
    static bool IsInFailList(AdType poolType, const AdUnit& unit);
    static bool IsInReadyList(AdType poolType, const AdUnit& unit);
    static int GetLoadFailTimes(const AdDetail& unit);
    static const std::vector<AdUnit>& Readys(AdType poolType);

    static int GetBatchSize(AdType poolType);
    static bool CheckIsFailTimeLimit(AdType poolType, const AdUnit& unit);
    static bool CheckCanLoad(AdType poolType, const AdUnit& unit);
    static bool CheckCanLoadAd(AdType poolType);
    static std::vector<AdUnit> GetNextLoadItems(AdType poolType);
    static bool NeedCacheNext(AdType poolType);
    static void PrintStatus(AdType poolType);

    static void OnLoadResult(bool result, const EventData& data);
    static void OnClose(int position, const EventData& data);
};

}  // namespace mortwake
