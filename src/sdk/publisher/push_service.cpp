#include "sdk/publisher/push_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/bridge.h"
#include "sdk/adverts/ads_api.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/sdk_platform.h"
#include "sdk/publisher/sdk_receivers.h"

namespace mortwake {
namespace {

constexpr int kMaxBannerHeight = 150;

PushType KindOf(int position) {
    return position < 0 ? PushType::Video : PushType::AD;
}

}  // namespace

BridgeObject* PushGP::Java() {
    if (!looked_) {
        looked_ = true;
        java_ = Bridge::FindClass(SdkPlatform::kPromotionClass);
    }
    return java_.get();
}

void PushGP::SetIsVIP(bool vip) {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "SetIsVip", vip);
}

void PushGP::ShowAdAndVideo(int position, AdResultCallback callback) {
    BridgeObject* java = Java();
    if (!java) {
        // Without the native class nobody would ever answer: answer in the failure form at once.
        if (callback) callback(false, KindOf(position), AdPlayResultCode::未知, 0);
        return;
    }
    OnStringResult& receiver =
        OnStringResult::Create(SdkPlatform::ReceiverName("AdCallback_"), [position, callback](const std::string& data) {
            if (callback)
                callback(data == "1", KindOf(position), data == "1" ? AdPlayResultCode::成功 : AdPlayResultCode::未知,
                         0);
        });
    Bridge::CallStatic(*java, "ShowWithCallbackName", position, receiver.Owner().Name());
}

bool PushGP::CanPlayToday(int position, int type) {
    BridgeObject* java = Java();
    return java && !Bridge::AsBool(Bridge::CallStatic(*java, "isLimit", position, type));
}

void PushGP::IsVideoReady(std::function<void(bool)> callback) {
    BridgeObject* java = Java();
    if (!java) {
        if (callback) callback(false);
        return;
    }
    try {
        OnStringResult& receiver =
            OnStringResult::Create(SdkPlatform::ReceiverName("isVideoReady__"), [callback](const std::string& answer) {
                if (callback) callback(answer == "1");
            });
        Bridge::CallStatic(*java, "isVideoReadyT", receiver.Owner().Name());
    } catch (const std::exception&) {
        // An error is no ready advert.
        if (callback) callback(false);
    }
}

void PushGP::IsAdReady(int position, std::function<void(bool)> callback) {
    BridgeObject* java = Java();
    if (!java) {
        if (callback) callback(false);
        return;
    }
    try {
        OnStringResult& receiver =
            OnStringResult::Create(SdkPlatform::ReceiverName("isAdReady___"), [callback](const std::string& answer) {
                if (callback) callback(answer == "1");
            });
        Bridge::CallStatic(*java, "isAdReadyT", position, receiver.Owner().Name());
    } catch (const std::exception&) {
        if (callback) callback(false);
    }
}

int PushGP::GetBannerHeight() {
    BridgeObject* java = Java();
    return java ? std::min(Bridge::AsInt(Bridge::CallStatic(*java, "getBannerHeight")), kMaxBannerHeight) : 0;
}

void PushEditor::ShowAdAndVideo(int position, AdResultCallback callback) {
    if (callback) callback(true, KindOf(position), AdPlayResultCode::成功, 0);
}

void PushEditor::IsVideoReady(std::function<void(bool)> callback) {
    if (callback) callback(true);
}

void PushEditor::IsAdReady(int, std::function<void(bool)> callback) {
    if (callback) callback(true);
}

void Push::Init() {
    WendAdsAPI::InitSDK();
    KRVControl::GetPushImpl().InitModule();
}

void Push::ShowAdAndVideo(int position, AdResultCallback callback) {
    log::Error("ShowAdAndVideo >>> {}", position);
    WendAdsAPI::ShowAd(position, [position, callback](bool result) {
        if (callback) callback(result, KindOf(position), result ? AdPlayResultCode::成功 : AdPlayResultCode::未知, 0);
    });
}

void Push::ShowBanner(int position, const std::string& bgColor, bool bottom, std::function<void(bool)> callback) {
    WendAdsAPI::ShowBanner(position, bgColor, bottom, std::move(callback));
}

void Push::HideBanner() {
    WendAdsAPI::HideBanner();
}

bool Push::HasBannerShow() {
    return WendAdsAPI::HasBannerShow();
}

int Push::GetBannerHeight() {
    return WendAdsAPI::GetBannerHeight();
}

bool Push::CanPlayToday(int position, PushType type) {
    return WendAdsAPI::CanPlayToday(position, static_cast<AdType>(type));
}

void Push::IsVideoReady(std::function<void(bool)> callback) {
    if (callback) callback(WendAdsAPI::HasReadyAd(0, AdType::Video));
}

void Push::IsAdReady(int position, std::function<void(bool)> callback) {
    if (callback) callback(WendAdsAPI::HasReadyAd(position, AdType::AD));
}

bool Push::CheckCanDisplayVideoEnter(int position) {
    return WendAdsAPI::CheckCanShowEnter(AdType::Video, position);
}

void Push::SetIsVIP(bool vip) {
    WendAdsAPI::SetVIP(vip);
}

}  // namespace mortwake
