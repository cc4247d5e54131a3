/*
 * Reaches the publisher's account functions, on a device by static calls on one native class and
 * in the editor by fixed answers or requests to TestHelper. DoInit looks the native class up, and
 * until it has found one UserGP skips its native calls. A request that is answered later passes
 * the name of a receiving object or method to the native side, and the answer comes back as text
 * to that receiver. User sits in front: Init makes the receiver for native pushes, and requests
 * are forwarded through Impl.
 */
#include "sdk/publisher/user_service.h"

#include "app/tools/test_helper.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/bridge.h"
#include "engine/scene/message.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/adverts/ad_json.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/sdk_getter.h"
#include "sdk/publisher/sdk_platform.h"
#include "sdk/publisher/sdk_receivers.h"

namespace mortwake {
namespace {

std::vector<std::string> Texts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& entry : list.Elements()) texts.push_back(AdJson::TextOf(entry));
    return texts;
}

}  // namespace

// A status of 1 is success; other numbers, and an absent status read as -1, are failures, and the
// raw text goes along either way. The callback is not cleared, so it serves later answers until it
// is replaced.
void IUser::UpdateUserInfoResultCallback(const std::string& data) {
    if (!mUpdateNicknameCallback) return;
    // An empty or malformed answer is a failure, as the service's failure rule says.
    std::optional<Json> json = data.empty() ? std::nullopt : Json::Parse(data);
    if (!json || !json->IsObject()) {
        mUpdateNicknameCallback(false, data);
        return;
    }
    mUpdateNicknameCallback(AdJson::OptInt(*json, "status", -1) == 1, data);
}

void IUser::CallCDKeyCallback(const std::string& data, const CDKeyCallback& callback) {
    if (!callback) return;
    if (data.empty()) {
        callback(nullptr, nullptr);
        return;
    }
    std::optional<Json> json = Json::Parse(data);
    if (!json || !json->IsObject()) {
        log::Info("解析出来的数据 = ");
        callback(nullptr, nullptr);
        return;
    }
    // The status is compared as text, and "0" is a refusal even when a data list is present. With
    // another status the outcome rests on that list.
    if (AdJson::OptString(*json, "status", "") == "0") {
        log::Info("getCDKeyWithCallback>>> status==0 ");
        callback(nullptr, nullptr);
        return;
    }
    if (const Json* list = AdJson::OptArray(*json, "data")) {
        std::vector<GRewardItem> items = GRewardItem::ParseList(Texts(*list));
        // The rewards are a local of this block, so a callback that needs them later has to copy
        // them.
        callback(&data, &items);
        return;
    }
    callback(nullptr, nullptr);
}

void UserGP::DoInit(SDKCallbackInf& inf) {
    java_ = Bridge::FindClass(SdkPlatform::kAccountClass);
    Vec2i screen = Application::ScreenSize();
    // 1920 by 1080 counts as horizontal; 1080 by 1920 and a square screen do not.
    bool horizontal = screen.x > screen.y;
    log::Error("width={}", screen.x);
    log::Error("height={}", screen.y);
    log::Error("isHorizontal={}", horizontal);
    if (!java_) return;
    std::shared_ptr<BridgeObject> activity = Bridge::Activity();
    // The last argument is the name of the object made by User::Init. The getter is converted to
    // the base pointer type, the same type the activity has.
    Bridge::CallStatic(*java_, "initAPI", activity, horizontal,
                       std::shared_ptr<BridgeObject>(std::make_shared<SDKGetterInf>()), inf.Owner().Name());
}

std::string UserGP::GetNickName() {
    return java_ ? Bridge::AsString(Bridge::CallStatic(*java_, "getNickName")) : "";
}

std::string UserGP::GetChannelId() {
    return java_ ? Bridge::AsString(Bridge::CallStatic(*java_, "getChannelId")) : "9999999";
}

void UserGP::UpdateUserInfo(const std::string& nickname, const std::string& phone) {
    if (!java_) return;
    // The native side answers "OnResult" to the link object, so the one-shot receiver sits there.
    World& world = World::Current();
    SDKLinkUI* link = world.FindComponent<SDKLinkUI>(true);
    SceneObject& object = link ? link->Owner() : world.CreateObject(SDKLinkUI::kObjectName);
    // The lambda holds a pointer to this service, so the service must outlive the pending answer.
    // OnResult removes just this component afterwards, because the object's name contains
    // SDKLinkUI.
    object.AddComponent<OnStringResult>().callback = [this](const std::string& data) {
        UpdateUserInfoResultCallback(data);
    };
    // The native method takes the phone first and the nickname second, the reverse of this
    // method's parameters; both are strings, so a swap would still compile.
    Bridge::CallStatic(*java_, "updateUserInfo", phone, nickname, "OnResult");
}

std::string UserGP::GetUid() {
    return java_ ? Bridge::AsString(Bridge::CallStatic(*java_, "getUid")) : "";
}

void UserGP::GetCDKey(const std::string& cdkey, CDKeyCallback callback) {
    if (!java_) {
        // Without the native class nobody would answer: the failure form at once.
        if (callback) callback(nullptr, nullptr);
        return;
    }
    // A fresh name per request keeps the answers of overlapping requests apart. The callback is
    // copied into the lambda because the answer may come after this method has returned.
    OnStringResult& receiver =
        OnStringResult::Create(SdkPlatform::ReceiverName("SDK_CDKEY_RESULT__"), [callback](const std::string& data) {
            log::Info("getCDKeyWithCallback>>> {}", data);
            CallCDKeyCallback(data, callback);
        });
    Bridge::CallStatic(*java_, "getCDKeyWithCallback", cdkey, receiver.Owner().Name());
}

void UserGP::ShowMailDialog() {
    if (java_) Bridge::CallStatic(*java_, "showMailDialog");
}

int UserGP::GetNeverReadMailNum() {
    return java_ ? Bridge::AsInt(Bridge::CallStatic(*java_, "getNeverReadMailNum")) : 0;
}

void UserGP::GetMailList(std::function<void(const std::string&)> callback) {
    if (!java_) {
        if (callback) callback("");
        return;
    }
    OnStringResult& receiver =
        OnStringResult::Create(SdkPlatform::ReceiverName("getMailList_Callback_"), std::move(callback));
    Bridge::CallStatic(*java_, "getAllMailListT", receiver.Owner().Name());
}

void UserGP::ShareFackbook(std::function<void(bool)> result, const std::string& imagePath) {
    if (!java_) {
        if (result) result(false);
        return;
    }
    SceneObject& object = World::Current().CreateObject(SdkPlatform::ReceiverName("Share_Facebook_Callback_"));
    object.AddComponent<ShareResult>().callback = std::move(result);
    // The name is read back from the object, because a second ReceiverName call would give a
    // different one and the answer would miss the receiver.
    Bridge::CallStatic(*java_, "shareFBWithCallback", object.Name(), false, imagePath);
}

void UserGP::JumpToGP() {
    if (java_) Bridge::CallStatic(*java_, "jumpToGP");
}

void UserGP::ExitGame() {
    if (java_) Bridge::CallStatic(*java_, "exitGame");
}

std::string UserGP::GetRemoteStringParam(const std::string& key, const std::string& defaultVal) {
    return java_ ? Bridge::AsString(Bridge::CallStatic(*java_, "getRemoteStringParam", key, defaultVal)) : defaultVal;
}

bool UserGP::GetRemoteBooleanParam(const std::string& key, bool defaultVal) {
    return java_ ? Bridge::AsBool(Bridge::CallStatic(*java_, "getRemoteBooleanParam", key, defaultVal)) : defaultVal;
}

int64_t UserGP::GetRemoteLongParam(const std::string& key, int64_t defaultVal) {
    return java_ ? Bridge::AsLong(Bridge::CallStatic(*java_, "getRemoteLongParam", key, defaultVal)) : defaultVal;
}

double UserGP::GetRemoteDoubleParam(const std::string& key, double defaultVal) {
    return java_ ? Bridge::AsDouble(Bridge::CallStatic(*java_, "getRemoteDoubleParam", key, defaultVal)) : defaultVal;
}

// Takes what follows the first dash, so "en-US" gives "US".
std::string UserGP::GetCountry() {
    std::string language = Application::Language();
    auto dash = language.find('-');
    return dash == std::string::npos ? "" : language.substr(dash + 1);
}

std::string UserGP::GetLanguage() {
    std::string language = Application::Language();
    // Without a dash, find returns npos and substr keeps the whole text, so "en-US" and "en" both
    // give "en".
    return language.substr(0, language.find('-'));
}

void UserEditor::GetCDKey(const std::string&, CDKeyCallback callback) {
    std::string empty;
    // Passes a non-null text with null rewards, a mix the device service does not produce, so
    // callbacks have to test the two pointers separately.
    if (callback) callback(&empty, nullptr);
}

void UserEditor::GetMailList(std::function<void(const std::string&)> callback) {
    TestHelper::Invoke("getMailList", kEditorPlat, {}, std::move(callback));
}

void UserEditor::UpdateUserInfo(const std::string& nickname, const std::string& phone) {
    TestHelper::Datas datas{{"nickname", nickname}};
    if (!phone.empty()) datas.emplace("phone", phone);
    TestHelper::Invoke("updateUser", kEditorPlat, datas, nullptr);
}

void UserEditor::ShareFackbook(std::function<void(bool)> result, const std::string&) {
    if (result) result(true);
}

// Gives the receiver its game pointer before DoInit, because the native side learns the receiver's
// name there and may push from then on. SDKLinkUI also finds the receiver through the member set
// here.
void User::Init(SDKCallback* game) {
    SceneObject& object = World::Current().CreateObject(SDKCallbackInf::kObjectName);
    callback = &object.AddComponent<SDKCallbackInf>();
    callback->callback = game;
    Impl().DoInit(*callback);
}

IUser& User::Impl() {
    return KRVControl::GetUserImpl();
}

bool User::HasRemoteParam(const std::string& key) {
    return !Impl().GetRemoteStringParam(key, "").empty();
}

std::string User::GetRemoteStringParam(const std::string& key, const std::string& defaultVal) {
    return HasRemoteParam(key) ? Impl().GetRemoteStringParam(key, defaultVal) : defaultVal;
}

// Asks for the text form first, so a key without a value gives defaultVal and the typed getter is
// not called. A key with a value costs two calls to the service.
bool User::GetRemoteBooleanParam(const std::string& key, bool defaultVal) {
    return HasRemoteParam(key) ? Impl().GetRemoteBooleanParam(key, defaultVal) : defaultVal;
}

int64_t User::GetRemoteLongParam(const std::string& key, int64_t defaultVal) {
    return HasRemoteParam(key) ? Impl().GetRemoteLongParam(key, defaultVal) : defaultVal;
}

double User::GetRemoteDoubleParam(const std::string& key, double defaultVal) {
    if (SdkPlatform::InEditor()) return defaultVal;
    return HasRemoteParam(key) ? Impl().GetRemoteDoubleParam(key, defaultVal) : defaultVal;
}

void User::UpdateUserInfo(const std::string& nickname, const std::string& phone,
                          std::function<void(bool, const std::string&)> done) {
    // Stored before the request, so that an answer arriving during the call already finds it.
    Impl().mUpdateNicknameCallback = std::move(done);
    Impl().UpdateUserInfo(nickname, phone);
}

}  // namespace mortwake

namespace mortwake {

void IUser::PrintNotImpl(const std::string& method) const {
    log::Error("{}方法在平台(GP)没有实现", method);
}

// Catches what derives from std::exception and returns nothing, so it suits calls whose outcome
// the game does not need. The body is in this .cpp, so other sources cannot instantiate it.
template <typename... Args>
void UserGP::Quietly(const char* method, Args&&... args) {
    if (!java_) return;
    try {
        Bridge::CallStatic(*java_, method, std::forward<Args>(args)...);
    } catch (const std::exception&) {
        // these calls only show or report something; their failure changes nothing in the game
    }
}

void UserGP::GetCDKey(const std::string& cdkey) {
    if (java_) Bridge::CallStatic(*java_, "getCDKey", cdkey);
}

void UserGP::GetAdPage() {
    if (java_) Bridge::CallStatic(*java_, "getAdPage");
}

bool UserGP::DelMail(const std::string& mailIds, const std::string& objectName, const std::string& methodName) {
    if (!java_) return false;
    Bridge::CallStatic(*java_, "delMails", mailIds, objectName, methodName);
    return true;
}

std::string UserGP::GetHelp() {
    return java_ ? Bridge::AsString(Bridge::CallStatic(*java_, "gethelpstr")) : "";
}

std::string UserGP::GetAbout() {
    return java_ ? Bridge::AsString(Bridge::CallStatic(*java_, "getaboutstr")) : "";
}

void UserGP::JumpToFBPage(const std::string& url) {
    if (java_) Bridge::CallStatic(*java_, "jumpToFBPage", url);
}

void UserGP::SendGameRequest(const std::string& message, std::function<void(int)> callbacks) {
    if (!java_) return;
    OnStringResult& receiver = OnStringResult::Create(SdkPlatform::ReceiverName("App_Request_Facebook_Callback_"),
                                                      [callbacks](const std::string& answer) {
                                                          // "2" is passed on as 2, and unreadable text as -1.
                                                          if (callbacks) callbacks(text::ParseInt(answer).value_or(-1));
                                                      });
    Bridge::CallStatic(*java_, "sendGameRequest", receiver.Owner().Name(), message);
}

void UserGP::ShowActivityDialog() {
    if (java_) Bridge::CallStatic(*java_, "showActivityDialog");
}

void UserGP::ShowGoogleReviewPage() {
    if (java_) Bridge::CallStatic(*java_, "showGoogleReviewPage");
}

void UserGP::SendJoinGroupPageShow() {
    if (java_) Bridge::CallStatic(*java_, "sendJoinGroupPageShow");
}

bool UserGP::IsInstallFB() {
    return java_ && Bridge::AsBool(Bridge::CallStatic(*java_, "isInstallFB"));
}

void UserGP::UploadRankScore(int score, std::function<void(const std::string&)> callback) {
    if (!java_) return;
    // The callback goes in before the native call, so an early answer finds it. It lives on the
    // link component, and the text passed below must stay equal to the name of the method there
    // that runs it.
    if (SDKLinkUI* link = World::Current().FindComponent<SDKLinkUI>(true))
        link->uploadRankCallback = std::move(callback);
    Bridge::CallStatic(*java_, "uploadRankScoreT", score, "OnUploadRankScoreResultReceiver");
}

void UserGP::GetRankData(std::function<void(const std::string&)> callback) {
    if (!java_) return;
    if (SDKLinkUI* link = World::Current().FindComponent<SDKLinkUI>(true)) link->rankDataCallback = std::move(callback);
    Bridge::CallStatic(*java_, "getRanksDataT", "OnGetRankDataResultReceiver");
}

void UserGP::SendFBEvent(const std::string& eventName) {
    Quietly("sendFBEvent", eventName, "");
}

void UserGP::SendFBEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& datas) {
    Json object = Json::MakeObject();
    // Values stay texts: the pair ("level", "3") is stored under level as the text "3", not as a
    // number.
    for (const auto& [key, value] : datas) object.Set(key, value);
    Quietly("sendFBEvent", eventName, object.Dump());
}

void UserGP::SendFBEvent(const std::string& eventName, double value) {
    Quietly("sendFBValueEvent", eventName, value);
}

void UserGP::ShowToast(const std::string& msg) {
    Quietly("showToastT", msg);
}

void UserGP::ShowTestToast(const std::string& msg) {
    Quietly("showTestToast", msg);
}

void UserGP::ShowTipsDialog(const std::string& msg) {
    Quietly("showDialog", msg);
}

void UserGP::RequestPermission(const std::string& name) {
    Quietly("requestPermission", name);
}

bool UserGP::GetActivityPage() {
    if (!java_) return false;
    // Quietly returns nothing, so this call needs its own catch; an error reads as false.
    try {
        return Bridge::AsBool(Bridge::CallStatic(*java_, "getActivityPage"));
    } catch (const std::exception&) {
        return false;
    }
}

bool UserEditor::DelMail(const std::string& mailIds, const std::string& objectName, const std::string& methodName) {
    TestHelper::Invoke("delMails", kEditorPlat, {{"mailIds", mailIds}},
                       [objectName, methodName](const std::string& answer) {
                           // The receiver is looked up by name when the answer comes, not held by
                           // pointer, because it may have been destroyed in the meantime.
                           SceneObject* receiver = World::Current().Find(objectName);
                           if (!receiver) return;
                           const Value argument = answer;
                           SendMessage(*receiver, methodName, std::span(&argument, 1));
                       });
    return true;
}

void User::DelMails(const std::string& mailIds, std::function<void(bool, const std::string&)> callback) {
    OnStringResult& receiver = OnStringResult::CreateCallback("delMails", [callback](const std::string& answer) {
        std::optional<Json> json = Json::Parse(answer);
        // Malformed answers and an absent status count as 0, so they are reported as failures
        // together with the raw text.
        int status = json && json->IsObject() ? AdJson::OptInt(*json, "status", 0) : 0;
        if (callback) callback(status == 1, answer);
    });
    if (!Impl().DelMail(mailIds, receiver.Owner().Name(), "OnResult")) {
        // After a refusal no answer will come to remove the receiver, so it is destroyed here. The
        // lambda has its own copy of callback, which leaves this one usable for the failure
        // report.
        Destroy(receiver.Owner());
        if (callback) callback(false, "");
    }
}

void UserJumpAPI::JumpUserprivacyPage() {
    try {
        if (auto java = Bridge::FindClass(SdkPlatform::kAccountClass)) Bridge::CallStatic(*java, "openPrivacyPage");
    } catch (const std::exception&) {
        // the page is a courtesy; nothing waits for it
    }
}

void UserJumpAPI::JumpUserServerPage() {
    try {
        if (auto java = Bridge::FindClass(SdkPlatform::kAccountClass)) Bridge::CallStatic(*java, "openUserServerPage");
    } catch (const std::exception&) {
    }
}

std::optional<PlayGameUserInfo> PlayGameUserInfo::Parse(const std::string& data) {
    std::optional<Json> json = Json::Parse(data);
    if (!json || !json->IsObject()) return std::nullopt;
    PlayGameUserInfo info;
    // A field the object lacks does not fail the parse: {"name":"p1"} still yields a player with
    // that name.
    info.displayName = AdJson::OptString(*json, "displayName", "");
    info.playerId = AdJson::OptString(*json, "playerId", "");
    info.name = AdJson::OptString(*json, "name", "");
    return info;
}

}  // namespace mortwake
