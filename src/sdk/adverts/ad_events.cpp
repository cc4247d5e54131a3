/*
 * Turns the native side's JSON reports into EventData values, raises them to subscribers and does
 * the bookkeeping that follows a play. The receiving methods share one path: check for
 * subscribers, parse, look up the position where the event carries one, invoke. A report that
 * arrives before anyone has subscribed is dropped, not stored. OnPlayResult and OnShow sit at the
 * other end of these events, and a successful play goes on to the first-day video counters kept in
 * DataHelper.
 */
#include "sdk/adverts/ad_events.h"

#include <algorithm>
#include <cctype>

#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/adverts/ad_json.h"
#include "sdk/adverts/ad_loader.h"
#include "sdk/adverts/ad_platform.h"
#include "sdk/adverts/ad_pools.h"
#include "sdk/adverts/ad_store.h"
#include "sdk/adverts/ads_api.h"

namespace mortwake {

DESCRIBE(LoadEvents, Component, FIELDS(),
         METHODS(onLoadSuccess, onLoadFail, onStartShow, onClose, onPlaySuccess, onPlayFail));

namespace {

constexpr double kSecondsPerDay = 86'400;

// Reports carry no position, so it is looked up from channel and unit; a missing one is passed as
// empty text.
int PositionOf(const EventData& data) {
    return AdInternalHelper::GetPos(data.channel.value_or(""), data.unit.value_or(""));
}

}  // namespace

// Built on the first call and shared by the whole program, so subscribers can register before a
// LoadEvents component exists.
AdEvent<bool, const EventData&>& LoadEvents::LoadResultEvent() {
    static AdEvent<bool, const EventData&> event;
    return event;
}

AdEvent<int, const EventData&>& LoadEvents::ShowEvent() {
    static AdEvent<int, const EventData&> event;
    return event;
}

AdEvent<int, const EventData&>& LoadEvents::CloseEvent() {
    static AdEvent<int, const EventData&> event;
    return event;
}

AdEvent<bool, int, const EventData&>& LoadEvents::PlayResultEvent() {
    static AdEvent<bool, int, const EventData&> event;
    return event;
}

// Takes the unit's identity from "revert" and the outcome from the top level:
// {"revert":{"channel":"x","unit":"u1"},"code":"7"} gives channel x, unit u1 and code 7, since
// OptInt also reads numbers written as text. Without "revert", channel and unit stay unset and
// both types stay AD; with it, a missing name becomes empty text instead.
EventData LoadEvents::Parse(const std::string& data) {
    EventData event;
    std::optional<Json> json = data.empty() ? std::nullopt : Json::Parse(data);
    if (!json || !json->IsObject()) return event;
    if (const Json* revert = AdJson::OptJson(*json, "revert")) {
        event.channel = AdJson::OptString(*revert, "channel", "");
        event.unit = AdJson::OptString(*revert, "unit", "");
        event.type = AdTypeFromNumber(AdJson::OptInt(*revert, "unitType", -1));
        event.poolType = AdTypeFromNumber(AdJson::OptInt(*revert, "pool", -1));
    }
    event.code = AdJson::OptInt(*json, "code", 0);
    event.message = AdJson::OptString(*json, "msg", "");
    return event;
}

void LoadEvents::OnWake() {
    // Reports can arrive after a scene change, so the receiver must outlive the scene it was made
    // in.
    GetWorld().KeepAcrossLoads(Owner());
}

void LoadEvents::onLoadSuccess(std::string data) {
    if (!LoadResultEvent().Empty()) LoadResultEvent().Invoke(true, Parse(data));
}

void LoadEvents::onLoadFail(std::string data) {
    if (!LoadResultEvent().Empty()) LoadResultEvent().Invoke(false, Parse(data));
}

void LoadEvents::onStartShow(std::string data) {
    if (ShowEvent().Empty()) return;
    EventData event = Parse(data);
    ShowEvent().Invoke(PositionOf(event), event);
}

void LoadEvents::onClose(std::string data) {
    if (CloseEvent().Empty()) return;
    EventData event = Parse(data);
    CloseEvent().Invoke(PositionOf(event), event);
}

void LoadEvents::onPlaySuccess(std::string data) {
    if (PlayResultEvent().Empty()) return;
    EventData event = Parse(data);
    PlayResultEvent().Invoke(true, PositionOf(event), event);
}

void LoadEvents::onPlayFail(std::string data) {
    if (PlayResultEvent().Empty()) return;
    EventData event = Parse(data);
    PlayResultEvent().Invoke(false, PositionOf(event), event);
}

void LoadEvents::OnPlayResult(bool result, int position, const EventData& data) {
    IPlat& plat = PlatManager::CurrentPlat();
    AdType pool = data.poolType;
    std::string name = WendAdsAPI::GetAdName(pool);
    std::string channel = data.channel.value_or("");
    AdUnit unit = PushDataManager::FindAdDetail(pool, channel, data.unit.value_or(""));
    // A success reported for a unit that is not found in its pool is logged as PlayFail and counts
    // nothing.
    bool success = unit && result;
    std::string outcome = success ? "PlaySuccess" : "PlayFail";
    plat.SendFirebaseLog(name + outcome, channel);
    plat.SendFirebaseLog(name + outcome + "_" + channel, "");
    plat.SendFacebookLog(name + outcome, channel);
    // A success is logged as "1", a failure as code and message: code 3 with "timeout" becomes
    // "3_timeout".
    plat.SendLTLog(channel, pool, position, success ? "1" : std::to_string(data.code) + "_" + data.message.value_or(""),
                   data.unit.value_or(""));
    if (success) VideoEvents::CheckIsVideoLiker(data.channel, pool);
    if (unit) {
        if (result) {
            AdCounters::AddAdPlayedTimesToDayAtPosition(position);
            AdCounters::AddPushItemAlreadyPlayTimesToday(*unit);
        }
        // The unit leaves the ready list after a failed play too, so GetReadyAd does not hand it
        // out again before a new load.
        if (pool != AdType::Banner && !PlatManager::isCN) AdLoader::RemoveReady(pool, unit);
    }
    AdLoader::PrintStatus(pool);
}

void LoadEvents::OnShow(int position, const EventData& data) {
    PlatManager::CurrentPlat().SendLTLog(data.channel.value_or(""), data.poolType, position,
                                         WendAdsAPI::GetAdName(data.poolType), data.unit.value_or(""));
}

bool VideoEvents::IsFirstDay() {
    DateTime first = WendAdsAPI::FirstInitTime().Date();
    // Measured from the date part of FirstInitTime, so a time of 22:00 there leaves about two
    // hours of counting.
    return Clock::Now().TotalSecondsSince(first) <= kSecondsPerDay;
}

void VideoEvents::CheckIsVideoLiker(const std::optional<std::string>& channel, AdType type) {
    if (type != AdType::Video || !channel) return;
    try {
        if (!IsFirstDay()) return;
        std::string lower = *channel;
        // std::tolower is undefined for negative char values, hence the unsigned char parameter.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == "facebook") {
            int fb = DataHelper::GetInt("fb_video_success_times__", 0) + 1;
            DataHelper::SetInt("fb_video_success_times__", fb);
            for (int threshold : {3, 5, 7}) SendFBVideoFirstEvent(fb, threshold);
        }
        // A Facebook video counts here as well as in its own counter above.
        int count = DataHelper::GetInt("video_success_times__", 0) + 1;
        DataHelper::SetInt("video_success_times__", count);
        // True from the third video on; the stored flag keeps VideoLike to one sending.
        if (count > 2 && DataHelper::GetInt("__VideoLike__Send__", 0) != 1) {
            DataHelper::SetInt("__VideoLike__Send__", 1);
            PlatManager::CurrentPlat().SendFirebaseLog("VideoLike", "");
            PlatManager::CurrentPlat().SendFacebookLog("VideoLike", "");
        }
        for (int threshold : {7, 10, 13}) SendVideoFirstEvent(count, threshold);
    } catch (const std::exception&) {
        // analytics never disturb a play
    }
}

namespace {

void SendOnce(const std::string& name, int times, int threshold) {
    // The count may already be past the threshold: with threshold 7, count 7 sends and sets the
    // flag, and count 8 finds it set and returns.
    if (times < threshold || DataHelper::GetInt(name, 0) == 1) return;
    // Stored before sending, so a sender that throws cannot lead to a second sending.
    DataHelper::SetInt(name, 1);
    PlatManager::CurrentPlat().SendFirebaseLog(name, "");
    PlatManager::CurrentPlat().SendFacebookLog(name, "");
}

}  // namespace

void VideoEvents::SendVideoFirstEvent(int times, int threshold) {
    SendOnce("VideoFirstDayCount_" + std::to_string(threshold), times, threshold);
}

void VideoEvents::SendFBVideoFirstEvent(int times, int threshold) {
    SendOnce("VideoFirstDayFBCount_" + std::to_string(threshold), times, threshold);
}

}  // namespace mortwake
