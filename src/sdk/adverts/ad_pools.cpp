/*
 * Holds the advert configuration in three process-wide tables: limits by position, units by pool,
 * and a control text by pool. The Add methods fill them, then Sort ranks each pool, after which
 * lookups and indexes follow eCPM order. CheckCanPlayToday joins these limits with the play counts
 * kept by AdCounters.
 */
#include "sdk/adverts/ad_pools.h"

#include <algorithm>

#include "engine/core/text.h"
#include "sdk/adverts/ad_log.h"
#include "sdk/adverts/ad_store.h"

namespace mortwake {
namespace {

struct Tables {
    std::map<int, AdCoverParam> convertParams;
    PushDataManager::Pools adMap;
    std::map<AdType, std::string> posControl;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

}  // namespace

// A later entry for the same position overwrites the earlier one; an empty optional is ignored.
void PushDataManager::AddConvertItem(const std::optional<AdCoverParam>& convert) {
    if (convert) TheTables().convertParams[convert->position] = *convert;
}

// Appended units stay behind the existing ones whatever their eCPM, so Sort has to run after the
// last addition. An empty list still creates the pool's entry.
void PushDataManager::AddAdPoolDatas(AdType poolType, std::vector<AdUnit> items, const std::string& pos) {
    auto& pool = TheTables().adMap[poolType];
    pool.insert(pool.end(), items.begin(), items.end());
    TheTables().posControl[poolType] = pos;
}

void PushDataManager::Sort() {
    for (auto& [type, pool] : TheTables().adMap) {
        // Units with equal eCPM may end up in any order among themselves, as std::sort isn't
        // stable.
        std::sort(pool.begin(), pool.end(),
                  [](const AdUnit& a, const AdUnit& b) { return a->mAdUnitECPM > b->mAdUnitECPM; });
        std::string report = "广告池[" + AdTypeName(type) + "]的排序为： \n";
        for (const AdUnit& unit : pool) report += "\t" + unit->ToString() + "\n";
        AdLog::LogI(report);
    }
}

std::optional<AdCoverParam> PushDataManager::FindConvertParam(int position) {
    auto& params = TheTables().convertParams;
    auto found = params.find(position);
    if (found == params.end()) return std::nullopt;
    return found->second;
}

std::string PushDataManager::GetPosStr(AdType type) {
    auto& control = TheTables().posControl;
    auto found = control.find(type);
    return found == control.end() ? "" : std::string(text::Trim(found->second));
}

AdUnit PushDataManager::FindAdDetail(AdType poolType, const std::string& plat, const std::string& unit) {
    auto& map = TheTables().adMap;
    auto pool = map.find(poolType);
    if (pool == map.end()) return nullptr;
    for (const AdUnit& item : pool->second) {
        if (item->mAdPlat == plat && item->mAdUnitID == unit) return item;
    }
    return nullptr;
}

// After Sort the index is the unit's rank, 0 being the highest eCPM; -1 means an unknown pool or
// unit.
int PushDataManager::FindAdDetailIndex(AdType poolType, const AdUnit& item) {
    auto& map = TheTables().adMap;
    auto pool = map.find(poolType);
    if (pool == map.end()) return -1;
    auto found = std::find(pool->second.begin(), pool->second.end(), item);
    return found == pool->second.end() ? -1 : static_cast<int>(found - pool->second.begin());
}

bool PushDataManager::CheckCanPlayToday(int pos, AdType poolType) {
    auto& map = TheTables().adMap;
    auto pool = map.find(poolType);
    if (pool == map.end() || pool->second.empty()) return false;
    // Only the AD pool is limited by position, and there an unconfigured position is refused. With
    // maxPlayTimeOneDay at 5, a count of 4 passes and 5 is refused.
    if (poolType == AdType::AD) {
        std::optional<AdCoverParam> param = FindConvertParam(pos);
        if (!param) return false;
        if (AdCounters::GetAdPlayedTimesToDayAtPosition(pos) >= param->maxPlayTimeOneDay) return false;
    }
    // One unit with plays left today is enough; whether it is loaded isn't considered here.
    return std::any_of(pool->second.begin(), pool->second.end(),
                       [](const AdUnit& unit) { return AdCounters::IsPushItemHasPlayTimeToday(*unit); });
}

// True once a pool has been added, even one with no units.
bool PushDataManager::HasData() {
    return !TheTables().adMap.empty();
}

PushDataManager::Pools PushDataManager::CopyAds() {
    return TheTables().adMap;
}

const PushDataManager::Pools& PushDataManager::AdMap() {
    return TheTables().adMap;
}

}  // namespace mortwake
