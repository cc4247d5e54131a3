#pragma once
// The advert module's public face and its play rules.

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/adverts/ad_types.h"

namespace mortwake {

struct EventData;

/// The advert module as the promotion service sees it: show requests answer an AdStatus at once; the callback
/// hears false at once on a refusal, or later the play result. Main thread only.
class WendAdsAPI {
public:
    static inline bool closeAds = false;

    static void InitSDK();
    static AdStatus ShowAd(int position, std::function<void(bool)> callback);
    static AdStatus ShowBanner(int position, const std::string& bgColor, bool bottom,
                               std::function<void(bool)> callback);
    static AdStatus ShowFloatIcon(int position, const std::string& offsetX, const std::string& offsetY,
                                  std::function<void(bool)> callback);
    static int GetBannerHeight();
    static void HideBanner();
    static bool HasBannerShow();
    static void CloseFloatIcon();
    static bool HasReadyAd(int position, AdType poolType);
    static bool CanPlayToday(int pos, AdType type);
    static std::string GetDisplayPosInfo(AdType type);
    static bool CheckCanShowEnter(AdType type, int pos);
    static void SetVIP(bool vip);
    static bool VIP();
    /// The day of the latest start; now when unset or unreadable.
    static DateTime FirstInitTime();
    static void SetFirstInitTime(const DateTime& time);
    static void ShowChargeVideo() {}
    /// "ScreenAd", "Video"...; "unkown" for kinds without a report name.
    static std::string GetAdName(AdType type);
};

/// The play rules behind WendAdsAPI: the order of checks of a show request, the callbacks waiting for play
/// results, and the request logs.
class AdInternalHelper {
public:
    static constexpr int64_t kPlayingMilliseconds = 3'000;

    static void Init();
    static AdStatus ShowAd(int position, AdType poolType, bool bottom, const std::string& bgColor,
                           std::function<void(bool)> callback);
    static AdStatus ShowFloatIcon(int position, AdType poolType, const std::string& offsetX, const std::string& offsetY,
                                  std::function<void(bool)> callback);
    static AdUnit GetNextPlayAd(int position, AdType poolType);
    static int GetPos(const std::string& plat, const std::string& unit);
    static std::string GetAdDetailKey(const AdDetail& unit);
    static void OnPlayResult(bool result, int position, const EventData& data);
    static size_t WaitingCallbacks();
};

}  // namespace mortwake
