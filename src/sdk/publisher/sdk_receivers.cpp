/*
 * Turns text messages addressed to scene objects into calls on C++ callbacks. One-shot receivers
 * wait for the answer to one request and then remove themselves, while the long-lived ones pass
 * pushes on to the game's SDKCallback. SDKLinkUI reaches the SDKCallbackInf through the facade, so
 * its reward messages go nowhere until User::Init has created that receiver. Unreadable numbers
 * fall back to fixed values instead of stopping a handler.
 */
#include "sdk/publisher/sdk_receivers.h"

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/adverts/ad_json.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/sdk_callback.h"
#include "sdk/publisher/sdk_platform.h"
#include "sdk/publisher/user_service.h"

namespace mortwake {

// The user service passes "OnResult" as plain text, so renaming the method means changing those
// strings too.
DESCRIBE(OnStringResult, Component, FIELDS(autoDestroy), METHODS(OnResult));
DESCRIBE(ShareResult, Component, FIELDS(), METHODS(OnResult));
DESCRIBE(SDKCallbackInf, Component, FIELDS(),
         METHODS(onMailCountChanged, giveUserReward, reduceUserItems, onGotPackListData, onGotCDKey, jumpPage,
                 UseUIMode, commonMethod));
DESCRIBE(SDKLinkUI, Component, FIELDS(),
         METHODS(giveUserReward, reduceUserItems, AddItem, getNeverReadMailNum, OnUploadRankScoreResultReceiver,
                 OnGetRankDataResultReceiver, RefuseStoragePermission));

namespace {

void Log(const std::string& what, const std::string& data) {
    log::Info("SDKCallbackInf {}{}", what, data);
}

// Null until User::Init has run, which is why callers test it.
SDKCallbackInf* Receiver() {
    return KRVSDK::user().callback;
}

}  // namespace

OnStringResult& OnStringResult::Create(const std::string& name, std::function<void(const std::string&)> callback) {
    SceneObject& object = World::Current().CreateObject(name);
    OnStringResult& receiver = object.AddComponent<OnStringResult>();
    receiver.callback = std::move(callback);
    return receiver;
}

OnStringResult& OnStringResult::CreateCallback(const std::string& tag,
                                               std::function<void(const std::string&)> callback) {
    return Create(SdkPlatform::ReceiverName(tag + "_Result_Callback_"), std::move(callback));
}

void OnStringResult::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void OnStringResult::OnResult(std::string data) {
    // The callback is emptied before it runs, so a second answer, or one arriving during the call,
    // finds nothing to run.
    if (callback) std::exchange(callback, nullptr)(data);
    if (!autoDestroy) return;
    // A receiver added to the shared link object removes just itself, since SDKLinkUI and its rank
    // callbacks can live on the same object; one on its own object takes the object with it.
    if (Owner().Name().find(SDKLinkUI::kObjectName) != std::string::npos) {
        Destroy(*this);
    } else {
        Destroy(Owner());
    }
}

void ShareResult::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void ShareResult::OnResult(std::string data) {
    // "1" gives true; "0", other numbers and unreadable text give false.
    int value = text::ParseInt(data).value_or(0);
    if (callback) std::exchange(callback, nullptr)(value == 1);
    Destroy(Owner());
}

void SDKCallbackInf::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void SDKCallbackInf::onMailCountChanged(std::string data) {
    Log("onMailCountChanged:", data);
    if (callback) callback->OnMailCountChanged(text::ParseInt(data).value_or(0));
}

void SDKCallbackInf::giveUserReward(std::string data) {
    Log("giveUserReward:", data);
    std::optional<Json> json = Json::Parse(data);
    if (!json || !json->IsObject()) {
        log::Info("解析出来的数据 = ");
        return;
    }
    // A status of "0" ends here without telling the game. An absent data list does not: the game
    // is then called with rewards parsed from no texts.
    if (AdJson::OptString(*json, "status", "") == "0") return;
    std::vector<std::string> texts;
    if (const Json* list = AdJson::OptArray(*json, "data")) {
        for (const Json& entry : list->Elements()) texts.push_back(AdJson::TextOf(entry));
    }
    if (callback) callback->OnGotServerData(data, GRewardItem::ParseList(texts));
}

void SDKCallbackInf::reduceUserItems(std::string items) {
    Log("reduceUserItems:", items);
    // "12_3" becomes item 12 with count 3, "12_x" gives count -1, and parts after the second are
    // ignored.
    std::vector<std::string> parts = text::Split(items, "_");
    if (parts.size() < 2) return;  // an id and a count, or nothing to take
    GRewardItem item;
    item.itemId = text::ParseInt(parts.at(0)).value_or(-1);
    item.count = text::ParseInt(parts.at(1)).value_or(-1);
    item.type = GRewardType::消耗物品;
    if (callback) callback->OnGotServerData(items, {item});
}

void SDKCallbackInf::onGotPackListData(std::string data) {
    Log("onGotPackListData:", data);
    KRVSDK::OnGotPackListData(data);
}

void SDKCallbackInf::onGotCDKey(std::string data) {
    Log("onGotCDKey:", data);
    std::optional<Json> json = Json::Parse(data);
    // Refused codes are caught here because giveUserReward would drop them without a tip;
    // malformed data falls through and is dropped there with a log line.
    if (json && json->IsObject() && AdJson::OptString(*json, "status", "") == "0") {
        if (callback) callback->ShowTips("Invalid Code");
        return;
    }
    giveUserReward(data);
}

void SDKCallbackInf::jumpPage(std::string data) {
    Log("jumpPage : ", data);
    if (callback) callback->JumpPage(data);
}

void SDKCallbackInf::UseUIMode(std::string data) {
    Log("UseUIMode:", data);
    if (callback) callback->UseUIMode(text::ParseInt(data).value_or(0));
}

void SDKCallbackInf::commonMethod(std::string data) {
    Log("commonMethod:", data);
}

void SDKLinkUI::OnWake() {
    Owner().SetName(kObjectName);
    GetWorld().KeepAcrossLoads(Owner());
}

void SDKLinkUI::giveUserReward(std::string data) {
    if (SDKCallbackInf* receiver = Receiver()) receiver->giveUserReward(data);
}

void SDKLinkUI::reduceUserItems(std::string items) {
    if (SDKCallbackInf* receiver = Receiver()) receiver->reduceUserItems(items);
}

void SDKLinkUI::AddItem(std::string) {}

void SDKLinkUI::getNeverReadMailNum(std::string) {
    // The message's own text is ignored; the count is asked from the service and pushed to the
    // game.
    if (SDKCallback* game = KRVSDK::Callback()) game->OnMailCountChanged(KRVSDK::user().Impl().GetNeverReadMailNum());
}

void SDKLinkUI::OnUploadRankScoreResultReceiver(std::string data) {
    // Unlike in the one-shot receivers, this callback stays set, so a repeated answer runs it
    // again until another upload replaces it.
    if (uploadRankCallback) uploadRankCallback(data);
}

void SDKLinkUI::OnGetRankDataResultReceiver(std::string data) {
    if (rankDataCallback) rankDataCallback(data);
}

void SDKLinkUI::RefuseStoragePermission(std::string) {
    log::Info("RefuseStoragePermission>>>>");
    KRVSDK::RefuseStoragePermission();
}

}  // namespace mortwake
