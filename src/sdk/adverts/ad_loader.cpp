/*
 * Keeps each advert pool stocked by asking the platform for units and following them through
 * loading, ready and failed lists. StartLoad requests a batch and arms a time-out per unit; the
 * answer comes back through LoadEvents to OnLoadResult, or the time-out runs OnTimeout, and both
 * record the outcome with LoadResult before asking for more. CheckCanLoad decides which units may
 * be requested, NeedCacheNext whether the pool wants more. Everything shares one state without a
 * lock, so it belongs on the main thread, where the events are raised and the handler runs its
 * callbacks.
 */
#include "sdk/adverts/ad_loader.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sdk/adverts/ad_events.h"
#include "sdk/adverts/ad_handler.h"
#include "sdk/adverts/ad_log.h"
#include "sdk/adverts/ad_platform.h"
#include "sdk/adverts/ad_pools.h"
#include "sdk/adverts/ad_store.h"
#include "sdk/adverts/ads_api.h"

namespace mortwake {
namespace {

using List = std::vector<AdUnit>;

// Lists are kept per pool, while loadFailTimes is keyed by FailKey and loadTimeoutTimers by unit
// id. An entry in fails is a short block that a timer lifts; the count in loadFailTimes outlasts
// it and is cleared only by a successful load.
struct LoaderState {
    PushDataManager::Pools items;
    std::map<AdType, List> readys;
    std::map<AdType, List> fails;
    std::map<AdType, List> loadings;
    std::map<std::string, int> loadFailTimes;
    std::map<std::string, AdTimer> loadTimeoutTimers;
    std::set<AdType> retryPending;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

const List& Items(AdType pool) {
    LoaderState& state = State();
    // Copied on first need and again while the copy is empty, so a configuration parsed late is
    // still picked up; once filled, the copy stays.
    if (state.items.empty()) state.items = PushDataManager::CopyAds();
    static const List none;
    auto found = state.items.find(pool);
    return found == state.items.end() ? none : found->second;
}

bool Contains(const std::map<AdType, List>& lists, AdType pool, const AdUnit& unit) {
    auto found = lists.find(pool);
    return found != lists.end() && std::find(found->second.begin(), found->second.end(), unit) != found->second.end();
}

void Remove(std::map<AdType, List>& lists, AdType pool, const AdUnit& unit) {
    auto found = lists.find(pool);
    if (found == lists.end()) return;
    auto& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), unit), list.end());
}

std::string FailKey(const AdDetail& unit) {
    return unit.mAdPlat + "_" + unit.mAdUnitID;
}

void Notify(const std::string& message) {
    if (AdLoader::LogEvent) AdLoader::LogEvent(message);
    AdLog::LogI(message);
}

// One pending 60 s retry per pool: every trigger that finds nothing to load would otherwise start its own.
void RetryLater(AdType pool, const std::string& tag) {
    if (!State().retryPending.insert(pool).second) return;
    GHandler::WaitForMillSeconds(AdLoader::kRetryMilliseconds, [pool, tag] {
        // Cleared before StartLoad, which may find nothing again and must be able to arm the next
        // retry.
        State().retryPending.erase(pool);
        AdLoader::StartLoad(pool, tag);
    });
}

void OnTimeout(AdType pool, const AdUnit& unit, AdTimer timer) {
    // A time-out of an earlier request, queued before the unit was asked again, belongs to nobody now: the unit's
    // entry is the newer request's, which keeps its own wait.
    auto& timers = State().loadTimeoutTimers;
    auto entry = timers.find(unit->mAdUnitID);
    if (entry == timers.end() || entry->second != timer) return;
    timers.erase(entry);
    // A time-out queued just before its unit answered must not mark a loaded unit failed.
    if (!AdLoader::IsInLoadings(pool, unit)) return;
    Notify(text::Format("[{0}, {1}, {2}] 加载超时， 尝试下一家加载", unit->mAdPlat, AdTypeName(unit->mAdUnitType),
                        unit->mAdUnitID));
    // Moves the unit from loading to failed first, so the StartLoad that follows skips it and can
    // take another one from the pool.
    AdLoader::LoadResult(false, pool, unit);
    AdLoader::StartLoad(pool, "startLoad > wait60 > timeout");
}

}  // namespace

// Subscribes before the first StartLoad because LoadEvents drops reports nobody listens to. Call
// it once: a second call would add the same handlers again and count each successful play twice.
void AdLoader::StartInit() {
    LoadEvents::LoadResultEvent().Add([](bool result, const EventData& data) { OnLoadResult(result, data); });
    LoadEvents::PlayResultEvent().Add(
        [](bool result, int position, const EventData& data) { LoadEvents::OnPlayResult(result, position, data); });
    LoadEvents::ShowEvent().Add([](int position, const EventData& data) { LoadEvents::OnShow(position, data); });
    LoadEvents::CloseEvent().Add([](int position, const EventData& data) { OnClose(position, data); });
    for (int type = kAdTypeFirst; type <= kAdTypeLast; ++type) StartLoad(static_cast<AdType>(type), "startInit");
}

// Stops early when the pool has enough stock; when stock is wanted but no unit may be requested,
// it arms the retry instead. A pool without configured units counts as needing nothing, so it ends
// at the first check and leaves no retry behind.
void AdLoader::StartLoad(AdType pool, const std::string& tag) {
    log::Debug("[{}]开始加载广告池: {}", tag, AdTypeName(pool));
    if (!NeedCacheNext(pool)) {
        Notify("当前不需要再缓存广告， 本次请求终止[" + AdTypeName(pool) + "]");
        return;
    }
    List units = GetNextLoadItems(pool);
    if (units.empty()) {
        Notify("当前没有可以缓存的广告版位， 本次请求终止[" + AdTypeName(pool) + "]， 等1分钟之后进行重新尝试");
        RetryLater(pool, "startLoad > wait60 > no items");
        return;
    }
    if (LoadAdEvent) {
        for (const AdUnit& unit : units) LoadAdEvent(pool, unit);
    }
    PlatManager::CurrentPlat().LoadAd(pool, units);
    for (const AdUnit& unit : units) {
        auto& loading = State().loadings[pool];
        if (std::find(loading.begin(), loading.end(), unit) == loading.end()) loading.push_back(unit);
        // The timer's own id tells its time-out from a later request's; it is known before any callback runs,
        // since timers only queue their callbacks for the main thread.
        auto timer = std::make_shared<AdTimer>(0);
        *timer = GHandler::WaitForMillSeconds(kLoadTimeoutMilliseconds,
                                              [pool, unit, timer] { OnTimeout(pool, unit, *timer); });
        // Overwrites the entry of an earlier request for this unit, whose time-out then no longer
        // matches in OnTimeout.
        State().loadTimeoutTimers[unit->mAdUnitID] = *timer;
    }
}

AdUnit AdLoader::GetReadyAd(AdType pool) {
    auto& readys = State().readys;
    auto found = readys.find(pool);
    if (found == readys.end() || found->second.empty()) return nullptr;
    // Only looks: the unit stays in the list until RemoveReady is called for it.
    return found->second.front();
}

// Answers whether the pool still holds a ready unit, not whether this one was found.
bool AdLoader::RemoveReady(AdType pool, const AdUnit& unit) {
    auto& readys = State().readys;
    auto found = readys.find(pool);
    if (found == readys.end()) return false;
    Remove(readys, pool, unit);
    return !found->second.empty();
}

void AdLoader::AddReady(AdType pool, const AdUnit& unit) {
    // A unit with no plays left today may still answer a load; it is not offered.
    if (!AdCounters::IsPushItemHasPlayTimeToday(*unit)) return;
    auto& list = State().readys[pool];
    // A late success after a re-request answers twice; the unit is still one ready unit.
    if (std::find(list.begin(), list.end(), unit) != list.end()) return;
    list.push_back(unit);
    // Highest mAdUnitECPM first, so GetReadyAd finds it at the front; equal values keep their
    // order of arrival. Adding a 5 to 8, 5, 2 gives 8, 5, 5, 2 with the new one third.
    std::stable_sort(list.begin(), list.end(),
                     [](const AdUnit& a, const AdUnit& b) { return a->mAdUnitECPM > b->mAdUnitECPM; });
}

// Ends a request, whether by answer or time-out. Success wipes the failure count and the fail
// entry; failure raises the count and blocks the unit for a while. Adding to the ready list is
// left to OnLoadResult.
void AdLoader::LoadResult(bool result, AdType pool, const AdUnit& unit) {
    if (!unit) return;
    Remove(State().loadings, pool, unit);
    auto& fails = State().fails[pool];
    std::string key = FailKey(*unit);
    if (result) {
        State().loadFailTimes.erase(key);
        Notify(text::Format("{0}, 加载成功[{1}, {2}]， 清除失败次数", key, AdTypeName(pool),
                            AdTypeName(unit->mAdUnitType)));
        fails.erase(std::remove(fails.begin(), fails.end(), unit), fails.end());
        return;
    }
    int failures = ++State().loadFailTimes[key];
    Notify(text::Format("{0}, 加载失败[{1}, {2}]， 当前失败次数为: {3}", key, AdTypeName(pool),
                        AdTypeName(unit->mAdUnitType), failures));
    fails.push_back(unit);
    GHandler::WaitForMillSeconds(kFailListMilliseconds, [pool, unit] {
        // A success in the meantime has already taken the unit off the list.
        if (!IsInFailList(pool, unit)) return;
        Notify(text::Format("[{0}, {1}]失败30s, 被移除失败列表", AdTypeName(unit->mAdUnitType), unit->mAdUnitID));
        Remove(State().fails, pool, unit);
    });
}

bool AdLoader::IsInLoadings(AdType pool, const AdUnit& unit) {
    return Contains(State().loadings, pool, unit);
}

bool AdLoader::IsInFailList(AdType pool, const AdUnit& unit) {
    return Contains(State().fails, pool, unit);
}

bool AdLoader::IsInReadyList(AdType pool, const AdUnit& unit) {
    return Contains(State().readys, pool, unit);
}

int AdLoader::GetLoadFailTimes(const AdDetail& unit) {
    auto& times = State().loadFailTimes;
    auto found = times.find(FailKey(unit));
    return found == times.end() ? 0 : found->second;
}

const std::vector<AdUnit>& AdLoader::Readys(AdType pool) {
    return State().readys[pool];
}

int AdLoader::GetBatchSize(AdType pool) {
    return DataHelper::GetInt("batchSize_" + std::to_string(static_cast<int>(pool)), kDefaultBatchSize);
}

// True while another try is allowed: with a limit of 3, two failures still give true, and the
// third gives false until a success clears the count.
bool AdLoader::CheckIsFailTimeLimit(AdType pool, const AdUnit& unit) {
    int limit = unit->mAdPlat == "huaweiad"
                    ? kHuaweiRetryLimit
                    : DataHelper::GetInt("retryTimes_" + std::to_string(static_cast<int>(pool)), kDefaultRetryTimes);
    return GetLoadFailTimes(*unit) < limit;
}

// A unit qualifies when it has plays left today, sits in none of the three lists and is under its
// failure limit; banners skip the play check.
bool AdLoader::CheckCanLoad(AdType pool, const AdUnit& unit) {
    if (pool != AdType::Banner && !AdCounters::IsPushItemHasPlayTimeToday(*unit)) return false;
    if (IsInFailList(pool, unit) || IsInLoadings(pool, unit) || IsInReadyList(pool, unit)) return false;
    return CheckIsFailTimeLimit(pool, unit);
}

bool AdLoader::CheckCanLoadAd(AdType pool) {
    const List& items = Items(pool);
    return std::any_of(items.begin(), items.end(), [pool](const AdUnit& unit) { return CheckCanLoad(pool, unit); });
}

std::vector<AdUnit> AdLoader::GetNextLoadItems(AdType pool) {
    const List& items = Items(pool);
    if (items.empty()) return {};
    List next;
    // A negative stored size would turn into a huge size_t; clamped to 0 it selects nothing.
    size_t batch = static_cast<size_t>(std::max(0, GetBatchSize(pool)));
    // Pool order sets the priority: with a batch of 2 and units A, B, C, D where A is loading, B
    // and C are taken.
    for (const AdUnit& unit : items) {
        if (next.size() >= batch) break;
        if (CheckCanLoad(pool, unit)) next.push_back(unit);
    }
    if (next.empty()) {
        Notify(AdTypeName(pool) + " 广告池暂时没有可以缓存的广告");
    } else {
        Notify(AdTypeName(pool) + " 存在可请求广告 " + next.front()->mAdUnitID);
    }
    return next;
}

bool AdLoader::NeedCacheNext(AdType pool) {
    if (Items(pool).empty()) return false;
    // Requests under way count as stock, so waiting for answers does not start surplus loads: one
    // ready and two loading make n 3.
    size_t n = State().readys[pool].size() + State().loadings[pool].size();
    if (pool == AdType::OpenScreen || pool == AdType::Banner) return n == 0;
    return n < kStock;
}

void AdLoader::PrintStatus(AdType pool) {
    if (!AdLog::openLog) return;
    std::string name = AdTypeName(pool);
    AdLog::LogI("\n\n\n>>>>>>>>>> 广告池 " + name + " 的当前状态开始 <<<<<<<<<<");
    const List& items = Items(pool);
    if (items.empty()) {
        AdLog::LogI("广告池 " + name + "没有广告配置数据");
        return;
    }
    for (const AdUnit& unit : items) {
        std::string head = text::Format("[{0}, {1}, {2}]", unit->mAdPlat, unit->mAdUnitID, unit->mAdUnitECPM);
        if (IsInReadyList(pool, unit)) {
            AdLog::LogI(head + " 缓存成功");
        } else if (IsInLoadings(pool, unit)) {
            AdLog::LogI(head + " 缓存中");
        } else {
            // Also reached by units never requested, which print 0 failures.
            AdLog::LogI(text::Format("{0} 失败: {1}, 失败列表? {2}", head, GetLoadFailTimes(*unit),
                                     text::BoolText(IsInFailList(pool, unit))));
        }
    }
    if (State().readys[pool].empty()) AdLog::LogI("广告池" + name + "没有加载好的广告位");
    AdLog::LogI(">>>>>>>>>> 广告池 " + name + " 的当前状态结束 <<<<<<<<<<\n\n\n");
}

// Works in a fixed order: ready list, time-out, loading and fail lists, then the refill. An answer
// for a unit not found in the pool changes no list, but the refill check still runs.
void AdLoader::OnLoadResult(bool result, const EventData& data) {
    AdType pool = data.poolType;
    IPlat& plat = PlatManager::CurrentPlat();
    AdUnit unit = PushDataManager::FindAdDetail(pool, data.channel.value_or(""), data.unit.value_or(""));
    if (unit && result) {
        AddReady(pool, unit);
        std::string firstHit = WendAdsAPI::GetAdName(pool) + "_FirstHit";
        // The stored flag limits this to the first successful load per advert name; the value sent
        // is the unit's index in the pool.
        if (DataHelper::GetInt(firstHit, 0) == 0) {
            plat.SendFirebaseLog(firstHit, std::to_string(PushDataManager::FindAdDetailIndex(pool, unit)));
            DataHelper::SetInt(firstHit, 1);
        }
        if (pool == AdType::Banner) {
            BannerController::OnBannerLoaded();
        } else {
            plat.SendLTLog(unit->mAdPlat, pool, 0, "loaded", unit->mAdUnitID);
        }
    } else {
        plat.SendLTLog(data.channel.value_or(""), pool, 0, std::to_string(data.code) + "_" + data.message.value_or(""),
                       data.unit.value_or(""));
    }
    if (unit) {
        auto& timers = State().loadTimeoutTimers;
        if (auto timer = timers.find(unit->mAdUnitID); timer != timers.end()) {
            Notify(text::Format("[{0}, {1}, {2}], 加载结果{3} 取消加载超时等待", unit->mAdPlat,
                                AdTypeName(unit->mAdUnitType), unit->mAdUnitID, text::BoolText(result)));
            // Stop does not reach a time-out already queued for the handler; erasing the entry
            // makes OnTimeout ignore that one.
            GHandler::Stop(timer->second);
            timers.erase(timer);
        }
        // Must come before NeedCacheNext: after AddReady the unit can be in both lists, and if it
        // stayed in loadings it would be counted twice.
        LoadResult(result, pool, unit);
    }
    if (pool == AdType::OpenScreen) {
        Notify("开屏广告不尝试重新加载");
    } else if (NeedCacheNext(pool)) {
        if (CheckCanLoadAd(pool)) {
            StartLoad(pool, "startInit > loadCB > NeedCacheNext > CheckCanLoadAd");
        } else {
            Notify("当前没有可以加载的广告， 等1分钟之后进行重新尝试");
            if (data.channel.value_or("") == "huaweiad") {
                // With nothing to request, StartLoad ends in RetryLater as well, so both branches
                // share the pool's one pending retry.
                StartLoad(pool, "startInit > loadCB > huaweiad");
            } else {
                RetryLater(pool, "startInit > loadCB > wait60");
            }
        }
    } else {
        Notify(text::Format("广告池{0}, 不需要加载广告", AdTypeName(pool)));
    }
    PrintStatus(pool);
}

void AdLoader::OnClose(int, const EventData& data) {
    // A close starts a refill only when the pool is below its stock; OpenScreen is left out here
    // as in OnLoadResult.
    if (data.poolType != AdType::OpenScreen && NeedCacheNext(data.poolType)) {
        StartLoad(data.poolType, "startInit > CloseEvent NeedCacheNext");
    }
}

}  // namespace mortwake
