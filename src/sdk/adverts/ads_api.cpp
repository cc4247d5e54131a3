/*
 * Decides whether an advert may be shown, hands the chosen unit to the current platform and later
 * passes its play result to the caller. The public calls answer for closed adverts and the editor,
 * then go through Decide, which runs the checks in order, picks a ready unit and parks the
 * callback under the unit's key. OnPlayResult finds the callback again through the same key.
 * Callbacks, pool states, positions and log times share one Rules object without a lock, so
 * everything must stay on one thread. InitSDK has to run first, as it loads the store and
 * registers the result handler.
 */
#include "sdk/adverts/ads_api.h"

#include <map>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "sdk/adverts/ad_config.h"
#include "sdk/adverts/ad_events.h"
#include "sdk/adverts/ad_handler.h"
#include "sdk/adverts/ad_loader.h"
#include "sdk/adverts/ad_log.h"
#include "sdk/adverts/ad_platform.h"
#include "sdk/adverts/ad_pools.h"
#include "sdk/adverts/ad_receivers.h"
#include "sdk/adverts/ad_store.h"
#include "sdk/publisher/sdk_platform.h"

namespace mortwake {
namespace {

using Callback = std::function<void(bool)>;

constexpr const char* kVipKey = "__ad_vip__";
constexpr const char* kFirstTimeKey = "firstEnterGameTime";

// State kept for the whole process. callMap is keyed by GetAdDetailKey, posMap by network and unit
// id alone, and the two remaining maps by pool.
struct Rules {
    std::map<std::string, Callback> callMap;
    std::map<AdType, bool> playStatusMap;
    std::map<AdType, int64_t> playResultLogMap;
    std::map<std::string, int> posMap;
    std::string lastSendAction;
};

Rules& TheRules() {
    static Rules rules;
    return rules;
}

int64_t WholeSecondsSinceStart() {
    return static_cast<int64_t>(Time::RealNow());
}

void Answer(Callback& callback, bool result) {
    // Emptied before it is called, so a second Answer on the same variable does nothing and a
    // callback that starts another show cannot be called twice.
    if (callback) std::exchange(callback, nullptr)(result);
}

struct Request {
    AdStatus status = AdStatus::ERROR;
    std::string outcome;
    std::string network;
    std::string unitKey;  ///< set once the callback waits in callMap
};

// Steps shared by both show requests, up to handing the unit over. `place` writes the request's own fields into
// the unit. The callback is answered here on every refusal and on an error.
Request Decide(int position, AdType pool, Callback& callback, const std::function<void(AdDetail&)>& place) {
    Request request;
    Rules& rules = TheRules();
    try {
        if (!PushDataManager::HasData()) {
            Answer(callback, false);
            request.outcome = "no_data";
            request.status = AdStatus::NO_CONFIG;
            return request;
        }
        // A pool not seen before is created as false by the lookup, so its first request passes.
        if (rules.playStatusMap[pool]) {
            Answer(callback, false);
            request.outcome = "playing";
            request.status = AdStatus::PLAYING;
            return request;
        }
        // Settings are looked up for every pool, so a configured limit also binds videos and
        // banners. Missing settings refuse only interstitials, further down.
        std::optional<AdCoverParam> param = PushDataManager::FindConvertParam(position);
        int played = AdCounters::GetAdPlayedTimesToDayAtPosition(position);
        // The limit itself still passes: with a limit of 3, requests after 0 to 3 plays go on and
        // the one after 4 plays is refused.
        if (param && played > param->maxPlayTimeOneDay) {
            AdLog::LogEFormat("位置{0} 今日播放次数已超过上限{1} / {2}， 不播放广告", position, played,
                              param->maxPlayTimeOneDay);
            Answer(callback, false);
            request.outcome = "limit";
            request.status = AdStatus::PALY_TIMES_LIMIT;
            return request;
        }
        // Interstitials alone face the VIP, settings and chance checks. The settings must be
        // proven present before the draw reads them.
        if (pool == AdType::AD) {
            if (WendAdsAPI::VIP()) {
                Answer(callback, false);
                request.outcome = "vip";
                request.status = AdStatus::VIP;
                return request;
            }
            if (!param) {
                AdLog::LogEFormat("位置{0} 没有配置高级选项， 不播放插屏", position);
                Answer(callback, false);
                request.outcome = "no_advance";
                request.status = AdStatus::NO_ADVANCE;
                return request;
            }
            Random random(static_cast<uint64_t>(SdkPlatform::UniqueTicks()));
            int draw = random.Range(1, 101);
            // With a rate of 30, a draw of 30 passes and 31 is refused.
            if (draw > param->mPushRate) {
                AdLog::LogEFormat("位置{0} 今日已播放{1} / {2}次， 概率控制不播放插屏{3} -> {4}", position, played,
                                  param->maxPlayTimeOneDay, draw, param->mPushRate);
                Answer(callback, false);
                request.outcome = "no_rate";
                request.status = AdStatus::RATE_SKIP;
                return request;
            }
            AdLog::LogEFormat("位置{0} 今日已播放{1} / {2}次， 概率通过{3} -> {4}, 播放插屏", position, played,
                              param->maxPlayTimeOneDay, draw, param->mPushRate);
        }
        AdUnit unit = AdLoader::GetReadyAd(pool);
        if (!unit) {
            Answer(callback, false);
            request.outcome = "no_ready";
            AdLog::LogI("no ready");
            request.status = AdStatus::NO_READY;
            return request;
        }
        // Set before the callback is parked, because the error path uses it to find that callback
        // again.
        request.unitKey = AdInternalHelper::GetAdDetailKey(*unit);
        // The unit stays ready until its result: a caller it displaces hears false rather than nothing.
        if (auto waiting = rules.callMap.find(request.unitKey); waiting != rules.callMap.end()) {
            Callback displaced = std::move(waiting->second);
            rules.callMap.erase(waiting);
            Answer(displaced, false);
        }
        // Parked before ShowAd, so that a result arriving during the call finds it. The local
        // callback is empty from here on, and the final Answer of the error path then does
        // nothing.
        rules.callMap[request.unitKey] = std::exchange(callback, nullptr);
        // Joined without the kind, unlike the callMap key. GetPos must build the same text.
        rules.posMap[unit->mAdPlat + "_" + unit->mAdUnitID] = position;
        // Writes into the shared unit object, so it has to come before the banner logic and the
        // platform read the unit.
        place(*unit);
        if (pool == AdType::Banner) BannerController::DoCheckReplace(unit);
        PlatManager::CurrentPlat().ShowAd(position, pool, *unit);
        if (PlatManager::isCN && pool != AdType::Banner) AdLoader::RemoveReady(pool, unit);
        request.outcome = "play";
        request.network = unit->mAdPlat;
        // Marked only after ShowAd returned, so an exception there leaves the pool free. The timer
        // frees the pool after 3 s whether or not a play result has come.
        rules.playStatusMap[pool] = true;
        GHandler::WaitForMillSeconds(AdInternalHelper::kPlayingMilliseconds,
                                     [pool] { TheRules().playStatusMap[pool] = false; });
        // The same status as the refusal for a busy pool; only the outcome tells them apart,
        // "play" here and "playing" there.
        request.status = AdStatus::PLAYING;
    } catch (const std::exception& error) {
        log::Error("advert show: {}", error.what());
        request.outcome = "error";
        request.status = AdStatus::ERROR;
        // An error must still answer the caller, or the music stays paused and the page waits for ever.
        if (!request.unitKey.empty()) {
            // The entry may already be gone if the result came before the exception. The lookup
            // then finds nothing and the caller is not answered twice.
            if (auto waiting = rules.callMap.find(request.unitKey); waiting != rules.callMap.end()) {
                Callback pending = std::move(waiting->second);
                rules.callMap.erase(waiting);
                Answer(pending, false);
            }
        }
        Answer(callback, false);
    }
    return request;
}

void SendRequestLogs(const std::string& name, const std::string& outcome) {
    IPlat& plat = PlatManager::CurrentPlat();
    plat.SendFacebookLog(name + "Request", outcome);
    plat.SendFirebaseLog(name + "Request", outcome);
}

}  // namespace

void WendAdsAPI::InitSDK() {
    log::Debug("Init Ads Module");
    // Loaded even with adverts closed, so the store is filled in either case.
    DataHelper::Load();
    if (closeAds) return;
    // Runs at each start with adverts open and overwrites the earlier day.
    SetFirstInitTime(Clock::Now());
    AdHandler::Instance();
    AdInternalHelper::Init();
    ADChargeCallback::NewInstance();
}

AdStatus WendAdsAPI::ShowAd(int position, std::function<void(bool)> callback) {
    if (closeAds) return AdStatus::ERROR;
    if (SdkPlatform::InEditor()) {
        if (callback) callback(true);
        return AdStatus::READY;
    }
    // The sign of the position picks the pool: -3 asks for a video, while 0 and 5 ask for an
    // interstitial with its extra checks.
    return AdInternalHelper::ShowAd(position, position < 0 ? AdType::Video : AdType::AD, false, "",
                                    std::move(callback));
}

AdStatus WendAdsAPI::ShowBanner(int position, const std::string& bgColor, bool bottom,
                                std::function<void(bool)> callback) {
    if (closeAds) return AdStatus::ERROR;
    AdLog::LogI(std::string("ShowBanner: ") + text::BoolText(bottom) + ", " + bgColor);
    // Gets the callback before the next line moves it away; swapping the two would hand over an
    // emptied one.
    BannerController::Request(position, bgColor, bottom, callback);
    return AdInternalHelper::ShowAd(position, AdType::Banner, bottom, bgColor, std::move(callback));
}

AdStatus WendAdsAPI::ShowFloatIcon(int position, const std::string& offsetX, const std::string& offsetY,
                                   std::function<void(bool)> callback) {
    if (closeAds) return AdStatus::ERROR;
    AdLog::LogI("ShowFloatIcon: " + offsetX + ", " + offsetY);
    return AdInternalHelper::ShowFloatIcon(position, AdType::FloatIcon, offsetX, offsetY, std::move(callback));
}

int WendAdsAPI::GetBannerHeight() {
    return closeAds ? 0 : PlatManager::CurrentPlat().GetBannerHeight();
}

void WendAdsAPI::HideBanner() {
    if (closeAds) return;
    BannerController::CancelReplaceLogic();
    PlatManager::CurrentPlat().HideBanner();
}

bool WendAdsAPI::HasBannerShow() {
    return !closeAds && PlatManager::CurrentPlat().IsBannerShown();
}

void WendAdsAPI::CloseFloatIcon() {
    if (!closeAds) PlatManager::CurrentPlat().CloseFloatIcon();
}

bool WendAdsAPI::HasReadyAd(int position, AdType poolType) {
    if (closeAds) return false;
    if (SdkPlatform::InEditor()) return true;
    // Leaves out the VIP check, the busy pool and the chance draw, so true does not promise that
    // ShowAd will play.
    return AdInternalHelper::GetNextPlayAd(position, poolType) != nullptr;
}

bool WendAdsAPI::CanPlayToday(int pos, AdType type) {
    if (closeAds) return false;
    if (SdkPlatform::InEditor()) return true;
    return PushDataManager::CheckCanPlayToday(pos, type);
}

// Lists the positions of a kind with positive numbers negated: "1,-2,3" gives -1, -2 and -3. A
// piece that is no whole number becomes 0.
std::string WendAdsAPI::GetDisplayPosInfo(AdType type) {
    if (closeAds) return "";
    Json list = Json::MakeArray();
    std::string text = PushDataManager::GetPosStr(type);
    for (const std::string& piece : text::Split(text, ",")) {
        int number = text::ParseInt(piece).value_or(0);
        list.Append(number > 0 ? -number : number);
    }
    return list.Dump();
}

bool WendAdsAPI::CheckCanShowEnter(AdType type, int pos) {
    if (closeAds) return false;
    if (SdkPlatform::InEditor()) return true;
    if (!CanPlayToday(pos, type)) return false;
    std::string text = PushDataManager::GetPosStr(type);
    // An empty setting means no restriction, the same as "all". In a list the sign counts, so "5"
    // admits 5 but not -5.
    if (text.empty() || text == "all") return true;
    if (text == "none") return false;
    for (const std::string& piece : text::Split(text, ",")) {
        if (text::ParseInt(piece).value_or(0) == pos) return true;
    }
    return false;
}

void WendAdsAPI::SetVIP(bool vip) {
    if (Preferences* preferences = Preferences::Current()) {
        preferences->SetInt(kVipKey, vip ? 1 : 0);
        preferences->Save();
    }
}

bool WendAdsAPI::VIP() {
    Preferences* preferences = Preferences::Current();
    // Without preferences nobody is VIP.
    return preferences && preferences->GetInt(kVipKey, 0) == 1;
}

DateTime WendAdsAPI::FirstInitTime() {
    Preferences* preferences = Preferences::Current();
    std::string stored = preferences ? preferences->GetText(kFirstTimeKey) : "";
    return DateTime::Parse(stored).value_or(Clock::Now());
}

// Keeps the date only, so the time of day is lost when FirstInitTime reads it back.
void WendAdsAPI::SetFirstInitTime(const DateTime& time) {
    if (Preferences* preferences = Preferences::Current())
        preferences->SetText(kFirstTimeKey, time.Format("yyyy-MM-dd"));
}

// Report names, which differ from AdTypeName: AD is "ScreenAd" here. FloatIcon has no case, so its
// requests are logged as "unkownRequest".
std::string WendAdsAPI::GetAdName(AdType type) {
    switch (type) {
        case AdType::AD: return "ScreenAd";
        case AdType::Video: return "Video";
        case AdType::Banner: return "Banner";
        case AdType::ScreenVideo: return "ScreenVideo";
        case AdType::NativeModel: return "NativeModel";
        case AdType::NatveRendering: return "NativeRender";
        case AdType::OpenScreen: return "OpenAd";
        default: return "unkown";
    }
}

void AdInternalHelper::Init() {
    // Registered before the editor check, so play results reach their callbacks in the editor too.
    LoadEvents::PlayResultEvent().Add(
        [](bool result, int position, const EventData& data) { OnPlayResult(result, position, data); });
    if (SdkPlatform::InEditor()) return;
    // The receiver must exist before its name is given to the platform, which addresses its events
    // to that name.
    SceneObject& receiver = World::Current().CreateObject(LoadEvents::kObjectName);
    receiver.AddComponent<LoadEvents>();
    PlatManager::CurrentPlat().SetEventObjName(receiver.Name());
    AdConfig::LoadADConfig();
    // Runs once per stored flag: the platform's VIP state replaces the saved one, and later starts
    // leave the saved state alone.
    if (DataHelper::GetInt("__vip__fix__", 0) == 0) {
        WendAdsAPI::SetVIP(PlatManager::CurrentPlat().CheckIsVIP());
        DataHelper::SetInt("__vip__fix__", 1);
    }
}

AdStatus AdInternalHelper::ShowAd(int position, AdType pool, bool bottom, const std::string& bgColor,
                                  std::function<void(bool)> callback) {
    // The lambda holds references to the arguments, which is sound because Decide calls it before
    // returning and does not keep it.
    Request request = Decide(position, pool, callback, [&](AdDetail& unit) {
        unit.bottom = bottom;
        unit.bgColor = bgColor;
    });
    Rules& rules = TheRules();
    std::string name = WendAdsAPI::GetAdName(pool);
    SendRequestLogs(name, request.outcome);
    // Requests without data or without settings are kept out of this log and leave lastSendAction
    // as it was.
    bool reaches = request.outcome != "no_data" && request.outcome != "no_advance";
    int64_t now = WholeSecondsSinceStart();
    if (reaches && (rules.lastSendAction == "playing" || rules.lastSendAction == "no_ready")) {
        // After a sent "playing" or "no_ready", the next outcome goes out only if the pool's
        // previous request is at least two whole seconds old: from second 10, a request at 11 is
        // held back and one at 12 is sent.
        reaches = now - rules.playResultLogMap[pool] > 1;
    }
    // Updated for withheld requests too, so a caller that keeps asking every second stays silent
    // in the log.
    rules.playResultLogMap[pool] = now;
    if (reaches) {
        rules.lastSendAction = request.outcome;
        PlatManager::CurrentPlat().SendLTLog(request.network, pool, position, name + "Request", request.outcome);
    }
    return request.status;
}

AdStatus AdInternalHelper::ShowFloatIcon(int position, AdType pool, const std::string& offsetX,
                                         const std::string& offsetY, std::function<void(bool)> callback) {
    Request request = Decide(position, pool, callback, [&](AdDetail& unit) {
        unit.offsetX = offsetX;
        unit.offsetY = offsetY;
    });
    std::string name = WendAdsAPI::GetAdName(pool);
    SendRequestLogs(name, request.outcome);
    // Sent without the throttle of ShowAd and with position 0 in place of the real one.
    PlatManager::CurrentPlat().SendLTLog(request.network, pool, 0, name + "Request", request.outcome);
    return request.status;
}

// Applies the settings and limit checks of Decide to interstitials without drawing a chance. Other
// pools go straight to the loader, with no limit check here.
AdUnit AdInternalHelper::GetNextPlayAd(int position, AdType pool) {
    if (pool == AdType::AD) {
        std::optional<AdCoverParam> param = PushDataManager::FindConvertParam(position);
        if (!param) {
            AdLog::LogEFormat("位置{0} 没有配置高级选项， 不播放插屏", position);
            return nullptr;
        }
        int played = AdCounters::GetAdPlayedTimesToDayAtPosition(position);
        if (played > param->maxPlayTimeOneDay) {
            AdLog::LogEFormat("位置{0} 今日播放次数已超过上限{1} / {2}， 不播放插屏", position, played,
                              param->maxPlayTimeOneDay);
            return nullptr;
        }
    }
    return AdLoader::GetReadyAd(pool);
}

// The position of the unit's latest show since the start; 0 when it has not been shown.
int AdInternalHelper::GetPos(const std::string& plat, const std::string& unit) {
    auto& map = TheRules().posMap;
    auto found = map.find(plat + "_" + unit);
    return found == map.end() ? 0 : found->second;
}

// Gives texts such as "net_Video_123". Parking and result lookup both depend on this form.
std::string AdInternalHelper::GetAdDetailKey(const AdDetail& unit) {
    return unit.mAdPlat + "_" + AdTypeName(unit.mAdUnitType) + "_" + unit.mAdUnitID;
}

void AdInternalHelper::OnPlayResult(bool result, int, const EventData& data) {
    // The result names its unit by pool, network and id. An unknown unit, or one without a waiting
    // callback, is ignored.
    AdUnit unit = PushDataManager::FindAdDetail(data.poolType, data.channel.value_or(""), data.unit.value_or(""));
    if (!unit) return;
    auto& map = TheRules().callMap;
    auto found = map.find(GetAdDetailKey(*unit));
    if (found == map.end() || !found->second) return;
    // Out of the map first: a show started inside the callback must keep its own.
    Callback callback = std::move(found->second);
    map.erase(found);
    callback(result);
}

size_t AdInternalHelper::WaitingCallbacks() {
    return TheRules().callMap.size();
}

}  // namespace mortwake
