/*
 * Brings the publisher SDK up inside a scene and gives the game static access to ids, mail and
 * page logs. USDKLinker wakes or is found first, makes sure a UQuillot exists and calls its
 * initSDK, which starts the game's SDK manager and the log sender. Both components are reached
 * through a static Ref that is filled by OnWake or by a search of the current world. USDKUtils
 * goes through the bridge and falls back to an empty answer without one, while ULogPage registers
 * visible pages by id.
 */
#include "sdk/publisher/sdk_linker.h"

#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/manager/sdk_manager.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/log_service.h"
#include "sdk/publisher/sdk_platform.h"
#include "sdk/publisher/user_service.h"

namespace mortwake {

DESCRIBE(USDKLinker, Component,
         FIELDS(appId, testUIDPC, isGPGame, testParamKey, testParamValue, testInternetPC, chanelId), METHODS());
DESCRIBE(UQuillot, Component, FIELDS(), METHODS(OnGetMailResult, OnDelMailResultCallback));
DESCRIBE(ULogPage, Component, FIELDS(pageId, CN_Name), METHODS());
DESCRIBE(UUILogCollect, Component, FIELDS(), METHODS());

namespace {

Ref<USDKLinker>& TheLinker() {
    static Ref<USDKLinker> linker;
    return linker;
}

Ref<UQuillot>& TheBridge() {
    static Ref<UQuillot> bridge;
    return bridge;
}

}  // namespace

// May do more than look up: the first successful search also runs CreateLayout and so starts the
// SDK. Returns null when there is no world or no linker in it.
USDKLinker* USDKLinker::Instance() {
    Ref<USDKLinker>& linker = TheLinker();
    if (!linker) {
        World* world = World::TryCurrent();
        USDKLinker* found = world ? world->FindComponent<USDKLinker>(true) : nullptr;
        if (!found) return nullptr;
        // Stored before CreateLayout, because that leads to UQuillot::initSDK, which calls
        // Instance() again and must find the linker in place.
        linker = found;
        found->CreateLayout();
    }
    return linker.TryGet();
}

void USDKLinker::OnWake() {
    log::Info("Awake");
    GetWorld().KeepAcrossLoads(Owner());
    // Same order as in Instance(): the reference must be set before the layout starts the SDK.
    TheLinker() = this;
    CreateLayout();
}

void USDKLinker::CreateLayout() {
    log::Info("CreateLayout: {}, {}", text::BoolText(hasInited), text::BoolText(true));
    if (hasInited) return;
    // Set before the work below, so a nested or later call returns at the check and the SDK is
    // started once per linker.
    hasInited = true;
    // A bridge already placed in the scene is used as it is; otherwise one is added on a child of
    // the linker's object.
    if (!GetWorld().FindComponent<UQuillot>(true)) {
        TheBridge() = &Owner().AddChild("SDKLinkUI").AddComponent<UQuillot>();
    }
    if (UQuillot* bridge = UQuillot::Instance()) bridge->initSDK();
}

void ULogManager::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    log::Info("发送界面跳转日志 ： {}__{}__{}", from, to, mark);
    // Before the SDK is initialised a page log is dropped, not queued.
    if (!KRVSDK::Initialised()) return;
    ILog& log = KRVControl::GetLogImpl();
    // InitLog opens the entry, the setters fill it and SendLog closes it under the same key, so
    // the steps must stay in this order.
    log.InitLog(LogSender::kPageLog);
    log.SetPageType(isPage ? 1 : 2);
    log.SetPageFrom(from);
    log.SetPageTo(to);
    log.SetPageRemark(mark);
    log.SendLog(LogSender::kPageLog);
}

UQuillot* UQuillot::Instance() {
    Ref<UQuillot>& bridge = TheBridge();
    if (!bridge) {
        World* world = World::TryCurrent();
        if (UQuillot* found = world ? world->FindComponent<UQuillot>(true) : nullptr) bridge = found;
    }
    return bridge.TryGet();
}

void UQuillot::OnWake() {
    // The first bridge to wake stays the shared one; a second does not replace it.
    if (!TheBridge()) TheBridge() = this;
}

void UQuillot::initSDK() {
    USDKLinker* linker = USDKLinker::Instance();
    log::Error("UQuillot.initSDK isGPGame:{}", text::BoolText(linker && linker->isGPGame));
    if (SdkPlatform::InEditor()) startTime = Clock::Now();
    // On a device the id set on the component is thrown away, so getChannelID asks the user
    // service. In the editor the set value stays and wins.
    if (linker && !SdkPlatform::InEditor()) linker->chanelId.clear();
    // The game's manager starts the publisher SDK first, so the SDK keeps the game's own callback.
    if (SDKManager* manager = SDKManager::Instance()) manager->InitSDK();
    // Listeners run after the manager has started the SDK but before isAlreadyInited is set and
    // logSender.Init has run.
    if (OnInit) OnInit();
    isAlreadyInited = true;
    // The library's own SDK manager and daily rank cache have no part in this game: nothing reads them.
    logSender.Init();
    if (SdkPlatform::InEditor()) log::Info("延迟2秒获取参数，等待项目组调用UCommonModule.TestHelper.setTestConfig");
}

std::string UQuillot::getChannelID() {
    USDKLinker* linker = USDKLinker::Instance();
    if (!linker) return KRVSDK::user().Impl().GetChannelId();
    // Fetched once and cached on the linker; an empty answer is not kept, so the next call asks
    // again.
    if (linker->chanelId.empty()) linker->chanelId = KRVSDK::user().Impl().GetChannelId();
    return linker->chanelId;
}

std::string UQuillot::UID() {
    if (SdkPlatform::InEditor()) {
        USDKLinker* linker = USDKLinker::Instance();
        return linker ? linker->testUIDPC : "";
    }
    return KRVSDK::user().Impl().GetUid();
}

void UQuillot::getMailList(std::function<void(const std::string&)> callback) {
    KRVSDK::user().Impl().GetMailList(std::move(callback));
}

void UQuillot::OnGetMailResult(std::string data) {
    if (OnGetMailResultCallback) OnGetMailResultCallback(data);
}

void UQuillot::delMail(const std::vector<std::string>& ids, std::function<void(const std::string&)> callback) {
    // There is one slot, so a later call replaces the callback of an earlier one. It is stored
    // even for an empty list, which then sends no request.
    mDelMailCallback = std::move(callback);
    if (ids.empty()) return;
    Ref<UQuillot> self(this);
    // Ids are sent as one text: "12" and "15" become "12|15". The answer may come after this
    // component is gone, hence the Ref that is tested before use.
    KRVSDK::user().DelMails(text::Join(ids, "|"), [self](bool, const std::string& answer) {
        if (self && self->mDelMailCallback) self->mDelMailCallback(answer);
    });
}

void UQuillot::OnDelMailResultCallback(std::string data) {
    if (mDelMailCallback) mDelMailCallback(data);
}

std::string USDKUtils::ChannelId() {
    UQuillot* bridge = UQuillot::Instance();
    return bridge ? bridge->getChannelID() : "";
}

std::string USDKUtils::UID() {
    UQuillot* bridge = UQuillot::Instance();
    return bridge ? bridge->UID() : "";
}

void USDKUtils::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    // A logging button clicks on whether or not the scene holds a bridge.
    if (UQuillot* bridge = UQuillot::Instance()) bridge->logSender.SendPageLog(isPage, from, to, mark);
}

ULogPageManager& ULogPageManager::Instance() {
    static ULogPageManager manager;
    return manager;
}

void ULogPage::OnEnable() {
    // Zero and negative ids mean the page was not set up: it is reported and never registered.
    if (pageId <= 0) {
        log::Error("{} 的界面ID设置为非正数，请检查预制体脚本设置", Owner().Name());
        return;
    }
    ULogPageManager::Instance().Add(pageId);
}

void ULogPage::OnDisable() {
    // Repeats the test from OnEnable, so a page that was not added is not removed either.
    if (pageId > 0) ULogPageManager::Instance().Remove(pageId);
}

}  // namespace mortwake
