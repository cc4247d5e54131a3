/*
 * Turns the advert module's requests into static calls on the native advert class, with units
 * passed as JSON text and answers read back as plain values. PlatManager picks the implementation,
 * PlatGP looks the class up once and makes the calls, and a configuration request is answered
 * through a receiver object found by name. BannerController keeps one standing request for the
 * process: Request fills it, and OnBannerLoaded replays it through WendAdsAPI until
 * CancelReplaceLogic clears the flag.
 */
#include "sdk/adverts/ad_platform.h"

#include "engine/platform/bridge.h"
#include "sdk/adverts/ad_receivers.h"
#include "sdk/adverts/ads_api.h"
#include "sdk/publisher/sdk_platform.h"

namespace mortwake {
namespace {

struct BannerRequest {
    int position = 0;
    std::string bgColor;
    bool bottom = false;
    std::function<void(bool)> callback;
    AdUnit current;
};

BannerRequest& Banner() {
    static BannerRequest request;
    return request;
}

int AdNumber(AdType type) {
    return static_cast<int>(type);
}

}  // namespace

// The "type" sent is the unit's own type, which need not be the pool's; the pool type only goes
// into "revert".
Json IPlat::ToJson(AdType poolType, const AdDetail& detail) {
    Json unit = Json::MakeObject();
    unit.Set("channel", detail.mAdPlat);
    unit.Set("type", AdNumber(detail.mAdUnitType));
    unit.Set("appId", detail.mAdAppID);
    unit.Set("appKey", detail.mAdAppKey);
    unit.Set("unit", detail.mAdUnitID);
    unit.Set("bottom", detail.bottom);
    // The key is present even without a colour, as an explicit null.
    unit.Set("bgColor", detail.bgColor ? Json(*detail.bgColor) : Json(nullptr));
    // Offsets travel as a pair: a unit with only offsetX set sends neither.
    if (detail.offsetX && detail.offsetY) {
        unit.Set("offsetX", *detail.offsetX);
        unit.Set("offsetY", *detail.offsetY);
    }
    unit.Set("revert", detail.ToJson(poolType));
    return unit;
}

// Null when the class can't be found, so every caller tests the result before using it.
BridgeObject* PlatGP::Java() {
    if (!looked_) {
        // Set before the lookup, so a failed search isn't repeated on each call; a class missing
        // the first time counts as missing for the life of this object.
        looked_ = true;
        java_ = Bridge::FindClass(SdkPlatform::kAdvertClass);
    }
    return java_.get();
}

bool PlatGP::HasAdType(const std::string& platName, AdType type) {
    BridgeObject* java = Java();
    return java && Bridge::AsBool(Bridge::CallStatic(*java, "hasAdType", platName, AdNumber(type)));
}

void PlatGP::ShowAd(int position, AdType type, const AdDetail& item) {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "ShowAd", position, ToJson(type, item).Dump());
}

// Without the native class the callback is dropped and never runs, so a caller can't count on an
// answer.
void PlatGP::GetAdConfig(std::function<void(const std::string&)> callback) {
    BridgeObject* java = Java();
    if (!java) return;
    ADStringCallback& receiver = ADStringCallback::NewInstance("getADConfig", std::move(callback));
    // Only the object's name and the method's name cross the bridge, so the receiver's object must
    // keep its name until the answer comes.
    Bridge::CallStatic(*java, "getAdConfig", receiver.Owner().Name(), std::string("OnResult"));
}

std::string PlatGP::GetDefaultAdConfig() {
    BridgeObject* java = Java();
    return java ? Bridge::AsString(Bridge::CallStatic(*java, "getDefaultAdConfig")) : "";
}

// The batch goes over as one JSON array in the order given. Each item is dereferenced, so none may
// be null.
void PlatGP::LoadAd(AdType poolType, const std::vector<AdUnit>& items) {
    BridgeObject* java = Java();
    if (!java) return;
    Json list = Json::MakeArray();
    for (const AdUnit& item : items) list.Append(ToJson(poolType, *item));
    Bridge::CallStatic(*java, "LoadAd", AdNumber(poolType), list.Dump());
}

int PlatGP::GetBannerHeight() {
    BridgeObject* java = Java();
    return java ? Bridge::AsInt(Bridge::CallStatic(*java, "getBannerHeight")) : 0;
}

bool PlatGP::IsBannerShown() {
    BridgeObject* java = Java();
    return java && Bridge::AsBool(Bridge::CallStatic(*java, "isBannerShown"));
}

void PlatGP::HideBanner() {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "hideBanner");
}

void PlatGP::CloseFloatIcon() {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "CloseFloatIcon");
}

void PlatGP::SetEventObjName(const std::string& name) {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "setEventObjName", name);
}

void PlatGP::SendLTLog(const std::string& plat, AdType type, int position, const std::string& message,
                       const std::string& unit) {
    if (BridgeObject* java = Java())
        Bridge::CallStatic(*java, "sendLTLog", plat, AdNumber(type), position, message, unit);
}

void PlatGP::SendFirebaseLog(const std::string& category, const std::string& action) {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "sendFirebaseLog", category, action);
}

void PlatGP::SendFacebookLog(const std::string& eventName, const std::string& data) {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "sendFacebookLog", eventName, data);
}

bool PlatGP::CheckIsVIP() {
    BridgeObject* java = Java();
    return java && Bridge::AsBool(Bridge::CallStatic(*java, "checkIsVIP"));
}

void PlatGP::Log(const std::string& message) {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "log", message);
}

// The editor switch is read on the first call only; changing it later doesn't swap the platform.
IPlat& PlatManager::CurrentPlat() {
    static std::unique_ptr<IPlat> impl;
    if (!impl) {
        if (SdkPlatform::InEditor()) {
            impl = std::make_unique<PlatEmpty>();
        } else {
            impl = std::make_unique<PlatGP>();
        }
    }
    return *impl;
}

// A new request replaces the standing one, callback included. Nothing is shown here; the stored
// values wait for OnBannerLoaded.
void BannerController::Request(int position, const std::string& bgColor, bool bottom,
                               std::function<void(bool)> callback) {
    BannerRequest& banner = Banner();
    banner.position = position;
    banner.bgColor = bgColor;
    banner.bottom = bottom;
    banner.callback = std::move(callback);
    isBannerShowRequest = true;
}

void BannerController::OnBannerLoaded() {
    if (!isBannerShowRequest || !autoShowWhenLoaded) return;
    // Works on a copy, so a Request made while the banner is being shown can't change the values
    // in use.
    BannerRequest banner = Banner();
    WendAdsAPI::ShowBanner(banner.position, banner.bgColor, banner.bottom, banner.callback);
}

// Only the flag is dropped: the stored values stay, but OnBannerLoaded ignores them until the next
// Request.
void BannerController::CancelReplaceLogic() {
    isBannerShowRequest = false;
}

void BannerController::DoCheckReplace(const AdUnit& item) {
    Banner().current = item;
}

}  // namespace mortwake
