/*
 * Carries advert and promotion requests to an advert backend and turns the replies into one
 * callback form of result, kind, reason and number. PushGP calls static methods on a native class
 * found through Java(); for a show it passes the name of a newly created receiver object, whose
 * message handlers raise OnResultEvt. Readiness questions take a similar path through AskReady,
 * where the text "1" means yes. Push sends adverts, banners and float icons to WendAdsAPI instead,
 * and where the caller wants a kind and a reason it rebuilds them from the position and a plain
 * bool.
 */
#include "sdk/publisher/push_service.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/bridge.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/adverts/ads_api.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/sdk_platform.h"
#include "sdk/publisher/sdk_receivers.h"

namespace mortwake {

DESCRIBE(U3DAdResultCallback, Component, FIELDS(),
         METHODS(OnSuccess, OnVIPSkip, OnFail, OnSkip, OnNoData, OnPlaying, OnLimit, OnCD, OnKRVWallReward));

namespace {

// Upper bound applied to the height the native side reports, see GetBannerHeight.
constexpr int kMaxBannerHeight = 150;

// The sign of the position alone picks the kind: -1 gives Video, while 0 and 7 give AD. KRVWall is
// not produced here; it arrives as a number in a receiver message.
PushType KindOf(int position) {
    return position < 0 ? PushType::Video : PushType::AD;
}

// A bare bool cannot tell why a show failed, so false becomes 未知. The finer codes come from the
// receiver's handlers.
AdPlayResultCode ReasonOf(bool result) {
    return result ? AdPlayResultCode::成功 : AdPlayResultCode::未知;
}

// Accepts any integer: "1" gives Video, "3" gives KRVWall, and a number such as 2 gives a value
// that matches no enumerator. Text that is not an integer gives nullopt, on which the handlers
// drop the message.
std::optional<PushType> ParseKind(const std::string& text) {
    std::optional<int> number = text::ParseInt(text);
    if (!number) return std::nullopt;
    return static_cast<PushType>(*number);
}

// A result receiver on a new kept object; `keep` leaves the object after its first result.
U3DAdResultCallback& ResultReceiver(const std::string& prefix) {
    SceneObject& object = World::Current().CreateObject(SdkPlatform::ReceiverName(prefix));
    // Adding the component is what lets the object outlive a scene change, through
    // U3DAdResultCallback::OnWake.
    return object.AddComponent<U3DAdResultCallback>();
}

}  // namespace

void IPush::PrintNotImpl(const std::string& method) {
    log::Error("{}方法在平台(GP)没有实现", method);
}

// Looks the class up on first use and returns a pointer owned by java_, or null. Callers must test
// it before each bridge call.
BridgeObject* PushGP::Java() {
    if (!looked_) {
        // Set before the lookup so that a failed search is not repeated; a class missing at the
        // first call stays missing for this object's lifetime.
        looked_ = true;
        java_ = Bridge::FindClass(SdkPlatform::kPromotionClass);
    }
    return java_.get();
}

void PushGP::GetGamePromotionData(bool isOnlyOne, int position, PromotionCallback onGotDatas) {
    BridgeObject* java = Java();
    if (!java) {
        // nullopt tells the caller that no answer could be had, as opposed to a list with no
        // entries.
        if (onGotDatas) onGotDatas(std::nullopt);
        return;
    }
    std::string data = Bridge::AsString(Bridge::CallStatic(*java, "GetPushDataJson", isOnlyOne, position));
    if (onGotDatas) onGotDatas(GameShowData::ParseList(data));
}

void PushGP::SendGamePromotionLog(int position, int adId) {
    // The native method takes the advert id as text, hence the conversion; the position stays a
    // number.
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "SendGamePromotionLog", position, std::to_string(adId));
}

void PushGP::CallPushEvent(const GameShowData& data, int position) {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "CallPushEvent", data.id, position);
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
    U3DAdResultCallback& receiver = ResultReceiver("AdCallback_");
    // The handler holds a Ref rather than the bare reference, so it can check that the receiver
    // still exists before destroying it.
    Ref<U3DAdResultCallback> self(&receiver);
    receiver.OnResultEvt = [callback, self](bool result, PushType type, AdPlayResultCode reason, float number) {
        // The number is cut to a whole one: a cooldown message "1_12.7" reaches the caller as 12.
        if (callback) callback(result, type, reason, static_cast<int>(number));
        // The receiver serves one show, so it is removed after the first result. The caller's
        // callback runs before that, while the object is still there.
        if (self) Destroy(*self.Get());
    };
    // The handler must be in place before this call, because the answer goes to the named object
    // and OnResultEvt is skipped while empty.
    Bridge::CallStatic(*java, "ShowWithCallbackName", position, receiver.Owner().Name());
}

void PushGP::ShowBanner(int position, const std::string& bgColor, bool bottom, std::function<void(bool)> callback) {
    BridgeObject* java = Java();
    if (!java) return;
    U3DAdResultCallback& receiver = ResultReceiver("BannerCallback_");
    // Banner callers get just the flag; kind, reason and number are dropped. Unlike the
    // ShowAdAndVideo handler, this one leaves its receiver in place, so later messages for the
    // same banner reach the callback too.
    receiver.OnResultEvt = [callback](bool result, PushType, AdPlayResultCode, float) {
        if (callback) callback(result);
    };
    Bridge::CallStatic(*java, "ShowBanner", position, bgColor, bottom, receiver.Owner().Name());
}

int PushGP::GetBannerHeight() {
    BridgeObject* java = Java();
    // A reported height of 200 comes back as 150, one of 90 stays 90, and a missing class gives 0.
    return java ? std::min(Bridge::AsInt(Bridge::CallStatic(*java, "getBannerHeight")), kMaxBannerHeight) : 0;
}

bool PushGP::CanPlayToday(int position, int type) {
    BridgeObject* java = Java();
    // The native question is the reverse one, whether the limit is reached, so its answer is
    // negated. The null test comes first, so a missing class reads as "cannot play".
    return java && !Bridge::AsBool(Bridge::CallStatic(*java, "isLimit", position, type));
}

// Creates a text receiver, then calls the native method with the caller's arguments followed by
// the receiver's name. That name must stay last in the list. The answer may come after this method
// has returned.
template <typename... Args>
void PushGP::AskReady(const char* receiver, const char* method, std::function<void(bool)> callback, Args... args) {
    BridgeObject* java = Java();
    if (!java) {
        if (callback) callback(false);
        return;
    }
    try {
        OnStringResult& answer =
            OnStringResult::Create(SdkPlatform::ReceiverName(receiver), [callback](const std::string& text) {
                if (callback) callback(text == "1");
            });
        Bridge::CallStatic(*java, method, args..., answer.Owner().Name());
    } catch (const std::exception&) {
        // An error is no ready advert.
        if (callback) callback(false);
    }
}

// No extra arguments, so the native method receives just the receiver's name.
void PushGP::IsVideoReady(std::function<void(bool)> callback) {
    AskReady("isVideoReady__", "isVideoReadyT", std::move(callback));
}

void PushGP::IsAdReady(int position, std::function<void(bool)> callback) {
    // The position travels in the argument pack and lands before the receiver's name.
    AskReady("isAdReady___", "isAdReadyT", std::move(callback), position);
}

void PushGP::ShowNative(int position, int x, int y, int height, std::function<void(bool)> callback, int bgColor) {
    BridgeObject* java = Java();
    if (!java) return;
    U3DAdResultCallback& receiver = ResultReceiver("NativeCallback_");
    receiver.OnResultEvt = [callback](bool result, PushType, AdPlayResultCode, float) {
        if (callback) callback(result);
    };
    // The native order differs from this method's own: position comes after the colour, next to
    // last. Several arguments are ints, so a swap would still compile.
    Bridge::CallStatic(*java, "ShowNative", x, y, height, bgColor, position, receiver.Owner().Name());
}

void PushGP::HideNative() {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "HideNative", false);
}

void PushGP::HideBanner() {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "HideBanner");
}

bool PushGP::HasBannerShow() {
    BridgeObject* java = Java();
    return java && Bridge::AsBool(Bridge::CallStatic(*java, "HasBannerShow"));
}

bool PushGP::CanShowMoreGame() {
    BridgeObject* java = Java();
    return java && Bridge::AsBool(Bridge::CallStatic(*java, "canAppWallShow"));
}

void PushGP::StartMoreGame() {
    if (BridgeObject* java = Java()) Bridge::CallStatic(*java, "showAppWall");
}

std::string PushGP::GetVideoPosInfo() {
    BridgeObject* java = Java();
    if (!java) return "";
    try {
        // An exception from the call or from the text conversion gives the same empty text as a
        // missing class.
        return Bridge::AsString(Bridge::CallStatic(*java, "getVideoPosInfo"));
    } catch (const std::exception&) {
        return "";
    }
}

// Answers before returning, so callers must cope with the callback running inside their own call.
// The kind still follows the sign of the position.
void PushEditor::ShowAdAndVideo(int position, AdResultCallback callback) {
    if (callback) callback(true, KindOf(position), AdPlayResultCode::成功, 0);
}

void PushEditor::IsVideoReady(std::function<void(bool)> callback) {
    if (callback) callback(true);
}

void PushEditor::IsAdReady(int, std::function<void(bool)> callback) {
    if (callback) callback(true);
}

void U3DAdResultCallback::OnWake() {
    // A result can arrive after the scene that asked for it has been replaced, so the object must
    // not go with that scene.
    GetWorld().KeepAcrossLoads(Owner());
}

// Shared path of the handlers whose text is just the kind, for example "1" for Video. It passes 0
// as the number and does nothing further when OnResultEvt is empty.
void U3DAdResultCallback::Raise(const char* name, const std::string& text, bool result, AdPlayResultCode reason) {
    log::Error("{}", name);
    std::optional<PushType> kind = ParseKind(text);
    // A result that names no kind is not a result.
    if (kind && OnResultEvt) OnResultEvt(result, *kind, reason, 0);
}

void U3DAdResultCallback::OnSuccess(std::string text) {
    Raise("OnSuccess", text, true, AdPlayResultCode::成功);
}

void U3DAdResultCallback::OnVIPSkip(std::string text) {
    // Reported as a success; callers that treat a skip by a VIP differently must look at the
    // reason.
    Raise("OnVIPSkip", text, true, AdPlayResultCode::VIP跳过);
}

void U3DAdResultCallback::OnFail(std::string text) {
    Raise("OnFail", text, false, AdPlayResultCode::未知);
}

void U3DAdResultCallback::OnSkip(std::string text) {
    Raise("OnSkip", text, false, AdPlayResultCode::跳过);
}

void U3DAdResultCallback::OnNoData(std::string text) {
    Raise("OnNoData", text, false, AdPlayResultCode::无数据);
}

void U3DAdResultCallback::OnPlaying(std::string text) {
    Raise("OnPlaying", text, false, AdPlayResultCode::其他广告播放中);
}

void U3DAdResultCallback::OnLimit(std::string text) {
    Raise("OnLimit", text, false, AdPlayResultCode::上限);
}

void U3DAdResultCallback::OnCD(std::string text) {
    log::Error("OnCD:{}", text);
    std::vector<std::string> parts = text::Split(text, "_");
    // Both parts are needed, and the check keeps at(1) within range.
    if (parts.size() < 2) return;
    std::optional<PushType> kind = ParseKind(parts.at(0));
    std::optional<float> number = text::ParseFloat(parts.at(1));
    // "1_30" gives a failed Video result with reason CD and number 30. If either part does not
    // parse, no result is raised.
    if (kind && number && OnResultEvt) OnResultEvt(false, *kind, AdPlayResultCode::CD, *number);
}

void U3DAdResultCallback::OnKRVWallReward(std::string text) {
    log::Error("OnKRVWallReward:{}", text);
    std::vector<std::string> parts = text::Split(text, "_");
    if (parts.size() < 2) return;
    std::optional<PushType> kind = ParseKind(parts.at(0));
    std::optional<float> number = text::ParseFloat(parts.at(1));
    // "3_50" gives a successful KRVWall result with number 50. The reason is plain 成功, so the kind
    // is what tells this reward from an ordinary success.
    if (kind && number && OnResultEvt) OnResultEvt(true, *kind, AdPlayResultCode::成功, *number);
}

std::string U3DAdResultCallback::toString() {
    log::Error("toString");
    return "[U3DAdResultCallback]";
}

void Push::Init() {
    // The advert module is started before the platform's own promotion class.
    WendAdsAPI::InitSDK();
    KRVControl::GetPushImpl().InitModule();
}

void Push::ShowAdAndVideo(int position, AdResultCallback callback) {
    log::Error("ShowAdAndVideo >>> {}", position);
    // Position and callback are captured by value because the answer may come after this method
    // has returned.
    WendAdsAPI::ShowAd(position, [position, callback](bool result) {
        if (callback) callback(result, KindOf(position), ReasonOf(result), 0);
    });
}

void Push::ShowFloatIcon(int position, const std::string& offsetX, const std::string& offsetY,
                         AdResultCallback callback) {
    log::Error("ShowFloatIcon >>> {}", position);
    WendAdsAPI::ShowFloatIcon(position, offsetX, offsetY, [position, callback](bool result) {
        if (callback) callback(result, KindOf(position), ReasonOf(result), 0);
    });
}

void Push::CloseFloatIcon() {
    log::Error("closeFloatIcon");
    WendAdsAPI::CloseFloatIcon();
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
    // The kind is carried over by its number, so PushType and AdType must number their kinds
    // alike.
    return WendAdsAPI::CanPlayToday(position, static_cast<AdType>(type));
}

void Push::IsVideoReady(std::function<void(bool)> callback) {
    // Asks with position 0, since this question has no position of its own; IsAdReady passes the
    // caller's.
    if (callback) callback(WendAdsAPI::HasReadyAd(0, AdType::Video));
}

void Push::IsAdReady(int position, std::function<void(bool)> callback) {
    if (callback) callback(WendAdsAPI::HasReadyAd(position, AdType::AD));
}

bool Push::CheckCanDisplayVideoEnter(int position) {
    return WendAdsAPI::CheckCanShowEnter(AdType::Video, position);
}

std::string Push::GetVideoPosInfo() {
    // The message steers callers to checkCanDisplayVideoEnter because this method differs between
    // platforms; the value is still returned.
    log::Error("由于该方法在不同平台的实现不一样，请改用checkCanDisplayVideoEnter方法调用");
    return WendAdsAPI::GetDisplayPosInfo(AdType::Video);
}

void Push::SetIsVIP(bool vip) {
    WendAdsAPI::SetVIP(vip);
}

void Push::ShowNative(int, int, int, int, std::function<void(bool)> callback, int) {
    // Answers false at once, so a caller waiting for a result is not left hanging. ShowNative2 is
    // the variant that is passed on.
    if (callback) callback(false);
}

void Push::ShowNative2(int position, int x, int y, int width, int height, std::function<void(bool)> callback,
                       int bgColor) {
    KRVControl::GetPushImpl().ShowNative2(position, x, y, width, height, std::move(callback), bgColor);
}

void Push::GetGamePromotionData(bool, int, PromotionCallback onGotDatas) {
    // No promotion list comes through this path: each request is answered at once with nullopt,
    // the same value PushGP gives without its native class.
    if (onGotDatas) onGotDatas(std::nullopt);
}

}  // namespace mortwake
