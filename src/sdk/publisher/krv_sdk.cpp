/*
 * Routes the game's calls to the publisher services and keeps their shared state in one
 * function-local Facade. Adverts and banners go through Push, remote parameters through User and
 * log records through LogSender, while analytics, sharing and exit go straight to the
 * implementation KRVControl picks. Init stores the game's callback and then starts the services,
 * so it belongs before any other use. Server parameter text that arrives later through
 * OnGotPackListData fills the map that GetServerParamS falls back on.
 */
#include "sdk/publisher/krv_sdk.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/bridge.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/adverts/ad_json.h"
#include "sdk/publisher/analytics.h"
#include "sdk/publisher/log_service.h"
#include "sdk/publisher/sdk_platform.h"
#include "sdk/publisher/sdk_receivers.h"
#include "sdk/publisher/user_service.h"

namespace mortwake {
namespace {

// The three services are built together with the struct, so the accessors can dereference them
// even before Init has run.
struct Facade {
    // Not owned, so a callback passed to Init must outlive its use here; a non-null value also
    // marks the facade as initialised.
    SDKCallback* mInf = nullptr;
    // Owns the default callback when Init was given none; mInf then points into it.
    std::unique_ptr<DefaultSDKCallback> fallback;
    std::unique_ptr<User> user = std::make_unique<User>();
    std::unique_ptr<Push> push = std::make_unique<Push>();
    std::unique_ptr<LogSender> log = std::make_unique<LogSender>();
    std::string serverControlData;
    std::vector<std::function<void(const std::string&)>> packageListeners;
    std::vector<std::function<void()>> refuseListeners;
    bool isAlreadyRefuseStoragePermission = false;
    std::map<std::string, std::string> serverDynamicData;
};

// Built on the first call, so code that runs during static initialisation can use it without
// depending on the order of source files.
Facade& TheFacade() {
    static Facade facade;
    return facade;
}

// Each getter passes its own static holder, so the four services are chosen independently: if the
// editor switch changed between two first uses, an editor service would stand beside a device one.
template <typename Service, typename Editor, typename Device>
Service& Choose(std::unique_ptr<Service>& held) {
    if (!held) {
        if (SdkPlatform::InEditor()) {
            held = std::make_unique<Editor>();
        } else {
            held = std::make_unique<Device>();
        }
    }
    return *held;
}

}  // namespace

IPush& KRVControl::GetPushImpl() {
    static std::unique_ptr<IPush> held;
    return Choose<IPush, PushEditor, PushGP>(held);
}

IUser& KRVControl::GetUserImpl() {
    static std::unique_ptr<IUser> held;
    return Choose<IUser, UserEditor, UserGP>(held);
}

ILog& KRVControl::GetLogImpl() {
    static std::unique_ptr<ILog> held;
    return Choose<ILog, LogEditor, LogGP>(held);
}

IAnaly& KRVControl::GetAnalyImpl() {
    static std::unique_ptr<IAnaly> held;
    return Choose<IAnaly, AnalyEditor, AnalyGP>(held);
}

void LogSender::Init() {
    KRVControl::GetLogImpl().Init();
}

// The setters carry no record type, so everything between InitLog and SendLog belongs to the one
// open record; another record must not be started in between.
void LogSender::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    ILog& log = KRVControl::GetLogImpl();
    log.InitLog(kPageLog);
    log.SetPageType(isPage ? 1 : 2);
    log.SetPageFrom(from);
    log.SetPageTo(to);
    log.SetPageRemark(mark);
    log.SendLog(kPageLog);
}

// Serves both the start and the end of a battle, told apart by `code`: -100 for a start, 1 for a
// win, 0 for a loss. Score and distance lose their fraction toward zero, so 12.9 is logged as 12.
void LogSender::SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                            int coinCollection) {
    ILog& log = KRVControl::GetLogImpl();
    SDKCallback* game = KRVSDK::Callback();
    log.InitLog(kPlayLog);
    log.SetDeathScore(static_cast<int>(score));
    log.SetDeathDistance(static_cast<int>(distance));
    // The level comes from the game's callback; before Init there is none and 0 is logged.
    log.SetDeathRoadName(game ? game->GetGameLevel(false) : 0);
    log.SetDeathRevieveCount(revieveCount);
    log.SetDeathCoinCollection(coinCollection);
    log.SetDeathGameTime(gameTimeSeconds);
    log.SetDeathResult(code);
    log.SendLog(kPlayLog);
}

// Revives, distance and score go out as -1, which keeps them distinct from a real zero in an
// end-of-battle record.
void LogSender::SendStartGameLog() {
    SendPlayLog(kStartOfBattle, -1, -1, -1, 0, 0);
}

void LogSender::SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                int coinCollection) {
    SendPlayLog(isWin ? 1 : 0, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

// The item id is sent twice, as a number and as text with a prefix: item 37 gives "1_37" when
// isBuyItem is true and "4_37" when it is false. The cost goes into the diamond field whichever id
// coinOrDiamondId holds.
void LogSender::SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath) {
    ILog& log = KRVControl::GetLogImpl();
    SDKCallback* game = KRVSDK::Callback();
    log.InitLog(kConsumeLog);
    log.SetConsumeHeroId((isBuyItem ? "1_" : "4_") + std::to_string(itemIdFor));
    log.SetConsumeCardNum(coinOrDiamondId);
    log.SetConsumeItemId(itemIdFor);
    log.SetConsumeDiamondNum(costCount);
    log.SetConsumePath(consumePath);
    // Asks for the level with isMax true, whereas the play log asks with false.
    log.SetConsumeMaxLevel(game ? game->GetGameLevel(true) : 0);
    log.SendLog(kConsumeLog);
}

// Only the first call takes effect; a later one returns early and its callback is ignored.
void KRVSDK::Init(SDKCallback* callback) {
    mortwake::log::Error("Init KRVSDK");
    Facade& facade = TheFacade();
    if (facade.mInf) return;
    if (!callback) {
        facade.fallback = std::make_unique<DefaultSDKCallback>();
        callback = facade.fallback.get();
    }
    // Set before the services start, so that one reaching back through Callback() during its own
    // Init already finds the game.
    facade.mInf = callback;
    // The date is written only when none is stored, so later starts keep the day of the first one.
    // Without preferences the step is skipped and IsFirstOpenDay answers false.
    if (Preferences* preferences = Preferences::Current();
        preferences && preferences->GetText(kFirstOpenDayKey).empty()) {
        preferences->SetText(kFirstOpenDayKey, DateText());
        preferences->Save();
    }
    // These replace the services built with the facade and destroy the old ones, so a reference
    // taken from user(), push() or logSender() before Init must not be kept past this point.
    facade.user = std::make_unique<User>();
    facade.push = std::make_unique<Push>();
    facade.log = std::make_unique<LogSender>();
    facade.user->Init(callback);
    KRVControl::GetAnalyImpl().Init();
    facade.log->Init();
    facade.push->Init();
    // An SDKLinkUI already in the world is kept, so this adds no second one; in the editor none is
    // created.
    if (!SdkPlatform::InEditor() && !World::Current().FindComponent<SDKLinkUI>(true)) {
        World::Current().CreateObject(SDKLinkUI::kObjectName).AddComponent<SDKLinkUI>();
    }
}

bool KRVSDK::Initialised() {
    return TheFacade().mInf != nullptr;
}

SDKCallback* KRVSDK::Callback() {
    return TheFacade().mInf;
}

void KRVSDK::ShowAdAndVideo(int position, AdResultCallback resultCB) {
    push().ShowAdAndVideo(position, std::move(resultCB));
}

void KRVSDK::CheckIsVideoReady(std::function<void(bool)> callback) {
    push().IsVideoReady(std::move(callback));
}

void KRVSDK::ShowBanner(int position, std::function<void(bool)> cb) {
    ShowBanner(position, true, std::move(cb));
}

void KRVSDK::ShowBanner(int position, bool bottom, std::function<void(bool)> cb) {
    ShowBanner(position, std::string(), bottom, std::move(cb));
}

void KRVSDK::ShowBanner(int position, const std::string& bgColor, bool bottom, std::function<void(bool)> cb) {
    push().ShowBanner(position, bgColor, bottom, std::move(cb));
}

void KRVSDK::HideBanner() {
    push().HideBanner();
}

bool KRVSDK::HasBannerShow() {
    return push().HasBannerShow();
}

int KRVSDK::GetBannerHeight() {
    return push().GetBannerHeight();
}

void KRVSDK::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    logSender().SendPageLog(isPage, from, to, mark);
}

void KRVSDK::SendStartGameLog() {
    logSender().SendStartGameLog();
}

void KRVSDK::SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                             int coinCollection) {
    logSender().SendGameOverLog(isWin, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

void KRVSDK::SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath) {
    logSender().SendConsumeLog(isBuyItem, costCount, coinOrDiamondId, itemIdFor, consumePath);
}

// An entry with an empty text still counts as present and wins over defaultVal.
std::string KRVSDK::GetServerParamS(const std::string& key, const std::string& defaultVal) {
    if (user().HasRemoteParam(key)) return user().GetRemoteStringParam(key, defaultVal);
    auto& dynamic = TheFacade().serverDynamicData;
    if (auto found = dynamic.find(key); found != dynamic.end()) return found->second;
    return defaultVal;
}

// Empty text is ignored altogether. Text that is not a JSON object, or has no "param", is still
// kept and passed to the listeners, but leaves the stored parameters as they were.
void KRVSDK::OnGotPackListData(const std::string& data) {
    if (data.empty()) return;
    Facade& facade = TheFacade();
    facade.serverControlData = data;
    std::optional<Json> json = Json::Parse(data);
    const Json* param = json && json->IsObject() ? AdJson::OptJson(*json, "param") : nullptr;
    // Stored before the listeners run, so one that calls GetServerParamS already sees the new
    // values.
    if (param) StoreParameters(*param);
    if (facade.packageListeners.empty()) return;
    mortwake::log::Info("call event");
    auto listeners = facade.packageListeners;  // a listener may add another
    for (auto& listener : listeners) listener(data);
}

// Merges key by key without clearing the map: if one text brings "a" and the next only "b", the
// old "a" remains readable. A key sent again overwrites its value.
void KRVSDK::StoreParameters(const Json& param) {
    Facade& facade = TheFacade();
    for (const auto& [key, value] : param.Members()) {
        if (key.empty()) continue;
        std::string text = AdJson::TextOf(value);
        facade.serverDynamicData[key] = text;
        mortwake::log::Error("{}=> {}", key, text);
    }
}

// A listener added after a text has arrived is not called for it, but can read it from
// ServerControlData().
void KRVSDK::AddPackageListListener(std::function<void(const std::string&)> listener) {
    if (listener) TheFacade().packageListeners.push_back(std::move(listener));
}

void KRVSDK::AddRefuseStoragePermissionListener(std::function<void()> listener) {
    if (!listener) return;
    Facade& facade = TheFacade();
    // The flag is not cleared, so each listener added after such a refusal is told at once, not
    // just the first. It is then stored as well and hears later refusals.
    if (facade.isAlreadyRefuseStoragePermission) listener();
    facade.refuseListeners.push_back(std::move(listener));
}

// The refusal is remembered only when nobody is listening. With listeners present it goes to them
// alone, and the flag stays as it was for any added afterwards.
void KRVSDK::RefuseStoragePermission() {
    Facade& facade = TheFacade();
    if (facade.refuseListeners.empty()) {
        facade.isAlreadyRefuseStoragePermission = true;
        return;
    }
    // Loops over a copy, because a listener that adds another would grow the stored vector and
    // invalidate the iteration.
    auto listeners = facade.refuseListeners;
    for (auto& listener : listeners) listener();
}

const std::string& KRVSDK::ServerControlData() {
    return TheFacade().serverControlData;
}

void KRVSDK::SendGPLog(const std::string& category, const std::string& action, const std::string& label) {
    analys().SendLog(category, action, label);
}

void KRVSDK::SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    analys().SendStreamEvent(eventName, param, newUserEvent);
}

void KRVSDK::SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent) {
    analys().SendStreamEventJson(eventName, json, newUserEvent);
}

bool KRVSDK::HasRemoteConfig(const std::string& key) {
    return user().HasRemoteParam(key);
}

// Looks at the remote value alone, unlike GetServerParamS, which also searches the server's
// dynamic parameters.
std::string KRVSDK::GetRemoteStringParam(const std::string& key, const std::string& defaultVal) {
    return user().GetRemoteStringParam(key, defaultVal);
}

void KRVSDK::ShareFacebook(std::function<void(bool)> result, const std::string& imagePath) {
    KRVControl::GetUserImpl().ShareFackbook(std::move(result), imagePath);
}

void KRVSDK::JumpToGP() {
    KRVControl::GetUserImpl().JumpToGP();
}

void KRVSDK::ExitGame() {
    KRVControl::GetUserImpl().ExitGame();
}

// Compares two texts that both come from DateText; changing that format would stop a first day
// already stored in the old form from matching.
bool KRVSDK::IsFirstOpenDay() {
    Preferences* preferences = Preferences::Current();
    return preferences && preferences->GetText(kFirstOpenDayKey) == DateText();
}

std::string KRVSDK::DateText() {
    return Clock::Now().Format("yyyy_M_d");
}

User& KRVSDK::user() {
    return *TheFacade().user;
}

Push& KRVSDK::push() {
    return *TheFacade().push;
}

LogSender& KRVSDK::logSender() {
    return *TheFacade().log;
}

IAnaly& KRVSDK::analys() {
    return KRVControl::GetAnalyImpl();
}

}  // namespace mortwake
