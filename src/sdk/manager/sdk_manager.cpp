/*
 * Connects the game to the publisher's SDK: adverts and their rewards, daily play counts, sharing,
 * mail and logs. ShowADS is the centre: it settles VIP and test requests itself, otherwise pauses
 * the music, asks KRVSDK and rewards a watched video when the result arrives. Play counts, the
 * share mark and the advert times live in the preferences, and the methods fall back to defaults
 * when there are none. Hooks, where set, take the place of the game's own systems.
 */
#include "sdk/manager/sdk_manager.h"

#include "app/game_audio_manager.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data_system.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "menu/store/user_score.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/user_service.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {

DESCRIBE(SDKManager, Component, FIELDS(adsVideoNum, isTest),
         METHODS(InitSDK, ShowLimitInsertScreen, DailyRefresh, SetFaceBookShare, ExitGame, ShowMail));

namespace {

constexpr double kInsertPauseSeconds = 600;
constexpr double kFirstLoginSeconds = 1200;

Preferences* Store() {
    return Preferences::Current();
}

// Video ids are negative, so id -2 is stored under "ADSNUM-2".
std::string PlaysKey(int id) {
    return "ADSNUM" + std::to_string(id);
}

bool IsVip() {
    auto& hook = SDKManager::hooks.isVip;
    return hook ? hook() : StoreDataSystem::CheckVip();
}

bool MusicOn() {
    auto& hook = SDKManager::hooks.musicOn;
    if (hook) return hook();
    GameAudioManager* audio = GameAudioManager::Instance();
    return audio && audio->GameMusic();
}

void PauseMusic() {
    if (auto& hook = SDKManager::hooks.pauseMusic) return hook();
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PauseMusic();
}

void UnpauseMusic() {
    if (auto& hook = SDKManager::hooks.unpauseMusic) return hook();
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->UnPauseMusic();
}

void CountWatchAdsTask() {
    // Has no fallback: without the hook the task is not counted.
    if (auto& hook = SDKManager::hooks.countWatchAdsTask) hook();
}

bool Chance(double probability) {
    return Random::Shared().Range(0.0f, 1.0f) < probability;
}

}  // namespace

SDKManager::SDKManager() = default;
// Defined here, where UserScore is a complete type, as the unique_ptr needs it for deletion.
SDKManager::~SDKManager() = default;

void SDKManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    InitSDK();
}

void SDKManager::InitSDK() {
    // OnWake calls this and it can be called again by name; the flag keeps the SDK from being set
    // up twice by one manager.
    if (isInit) return;
    isInit = true;
    // Static because KRVSDK receives its address, which must stay valid after this call.
    static SDKManagerImp game;
    KRVSDK::Init(&game);
}

// Uses the hook's score unless the hook is unset or returns null; then the manager creates its own
// on first need and keeps it.
UserScore& SDKManager::Score() {
    if (hooks.userScore) {
        if (UserScore* score = hooks.userScore()) return *score;
    }
    if (!ownScore_) ownScore_ = std::make_unique<UserScore>();
    return *ownScore_;
}

// Settles one fully watched video: counts the task, takes one play off the position and raises the
// rating score.
void SDKManager::Reward(int pos) {
    CountWatchAdsTask();
    SetADSNum(pos, -1);
    Score().SetUserRatingScore(pos == static_cast<int>(VideoADSType::Push_ADS) ? kRatingPushAds : kRatingPerVideo);
}

void SDKManager::ShowADS(int pos, Action<bool> callback) {
    // VIPs skip adverts at positive positions and hear true at once. Position 0 and the negative
    // video positions go on.
    if (pos > 0 && IsVip()) {
        if (callback) callback(true);
        return;
    }
    // Test mode answers true without an advert or a music pause. The score rises at every position
    // here, while a real show raises it only for videos.
    if (isTest) {
        Score().SetUserRatingScore(pos == static_cast<int>(VideoADSType::Push_ADS) ? kRatingPushAds : kRatingPerVideo);
        if (pos < 0) {
            CountWatchAdsTask();
            SetADSNum(pos, -1);
        }
        if (callback) callback(true);
        return;
    }
    if (MusicOn()) PauseMusic();
    Ref<SDKManager> self(this);
    KRVSDK::ShowAdAndVideo(pos, [self, pos, callback](bool result, PushType, AdPlayResultCode, int) {
        // The setting is read again, so music switched off during the advert stays silent.
        if (MusicOn()) UnpauseMusic();
        // The reward needs a watched video and a manager that still exists; the callback hears the
        // result in either case.
        if (result && pos < 0 && self) self->Reward(pos);
        if (callback) callback(result);
    });
}

void SDKManager::ShowLimitInsertScreen(int position) {
    ShowADS(position, {});
}

int SDKManager::GetADSNum(VideoADSType type) {
    return GetADSNum(static_cast<int>(type));
}

int SDKManager::GetADSNum(int id) {
    if (isTest) return kTestPlays;
    int length = static_cast<int>(adsVideoNum.size());
    // Maps id -2 to entry 2 of adsVideoNum. With 4 entries the ids 0 to -3 are covered, and any
    // other id falls back to 1 play.
    int fallback = (-length < id && id <= 0) ? adsVideoNum.at(static_cast<size_t>(-id)) : 1;
    Preferences* store = Store();
    return store ? store->GetInt(PlaysKey(id), fallback) : fallback;
}

void SDKManager::SetADSNum(int id, int num) {
    // A count of -1 is an order to take one play off: 5 left becomes 4. Any other number is stored
    // as it is.
    if (num == -1) num = GetADSNum(id) - 1;
    if (Preferences* store = Store()) store->SetInt(PlaysKey(id), num);
}

void SDKManager::DailyRefresh() {
    Preferences* store = Store();
    if (!store) return;
    // Starts at 1, so entry 0 is not restored. Entry 3 goes to the key of id -3.
    for (size_t i = 1; i < adsVideoNum.size(); ++i) store->SetInt(PlaysKey(-static_cast<int>(i)), adsVideoNum.at(i));
}

void SDKManager::CheckHasVideroADS(Action<bool> callback) {
    KRVSDK::CheckIsVideoReady([callback](bool ready) {
        if (callback) callback(ready);
    });
}

void SDKManager::SendGamePageLog(const std::string& from, const std::string& next) {
    KRVSDK::SendPageLog(true, from, next, "");
}

void SDKManager::SendGameOverLog(bool isSuccess, int reliveCount) {
    KRVSDK::SendGameOverLog(isSuccess, reliveCount, 0, 0, 0, 0);
}

void SDKManager::ConsumLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath) {
    KRVSDK::SendConsumeLog(isBuyItem, costCount, coinOrDiamondId, itemIdFor, consumePath);
}

std::string SDKManager::GetSeverString(const std::string& key, const std::string& def) {
    return KRVSDK::GetServerParamS(key, def);
}

bool SDKManager::CheckFaceBookShare() {
    Preferences* store = Store();
    // Open until the mark is stored, and also open when there are no preferences.
    return !store || store->GetInt(kShareKey, 0) == 0;
}

void SDKManager::SetFaceBookShare() {
    if (Preferences* store = Store()) store->SetInt(kShareKey, 1);
}

void SDKManager::FaceBookShare(Action<> success, Action<> fail) {
    if (isTest) {
        // Called before the mark is set, so CheckFaceBookShare still gives the old answer inside
        // the callback. The real share below keeps the same order.
        if (success) success();
        SetFaceBookShare();
        return;
    }
    Ref<SDKManager> self(this);
    KRVSDK::ShareFacebook(
        [self, success, fail](bool result) {
            if (result) {
                if (success) {
                    success();
                    if (self) self->SetFaceBookShare();
                }
            } else if (fail) {
                fail();
            }
        },
        "");
}

std::string SDKManager::GetUserName() {
    return KRVSDK::user().Impl().GetUid();
}

void SDKManager::ExitGame() {
    KRVSDK::ExitGame();
}

void SDKManager::ShowMail() {
    KRVSDK::user().Impl().ShowMailDialog();
}

int SDKManager::GetMailNum() {
    return KRVSDK::user().Impl().GetNeverReadMailNum();
}

void SDKManager::GetCDKey(const std::string& code,
                          std::function<void(const std::string*, const std::vector<GRewardItem>*)> callback) {
    KRVSDK::user().Impl().GetCDKey(code, std::move(callback));
}

void SDKManager::SetInsertVideoTime(const DateTime& dateTime) {
    if (Preferences* store = Store()) store->SetText(kInsertVideoKey, dateTime.ToText());
}

std::string SDKManager::GetInsertVideoTime() {
    Preferences* store = Store();
    // With no stored time this gives now, so CheckCanInsertVideo measures no pause and refuses
    // until a time has been stored and has aged.
    return store && store->Has(kInsertVideoKey) ? store->GetText(kInsertVideoKey) : Clock::Now().ToText();
}

bool SDKManager::CheckCanInsertVideo() {
    // Unreadable text counts as now: no interstitial until the pause has passed.
    DateTime last = DateTime::Parse(GetInsertVideoTime()).value_or(Clock::Now());
    // Exactly 600 s still refuses.
    if (Clock::Now().TotalSecondsSince(last) <= kInsertPauseSeconds) return false;
    int tier = Score().GetUserRatingState();
    // The chance falls as the rating tier rises: 80% at tier 0, 30% at tier 1 and 10% from tier 2,
    // where VIPs get none. A negative tier gets none either.
    if (tier >= 2) return !IsVip() && Chance(0.1);
    if (tier == 1) return Chance(0.3);
    if (tier == 0) return Chance(0.8);
    return false;
}

// True for the first 20 minutes after the stored login: 1199 s passes, 1200 s does not.
bool SDKManager::CheckIsFirstLoginTime() {
    Preferences* store = Store();
    std::string text = store ? store->GetText(kFirstLoginKey, "0") : "0";
    std::optional<DateTime> first = DateTime::Parse(text);
    // Unreadable text is no first login.
    return first && Clock::Now().TotalSecondsSince(*first) < kFirstLoginSeconds;
}

// Tells the SDK the highest stage or the one being played, asking the hooks first. Outside a
// battle the current level is 0.
int SDKManagerImp::GetGameLevel(bool isMax) {
    const SdkGameHooks& hooks = SDKManager::hooks;
    if (isMax) return hooks.maxStageId ? hooks.maxStageId() : StageDataSystem::Max_Stage_ID();
    if (hooks.currentStageId) return hooks.currentStageId();
    const StageData* stage = FightingDataManager::PlayingStage();
    return stage ? stage->id : 0;
}

}  // namespace mortwake
