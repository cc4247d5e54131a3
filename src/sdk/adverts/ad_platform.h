#pragma once
// The advert module's one door to the native advert class.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/adverts/ad_types.h"

namespace mortwake {

class BridgeObject;

/// What the advert module asks of the native side. Errors raised there reach the caller.
class IPlat {
public:
    virtual ~IPlat() = default;
    virtual bool HasAdType(const std::string& platName, AdType type) = 0;
    virtual void ShowAd(int position, AdType type, const AdDetail& item) = 0;
    /// The configuration text arrives later, on the main thread.
    virtual void GetAdConfig(std::function<void(const std::string&)> callback) = 0;
    virtual std::string GetDefaultAdConfig() = 0;
    virtual void LoadAd(AdType poolType, const std::vector<AdUnit>& items) = 0;
    virtual int GetBannerHeight() = 0;
    virtual bool IsBannerShown() = 0;
    virtual void HideBanner() = 0;
    virtual void CloseFloatIcon() = 0;
    virtual void SetEventObjName(const std::string& name) = 0;
    virtual void SendLTLog(const std::string& plat, AdType type, int position, const std::string& message,
                           const std::string& unit) = 0;
    virtual void SendFirebaseLog(const std::string& category, const std::string& action) = 0;
    virtual void SendFacebookLog(const std::string& eventName, const std::string& data) = 0;
    virtual bool CheckIsVIP() = 0;
    virtual void Log(const std::string& message) = 0;

    /// The unit as the native side receives it, its "revert" object nested.
    static Json ToJson(AdType poolType, const AdDetail& detail);
};

/// The platform over the native advert class; without the class queries answer neutral values.
class PlatGP : public IPlat {
public:
    bool HasAdType(const std::string& platName, AdType type) override;
    void ShowAd(int position, AdType type, const AdDetail& item) override;
    void GetAdConfig(std::function<void(const std::string&)> callback) override;
    std::string GetDefaultAdConfig() override;
    void LoadAd(AdType poolType, const std::vector<AdUnit>& items) override;
    int GetBannerHeight() override;
    bool IsBannerShown() override;
    void HideBanner() override;
    void CloseFloatIcon() override;
    void SetEventObjName(const std::string& name) override;
    void SendLTLog(const std::string& plat, AdType type, int position, const std::string& message,
                   const std::string& unit) override;
    void SendFirebaseLog(const std::string& category, const std::string& action) override;
    void SendFacebookLog(const std::string& eventName, const std::string& data) override;
    bool CheckIsVIP() override;
    void Log(const std::string& message) override;

private:
    BridgeObject* Java();
    std::shared_ptr<BridgeObject> java_;
    bool looked_ = false;
};

/// The editor's platform: neutral answers, and a configuration request that never answers.
class PlatEmpty : public IPlat {
public:
    bool HasAdType(const std::string&, AdType) override { return false; }
    void ShowAd(int, AdType, const AdDetail&) override {}
    void GetAdConfig(std::function<void(const std::string&)>) override {}
    std::string GetDefaultAdConfig() override { return ""; }
    void LoadAd(AdType, const std::vector<AdUnit>&) override {}
    int GetBannerHeight() override { return 0; }
    bool IsBannerShown() override { return false; }
    void HideBanner() override {}
    void CloseFloatIcon() override {}
    void SetEventObjName(const std::string&) override {}
    void SendLTLog(const std::string&, AdType, int, const std::string&, const std::string&) override {}
    void SendFirebaseLog(const std::string&, const std::string&) override {}
    void SendFacebookLog(const std::string&, const std::string&) override {}
    bool CheckIsVIP() override { return false; }
    void Log(const std::string&) override {}
};

/// Hands out the one platform of the process, chosen on first use by the SDK's editor switch.
class PlatManager {
public:
    static constexpr bool isCN = false;
    static IPlat& CurrentPlat();
};

/// Remembers the standing banner request, so that a banner unit that loads later is shown without a new one.
class BannerController {
public:
    static inline bool isBannerShowRequest = false;
    static inline bool autoShowWhenLoaded = true;

    static void Request(int position, const std::string& bgColor, bool bottom, std::function<void(bool)> callback);
    static void OnBannerLoaded();
    static void CancelReplaceLogic();
    static void DoCheckReplace(const AdUnit& item);
};

}  // namespace mortwake
