/*
 * Starts the game data once, resets the daily values when a new day has come, and passes shots and
 * kills on to the systems that count them. Init starts the data systems, loads the lottery number
 * and then asks TimeManager for a new day, which leads to NextDayRefresh. The video counters read
 * by the accessors further down live in Preferences through Get and Set, while the lottery and
 * login numbers go through DataEncryptionManager. ShootBack and EnemyDeadBack feed the statistics
 * first and run the registered refresh callbacks last, so a listener sees counts that already
 * include the event.
 */
#include "data/data_manager.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "stage/fighting_data_manager.h"

#include <algorithm>

#include "app/time_manager.h"
#include "data/activity/periodic_activities_data_system.h"
#include "data/data_encryption_manager.h"
#include "data/items/debris_system.h"
#include "data/player/record_count_manager.h"
#include "data/pvp/pvp_data_system.h"
#include "data/recorder_keys.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_prop_group_system.h"
#include "data/store/random_store_data_system.h"
#include "data/store/store_data_system.h"
#include "data/task/achievement_data_system.h"
#include "data/task/daily_award_system.h"
#include "data/task/daily_task_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/ui/gui.h"
#include "menu/modes/boss_challenge.h"
#include "menu/modes/daily_challenge.h"
#include "menu/modes/sniper_activity.h"
#include "menu/modes/unlimited_hunting.h"
#include "menu/rewards/mail_data.h"
#include "menu/store/user_score.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(DataManager, Component, FIELDS(isTest, isShowSocre, isNotTeach));

namespace {

// With no Preferences the fallback comes back, so a caller cannot tell an unset key from a missing
// store.
int Get(std::string_view key, int fallback = 0) {
    Preferences* store = Preferences::Current();
    return store ? store->GetInt(key, fallback) : fallback;
}

// Without Preferences the value is dropped silently and the next Get gives its fallback.
void Set(std::string_view key, int value) {
    if (Preferences* store = Preferences::Current()) store->SetInt(key, value);
}

// The number follows the key with nothing in between: DailyVideoState and 2 give DailyVideoState2.
// NextDayRefresh and the accessors must build the same text, or a reset would miss the value being
// read.
std::string Indexed(std::string_view key, int i) {
    return fmt::format("{}{}", key, i);
}

// Values are stored under these names, so changing one leaves the value saved under the old name
// unread. Names used with Indexed are just the front part of the stored key.
constexpr const char* kDailyVideoState = "DailyVideoState";
constexpr const char* kTodayDebrisID = "TodayDebrisID";
constexpr const char* kPopVideoNum = "PopVideoNum";
constexpr const char* kTodayPopVideoPageTime = "TodayPopVideoPageTime";
constexpr const char* kTodayBossPopAni = "TodayBossPopAni";
constexpr const char* kWatchRecommendVideo = "WatchRecommendVideo";
constexpr const char* kTodayWatchRecommendVideo = "TodayWatchRecommendVideo";
constexpr const char* kDebrisDailyVideoCount = "DebrisDailyVideoCount";
constexpr const char* kIsFirstLogin = "IsFirstLogin";
constexpr const char* kFirstLoginTime = "FirstLoginTime";

}  // namespace

// Both are defined here because the header merely forward-declares the six owned classes, and
// destroying a unique_ptr needs the complete type.
DataManager::DataManager() = default;
DataManager::~DataManager() = default;

// Built at the first call; later calls return the same object, so the reference holds as long as
// this DataManager does. The five accessors below work the same way.
mortwake::MailData& DataManager::mailData() {
    if (!mailData_) mailData_ = std::make_unique<mortwake::MailData>();
    return *mailData_;
}

mortwake::UserScore& DataManager::userScore() {
    if (!userScore_) userScore_ = std::make_unique<mortwake::UserScore>();
    return *userScore_;
}

mortwake::UnlimitedHunting& DataManager::unlimitedHunting() {
    if (!unlimitedHunting_) unlimitedHunting_ = std::make_unique<mortwake::UnlimitedHunting>();
    return *unlimitedHunting_;
}

mortwake::BossChallenge& DataManager::bossChallenge() {
    if (!bossChallenge_) bossChallenge_ = std::make_unique<mortwake::BossChallenge>();
    return *bossChallenge_;
}

mortwake::SniperActivity& DataManager::sniperActivity() {
    if (!sniperActivity_) sniperActivity_ = std::make_unique<mortwake::SniperActivity>();
    return *sniperActivity_;
}

mortwake::DailyChallenge& DataManager::dailyChallenge() {
    if (!dailyChallenge_) dailyChallenge_ = std::make_unique<mortwake::DailyChallenge>();
    return *dailyChallenge_;
}

void DataManager::OnGui() {
    if (!isSeverShowSocre && !isShowSocre) return;
    constexpr int kStep = 100;
    const Vec2i screen = Application::ScreenSize();
    // The panel scales with the screen: 1920 by 1080 gives top = 216 and buttons 96 wide, so minus
    // starts at x = 200 and plus at 296.
    const float top = static_cast<float>(screen.y) / 5;
    const float button = static_cast<float>(screen.x) / 20;
    constexpr float kRowHeight = 40;
    constexpr float kLabelWidth = 200;
    Gui::Label({0, top, kLabelWidth, kRowHeight}, fmt::format("评分： {}", userScore().GetTotalUserRatingScore()));
    // The buttons hand over a signed step, -100 or 100, not a new total.
    if (Gui::Button({kLabelWidth, top, button, kRowHeight}, "-")) userScore().SetUserRatingScore(-kStep);
    if (Gui::Button({kLabelWidth + button, top, button, kRowHeight}, "+")) userScore().SetUserRatingScore(kStep);
}

void DataManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void DataManager::OnStart() {
    Init();
}

void DataManager::Init() {
    // A second run would count another login. The flag is set before the work, so a call coming
    // from inside one of the systems started below also returns at once.
    if (isInited) return;
    isInited = true;
    Singleton::Init();
    DailyTaskDataSystem::Init();
    AchievementDataSystem::Init();
    StagePropGroupSystem::Init();
    RecordCountManager::Init();
    RandomStoreDataSystem::Init();
    // The hooks are set before InitSDK, so they are in place for whatever it starts. An advert has
    // no weapon and no enemy, hence None and -1.
    SDKManager::hooks.countWatchAdsTask = [] {
        DailyTaskDataSystem::SetValue(DailyTaskType::WatchADS, 1, WeaponType::None, -1);
    };
    SDKManager::hooks.userScore = [] {
        // Looked up at call time instead of capturing this, so a call without an instance yields
        // null and not a stale pointer.
        DataManager* hub = DataManager::Instance();
        return hub ? &hub->userScore() : nullptr;
    };
    PeriodicActivitiesDataSystem::Init();
    SDKManager* sdk = SDKManager::Instance();
    if (sdk) sdk->InitSDK();
    StoreDataSystem::Init();
    // Must be loaded before the new-day test, because NextDayRefresh counts it down. With nothing
    // saved it starts at 3.
    lotteryActiveNum_ = DataEncryptionManager::GetInt(PlayerRecorderKey::LOTTERY_NUM_KEY, kLotteryDays);
    TimeManager* clock = TimeManager::Instance();
    if (clock && clock->CheckAndSetNextDay()) NextDayRefresh();
    // Brings a saved number outside -1 to 3 back into range and saves it through
    // LotteryDayRefresh, which takes one more off: 7 becomes 3, then 2. For -5 it is first set to
    // 0, since LotteryDayRefresh ignores negative numbers, and ends at -1, lottery over.
    if (lotteryActiveNum_ > kLotteryDays) {
        lotteryActiveNum_ = kLotteryDays;
        LotteryDayRefresh();
    } else if (lotteryActiveNum_ < -1) {
        lotteryActiveNum_ = 0;
        LotteryDayRefresh();
    }
    DataEncryptionManager::SetInt(PlayerRecorderKey::LOGIN_KEY,
                                  DataEncryptionManager::GetInt(PlayerRecorderKey::LOGIN_KEY, 0) + 1);
    // Nothing but the answer "1" sets this switch; without an SDK manager it stays false.
    isSeverShowSocre = sdk && sdk->GetSeverString("ShowUserScore", "0") == "1";
    if (Get(kIsFirstLogin) == 0) {
        Set(kIsFirstLogin, 1);
        if (Preferences* store = Preferences::Current()) store->SetText(kFirstLoginTime, Clock::Now().ToText());
        // Called just to build the object now; it changes nothing if NextDayRefresh has already
        // made it.
        unlimitedHunting();
    }
}

void DataManager::NextDayRefresh() {
    StoreDataSystem::DailyRefresh();
    DailyAwardSystem::SetCanGet();
    DailyTaskDataSystem::SetDayRefresh();
    LotteryDayRefresh();
    StageDataSystem::DayRefresh();
    PVPDataSystem::SetPVPTicketEx(-1);
    if (SDKManager* sdk = SDKManager::Instance()) sdk->DailyRefresh();
    unlimitedHunting().ResetChallageNum();
    // Clears DailyVideoState0 to DailyVideoState4. A state kept under a higher number would
    // outlive the day.
    for (int i = 0; i < kDailyVideos; ++i) Set(Indexed(kDailyVideoState, i), 0);
    const auto& debris = DebrisSystem::DebrisDatas();
    // With no debris rows the id stored earlier stays in force.
    if (!debris.empty()) {
        Set(kTodayDebrisID, debris[Random::Shared().Range(0, static_cast<int>(debris.size()))]->itemID);
    }
    Set(kPopVideoNum, 0);
    Set(kTodayBossPopAni, 0);
    Set(kTodayPopVideoPageTime, 0);
    WeaponDataSystem::ResetDailyVideoNum();
    // Today's counts go back to 0, while the totals under kWatchRecommendVideo keep growing.
    for (int i = 0; i < kRecommendOffers; ++i) Set(Indexed(kTodayWatchRecommendVideo, i), 0);
}

// Counts one day down: 3, 2, 1, 0, then -1, where it stops. The lottery is active from 0 upwards,
// so the enter key stays 1 until the step that reaches -1 writes 0.
void DataManager::LotteryDayRefresh() {
    if (lotteryActiveNum_ < 0) return;
    lotteryActiveNum_ -= 1;
    DataEncryptionManager::SetInt(PlayerRecorderKey::LOTTERY_NUM_KEY, lotteryActiveNum_);
    DataEncryptionManager::SetInt(PlayerRecorderKey::LOTTERY_ENTER_KEY, lotteryActiveNum_ == -1 ? 0 : 1);
}

// Reads the saved key, not lotteryActiveNum_; with nothing saved the answer is yes.
bool DataManager::CheckLotteryCanBuy() const {
    return DataEncryptionManager::GetInt(PlayerRecorderKey::LOTTERY_ENTER_KEY, 1) == 1;
}

void DataManager::ShootBack(bool isShoot, WeaponType weapon) {
    GameScene* scene = GameScene::Self();
    // The battle statistics take a shot only while the scene is Playing; RecordCountManager gets
    // it in any case.
    if (scene && scene->GameState() == GamePlayingState::Playing) {
        if (FightingDataManager* battle = FightingDataManager::Instance()) battle->OnShoot(isShoot, weapon);
    }
    RecordCountManager::OnShoot(isShoot, weapon);
    // Going by index and copying each callback lets a callback register or remove entries while
    // the loop runs: a reallocated vector would break an iterator or destroy the function being
    // called.
    for (size_t i = 0; i < refreshAction_.size(); ++i) {
        Action<> callback = refreshAction_[i];
        if (callback) callback();
    }
}

void DataManager::EnemyDeadBack(bool isHeadShoot, WeaponType weaponType, EnemyCategory enemyCategory) {
    // Unlike ShootBack, this asks only for a scene and not for its state, so a kill outside
    // Playing still reaches the battle statistics.
    if (GameScene* scene = GameScene::Self()) {
        if (Player* player = scene->player.TryGet()) player->SetHasShootedEnemyDead(true);
        if (FightingDataManager* battle = FightingDataManager::Instance())
            battle->OnEnemyDead(isHeadShoot, weaponType, enemyCategory);
    }
    const int category = static_cast<int>(enemyCategory);
    AchievementDataSystem::SetValue(AchievementType::KillDaroves, 1, weaponType, category);
    AchievementDataSystem::SetValue(AchievementType::LimitedWeaponKill, 1, weaponType, category);
    // The kill is sent under all five types whatever the weapon; weapon and category go along so
    // that the receiver can tell them apart.
    for (DailyTaskType kill : {DailyTaskType::KillDaroves, DailyTaskType::SnpierKill, DailyTaskType::ShotGunKill,
                               DailyTaskType::KillElite, DailyTaskType::MachineGunKill}) {
        DailyTaskDataSystem::SetValue(kill, 1, weaponType, category);
    }
    if (isHeadShoot) {
        DailyTaskDataSystem::SetValue(DailyTaskType::HeadShot, 1, weaponType, category);
        AchievementDataSystem::SetValue(AchievementType::HeadShot, 1, weaponType, category);
    }
    RecordCountManager::OnEnemyDead(isHeadShoot, weaponType, enemyCategory);
    PeriodicActivitiesDataSystem::SetAllActivetyKillCount(isHeadShoot, weaponType, category, 1);
    for (size_t i = 0; i < refreshAction_.size(); ++i) {
        Action<> callback = refreshAction_[i];
        if (callback) callback();
    }
}

// Callbacks are matched by equality, so whoever registers one needs an equal Action later to
// remove it.
void DataManager::RegisterRefreshAction(Action<> callback) {
    if (std::find(refreshAction_.begin(), refreshAction_.end(), callback) == refreshAction_.end()) {
        refreshAction_.push_back(std::move(callback));
    }
}

void DataManager::RemoveRefreshAction(const Action<>& callback) {
    std::erase(refreshAction_, callback);
}

int DataManager::GetDailyVideoState(int i) const {
    return Get(Indexed(kDailyVideoState, i));
}

void DataManager::SetDailyVideoState(int i, int state) {
    Set(Indexed(kDailyVideoState, i), state);
}

int DataManager::GetTodayDebrisID() const {
    return Get(kTodayDebrisID, kDefaultTodayDebris);
}

int DataManager::GetPopVideoNum() const {
    return Get(kPopVideoNum);
}

void DataManager::SetPopVideoNum() {
    Set(kPopVideoNum, GetPopVideoNum() + 1);
}

int DataManager::TodayPopVideoPageTime() const {
    return Get(kTodayPopVideoPageTime);
}

void DataManager::SetTodayPopVideoPageTime(int value) {
    Set(kTodayPopVideoPageTime, value);
}

int DataManager::GetWatchRecommendVideo(int i) const {
    return Get(Indexed(kWatchRecommendVideo, i));
}

int DataManager::GetTodayWatchRecommendVideo(int i) const {
    return Get(Indexed(kTodayWatchRecommendVideo, i));
}

// With a total of 9 and 2 today for offer 1, one call leaves 10 and 3.
void DataManager::SetWatchRecommendVideo(int i) {
    Set(Indexed(kWatchRecommendVideo, i), GetWatchRecommendVideo(i) + 1);
    SetTodayWatchRecommendVideo(i);
}

void DataManager::SetTodayWatchRecommendVideo(int i) {
    Set(Indexed(kTodayWatchRecommendVideo, i), GetTodayWatchRecommendVideo(i) + 1);
}

int DataManager::GetDebrisDailyVideoCount(int id) const {
    return Get(Indexed(kDebrisDailyVideoCount, id));
}

void DataManager::SetDebrisDailyVideoCount(int id, int num) {
    Set(Indexed(kDebrisDailyVideoCount, id), num);
}

}  // namespace mortwake
