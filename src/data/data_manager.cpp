#include "data/data_manager.h"

#include <algorithm>

#include "app/time_manager.h"
#include "data/data_encryption_manager.h"
#include "data/items/debris_system.h"
#include "data/player/record_count_manager.h"
#include "data/recorder_keys.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_prop_group_system.h"
#include "data/store/random_store_data_system.h"
#include "data/store/store_data_system.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "sdk/sdk_manager.h"

namespace mortwake {

DESCRIBE(DataManager, Component, FIELDS(isTest, isShowSocre, isNotTeach));

namespace {

int Get(std::string_view key, int fallback = 0) {
    Preferences* store = Preferences::Current();
    return store ? store->GetInt(key, fallback) : fallback;
}

void Set(std::string_view key, int value) {
    if (Preferences* store = Preferences::Current()) store->SetInt(key, value);
}

std::string Indexed(std::string_view key, int i) {
    return fmt::format("{}{}", key, i);
}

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

void DataManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void DataManager::OnStart() {
    Init();
}

void DataManager::Init() {
    if (isInited) return;
    isInited = true;
    Singleton::Init();
    // TODO: DailyTaskDataSystem::Init() and AchievementDataSystem::Init() first, once the task tables land.
    StagePropGroupSystem::Init();
    RecordCountManager::Init();
    RandomStoreDataSystem::Init();
    // TODO: PeriodicActivitiesDataSystem::Init() once the activity table lands.
    SDKManager* sdk = SDKManager::Instance();
    if (sdk) sdk->InitSDK();
    StoreDataSystem::Init();
    lotteryActiveNum_ = DataEncryptionManager::GetInt(PlayerRecorderKey::LOTTERY_NUM_KEY, kLotteryDays);
    TimeManager* clock = TimeManager::Instance();
    if (clock && clock->CheckAndSetNextDay()) NextDayRefresh();
    if (lotteryActiveNum_ > kLotteryDays) {
        lotteryActiveNum_ = kLotteryDays;
        LotteryDayRefresh();
    } else if (lotteryActiveNum_ < -1) {
        lotteryActiveNum_ = 0;
        LotteryDayRefresh();
    }
    DataEncryptionManager::SetInt(PlayerRecorderKey::LOGIN_KEY,
                                  DataEncryptionManager::GetInt(PlayerRecorderKey::LOGIN_KEY, 0) + 1);
    isSeverShowSocre = sdk && sdk->GetSeverString("ShowUserScore", "0") == "1";
    if (Get(kIsFirstLogin) == 0) {
        Set(kIsFirstLogin, 1);
        if (Preferences* store = Preferences::Current()) store->SetText(kFirstLoginTime, Clock::Now().ToText());
    }
}

void DataManager::NextDayRefresh() {
    StoreDataSystem::DailyRefresh();
    // TODO: DailyAwardSystem::SetCanGet() and DailyTaskDataSystem::SetDayRefresh() here, once they land.
    LotteryDayRefresh();
    StageDataSystem::DayRefresh();
    // TODO: PVPDataSystem::SetPVPTicketEx(-1) here, once the PVP data lands.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->DailyRefresh();
    // TODO: UnlimitedHunting::ResetChallageNum() on the model here, once the side modes land.
    for (int i = 0; i < kDailyVideos; ++i) Set(Indexed(kDailyVideoState, i), 0);
    const auto& debris = DebrisSystem::DebrisDatas();
    if (!debris.empty()) {
        Set(kTodayDebrisID, debris[Random::Shared().Range(0, static_cast<int>(debris.size()))]->itemID);
    }
    Set(kPopVideoNum, 0);
    Set(kTodayBossPopAni, 0);
    Set(kTodayPopVideoPageTime, 0);
    // TODO: WeaponDataSystem::ResetDailyVideoNum() here, once the weapon table lands.
    for (int i = 0; i < kRecommendOffers; ++i) Set(Indexed(kTodayWatchRecommendVideo, i), 0);
}

void DataManager::LotteryDayRefresh() {
    if (lotteryActiveNum_ < 0) return;
    lotteryActiveNum_ -= 1;
    DataEncryptionManager::SetInt(PlayerRecorderKey::LOTTERY_NUM_KEY, lotteryActiveNum_);
    DataEncryptionManager::SetInt(PlayerRecorderKey::LOTTERY_ENTER_KEY, lotteryActiveNum_ == -1 ? 0 : 1);
}

bool DataManager::CheckLotteryCanBuy() const {
    return DataEncryptionManager::GetInt(PlayerRecorderKey::LOTTERY_ENTER_KEY, 1) == 1;
}

void DataManager::ShootBack(bool isShoot, WeaponType weapon) {
    // TODO: FightingDataManager::OnShoot(isShoot, weapon) while a battle scene is playing, once the battle lands.
    RecordCountManager::OnShoot(isShoot, weapon);
    for (size_t i = 0; i < refreshAction_.size(); ++i) {
        Action<> callback = refreshAction_[i];
        if (callback) callback();
    }
}

void DataManager::EnemyDeadBack(bool isHeadShoot, WeaponType weaponType, EnemyCategory enemyCategory) {
    // TODO: in a battle, Player::HasShootedEnemyDead and FightingDataManager::OnEnemyDead; then the achievements
    // KillDaroves and LimitedWeaponKill, the daily tasks KillDaroves, SnpierKill, ShotGunKill, KillElite and
    // MachineGunKill, and for a head shot the daily task and achievement HeadShot, each +1 with the gun kind and
    // category as filters, once the battle and the task tables land.
    RecordCountManager::OnEnemyDead(isHeadShoot, weaponType, enemyCategory);
    // TODO: PeriodicActivitiesDataSystem::SetAllActivetyKillCount(isHeadShoot, weaponType, enemyCategory, 1).
    for (size_t i = 0; i < refreshAction_.size(); ++i) {
        Action<> callback = refreshAction_[i];
        if (callback) callback();
    }
}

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
