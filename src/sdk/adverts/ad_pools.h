#pragma once
// The parsed advert configuration: positions and pools.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/adverts/ad_types.h"

namespace mortwake {

/// What the advert configuration says about positions and pools, kept for the process.
class PushDataManager {
public:
    using Pools = std::map<AdType, std::vector<AdUnit>>;

    static void AddConvertItem(const std::optional<AdCoverParam>& convert);
    /// Appends to an existing pool; the position-control text is replaced either way.
    static void AddAdPoolDatas(AdType poolType, std::vector<AdUnit> items, const std::string& pos);
    /// Orders every pool by eCPM, highest first.
    static void Sort();
    static std::optional<AdCoverParam> FindConvertParam(int position);
    static std::string GetPosStr(AdType type);
    static AdUnit FindAdDetail(AdType poolType, const std::string& plat, const std::string& unit);
    static int FindAdDetailIndex(AdType poolType, const AdUnit& item);
    /// Whether a play of this pool at this position is still allowed today; refuses at the daily limit.
    static bool CheckCanPlayToday(int pos, AdType poolType);
    static bool HasData();
    static Pools CopyAds();
    static const Pools& AdMap();
};

}  // namespace mortwake
