/*
 * Creates scene objects whose names the native side uses to deliver its calls. An answer enters
 * through OnResult, goes to the stored callback, and then the receiver is destroyed if autoDestroy
 * is set. ADChargeCallback works the other way round: it stays alive and turns each native request
 * into a charge video.
 */
#include "sdk/adverts/ad_receivers.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/adverts/ad_log.h"
#include "sdk/adverts/ads_api.h"
#include "sdk/publisher/sdk_platform.h"

namespace mortwake {

DESCRIBE(ADStringCallback, Component, FIELDS(autoDestroy), METHODS(OnResult));
DESCRIBE(REvezi_StringCallback, Component, FIELDS(autoDestroy), METHODS(OnResult));
DESCRIBE(ADChargeCallback, Component, FIELDS(autoDestroy), METHODS(showAd));

ADStringCallback& ADStringCallback::NewInstance(const std::string& tag,
                                                std::function<void(const std::string&)> callback) {
    SceneObject& object = World::Current().CreateObject(SdkPlatform::ReceiverName(tag + "_Result_Callback_"));
    ADStringCallback& receiver = object.AddComponent<ADStringCallback>();
    receiver.callback = std::move(callback);
    return receiver;
}

void ADStringCallback::OnWake() {
    // The answer may come after a scene change, and the receiver has to be there still to catch
    // it.
    GetWorld().KeepAcrossLoads(Owner());
}

void ADStringCallback::OnResult(std::string data) {
    // The callback runs before the object is destroyed, so the receiver still exists while it
    // works.
    if (callback) callback(data);
    AdLog::LogIFormat("ADStringCallback OnResult: {0}", data);
    if (autoDestroy) Destroy(Owner());
}

std::string REvezi_StringCallback::NewInstance(const std::string& tag,
                                               std::function<void(const std::string&)> callback) {
    if (!callback) return "";
    SceneObject& object = World::Current().CreateObject(SdkPlatform::ReceiverName(tag + "_Result_Callback_"));
    object.AddComponent<REvezi_StringCallback>().callback = std::move(callback);
    return object.Name();
}

void REvezi_StringCallback::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void REvezi_StringCallback::OnResult(std::string data) {
    if (callback) callback(data);
    if (!autoDestroy) return;
    // A substring match, so any object whose name contains this text survives and loses only the
    // receiver component; other objects go as a whole.
    if (Owner().Name().find("SDKLinkUI") != std::string::npos) {
        Destroy(*this);
    } else {
        Destroy(Owner());
    }
}

ADChargeCallback& ADChargeCallback::NewInstance() {
    static Ref<ADChargeCallback> instance;
    // The object is made on the first call, and later calls return the same receiver while the
    // reference still holds it.
    if (!instance) {
        SceneObject& object = World::Current().CreateObject(kObjectName);
        instance = &object.AddComponent<ADChargeCallback>();
    }
    return *instance;
}

void ADChargeCallback::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void ADChargeCallback::showAd(std::string) {
    AdLog::LogI("request showAd");
    WendAdsAPI::ShowChargeVideo();
    // autoDestroy is off by default here, so one receiver serves repeated requests.
    if (autoDestroy) Destroy(Owner());
}

}  // namespace mortwake
