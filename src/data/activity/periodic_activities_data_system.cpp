/*
 * Runs a kill activity whose progress lives in the preference store, so it carries over between
 * runs. SetAllActivetyKillCount raises the counters; Init checks the stored end time and, once it
 * has passed, books rewards for the running type and sets up the next period. Booked rewards stay
 * in the store until DistributionAward hands them to the item system. The type lists hold bare
 * pointers into rows_, so rows and lists have to be filled and cleared together.
 */
#include "data/activity/periodic_activities_data_system.h"

#include "app/time_manager.h"
#include "data/data_change.h"
#include "data/game_data_links.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"

namespace mortwake {

namespace {

constexpr const char* kOnce = "Once";
/// Kills count from this passed stage on.
constexpr int kFirstCountingStage = 12;
// Used when there is no TimeManager to set the end of the period.
constexpr int kPeriodDays = 3;

Preferences* Store() {
    return Preferences::Current();
}

// Without a store, reads give the fallback and writes through SetInt are dropped, so callers need
// no null check.
int GetInt(const char* key, int fallback) {
    Preferences* store = Store();
    return store ? store->GetInt(key, fallback) : fallback;
}

void SetInt(const std::string& key, int value) {
    if (Preferences* store = Store()) store->SetInt(key, value);
}

std::string GetText(const char* key, const char* fallback) {
    Preferences* store = Store();
    return store ? store->GetText(key, fallback) : std::string(fallback);
}

// The numbers match the values of PeriodicActivityType, which GetActivetykillCountByTpye casts to
// int.
const char* CounterKey(int type) {
    switch (type) {
        case 1: return PlayerRecorderKey::ACTIVITY_KIllENEMY;
        case 2: return PlayerRecorderKey::ACTIVITY_HEADSHOT;
        case 3: return PlayerRecorderKey::ACTIVITY_KIllELITEANDBOSS;
        default: return nullptr;
    }
}

}  // namespace

void PeriodicActivitiesDataSystem::Init() {
    Unload();
    rows_ = DataChange::ParseXmlData<PeriodicActivityData>("PeriodicActivityData", "PeriodicActivityDatas",
                                                           "PeriodicActivityData");
    // This is the chapter CreateNewActivity saved when the period began, so passing further
    // chapters meanwhile does not change the rewards of the running period.
    int chapter = GetInt(PlayerRecorderKey::ACTIVITY_CHAPTER, 1);
    for (auto& row : rows_) row->SetRewardInit(chapter);
    AddToItemList();
    weaponType_ = static_cast<WeaponType>(GetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_WEAPON_TYPE, -1));
    log::Info("枪械限制{}", static_cast<int>(weaponType_));
    // Rewards booked in a run that never showed the map are still waiting; they are paid at the next map.
    std::string booked = GetText(PlayerRecorderKey::ACTIVITY_REWARDTYPE_NAME, kOnce);
    if (booked != kOnce && !booked.empty()) canGetRewards_ = true;
    if (ActivityIsOver()) {
        canGetRewards_ = true;
        // Must come before CreateNewActivity, which moves the type on and zeroes the counters that
        // this reads.
        GetActivityAward();
        CreateNewActivity();
    }
}

void PeriodicActivitiesDataSystem::AddToItemList() {
    killEnemy_.clear();
    headShot_.clear();
    eliteAndBoss_.clear();
    // Each list keeps the table's order; a row with another type value lands in none of them.
    for (auto& row : rows_) {
        switch (row->periodicActivityType) {
            case PeriodicActivityType::KillEnemy: killEnemy_.push_back(row.get()); break;
            case PeriodicActivityType::HeadShot: headShot_.push_back(row.get()); break;
            case PeriodicActivityType::KillEliteAndBoss: eliteAndBoss_.push_back(row.get()); break;
        }
    }
}

const std::vector<PeriodicActivityData*>* PeriodicActivitiesDataSystem::ListOf(int type) {
    switch (type) {
        case 1: return &killEnemy_;
        case 2: return &headShot_;
        case 3: return &eliteAndBoss_;
        default: return nullptr;
    }
}

void PeriodicActivitiesDataSystem::SetAllActivetyKillCount(bool isHeadShoot, WeaponType weaponType, int enemyType,
                                                           int num) {
    if (PlayerDataSystem::Player().passStageID < kFirstCountingStage) return;
    Preferences* store = Store();
    if (!store) return;
    auto add = [store, num](const char* key) { store->SetInt(key, store->GetInt(key, 0) + num); };
    // The weapon limit applies to this counter alone. One kill can raise several: a headshot on an
    // enemy of type 1 with the right gun adds num to all three.
    if (weaponType_ == WeaponType::None || weaponType == weaponType_) add(PlayerRecorderKey::ACTIVITY_KIllENEMY);
    if (isHeadShoot) add(PlayerRecorderKey::ACTIVITY_HEADSHOT);
    if (enemyType == 1 || enemyType == 2) add(PlayerRecorderKey::ACTIVITY_KIllELITEANDBOSS);
    log::Debug("普通{} 爆头{} 精英{}", GetActivetykillCountByTpye(PeriodicActivityType::KillEnemy),
               GetActivetykillCountByTpye(PeriodicActivityType::HeadShot),
               GetActivetykillCountByTpye(PeriodicActivityType::KillEliteAndBoss));
}

int PeriodicActivitiesDataSystem::GetActivetykillCountByTpye(PeriodicActivityType type) {
    const char* key = CounterKey(static_cast<int>(type));
    return key ? GetInt(key, 0) : 0;
}

bool PeriodicActivitiesDataSystem::ActivityIsOver() {
    std::string text = GetText(TimeRecorderKey::ACTIVITY_COUNTDOWN, kOnce);
    // No end has been stored yet, so there is no period that could be over.
    if (text == kOnce) return false;
    auto end = DateTime::Parse(text);
    // An end that cannot be read counts as not over, so Init leaves the type and the counters as
    // they are.
    if (!end) {
        log::Error("the activity's end cannot be read: {}", text);
        return false;
    }
    bool over = Clock::Now() > *end;
    log::Debug("是否结束是否结束{} {}", over, text);
    return over;
}

void PeriodicActivitiesDataSystem::GetActivityAward() {
    int type = GetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_TYPE, 1);
    const auto* list = ListOf(type);
    if (!list) return;
    int count = GetActivetykillCountByTpye(static_cast<PeriodicActivityType>(type));
    for (PeriodicActivityData* row : *list) {
        // Stages add up: with needs of 50, 100 and 200, a count of 120 books the first two.
        // Counters of the types not running pay nothing.
        if (row->killNeed <= count) row->Save();
    }
}

void PeriodicActivitiesDataSystem::CreateNewActivity() {
    int type = GetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_TYPE, 1);
    // The types go round: 1 leads to 2, 2 to 3, and 3 back to 1.
    SetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_TYPE, type >= 3 ? 1 : type + 1);
    SetInt(PlayerRecorderKey::ACTIVITY_CHAPTER, StageDataSystem::GetPassChapter());
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->ReSetNextThreeDayTime();
    } else if (Preferences* store = Store()) {
        store->SetText(TimeRecorderKey::ACTIVITY_COUNTDOWN, Clock::Now().AddDays(kPeriodDays).ToText());
    }
    GetNewRandomWeaponType();
    InitAllActivetykillCount();
}

void PeriodicActivitiesDataSystem::GetNewRandomWeaponType() {
    int current = GetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_WEAPON_TYPE, -1);
    int next = Random::Shared().Range(0, 6);
    if (next == 1) next = -1;
    // Avoids the same limit twice running: with 5 stored, a drawn 5 steps to 6 and wraps to 0.
    // With 0 stored, a drawn 0 steps to 1, which the next check turns into -1.
    if (next == current) next = next + 1 == 6 ? 0 : next + 1;
    // No gun has class 1: stepping from 0 lands there, which would count no kill for the whole period.
    if (next == 1) next = -1;
    SetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_WEAPON_TYPE, next);
    weaponType_ = static_cast<WeaponType>(GetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_WEAPON_TYPE, -1));
    log::Info("枪械限制{}", static_cast<int>(weaponType_));
}

void PeriodicActivitiesDataSystem::InitAllActivetykillCount() {
    // CounterKey must know every number of this loop, as its null default cannot become the
    // std::string that SetInt takes.
    for (int type = 1; type <= 3; ++type) SetInt(CounterKey(type), 0);
}

void PeriodicActivitiesDataSystem::DistributionAward() {
    std::string text = GetText(PlayerRecorderKey::ACTIVITY_REWARDTYPE_NAME, kOnce);
    // "Once" is the fallback for a name that was never written, so there is nothing to pay.
    if (text == kOnce) return;
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at each underscore, so 101_205 gives the parts 101 and 205.
    while (true) {
        size_t end = text.find('_', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::vector<int> ids;
    std::vector<int> counts;
    for (const std::string& part : parts) {
        if (part.empty()) return;
        // The same key that PeriodicActivityData::Save builds, a prefix followed by the id; the
        // two have to change together.
        std::string key = fmt::format("{}{}", PlayerRecorderKey::ACTIVITY_REWARDCOUNT, part);
        int count = GetInt(key.c_str(), 0);
        int id = DataChange::StringToIntArray(part, '_').front();
        // A part with a zero id or a zero count is passed over, so it neither pays nor shows up in
        // the award list.
        if (id != 0 && count != 0) {
            ItemBaseDataManage::CollectData(id, count);
            ids.push_back(id);
            counts.push_back(count);
            if (Preferences* store = Store()) store->SetText(PlayerRecorderKey::ACTIVITY_REWARDTYPE_NAME, "");
            // Zeroed once paid, so another call cannot pay the same count again.
            SetInt(key, 0);
        }
    }
    canGetRewards_ = false;
    GameDataLinks::showAward(ids, counts);
}

void PeriodicActivitiesDataSystem::Unload() {
    rows_.clear();
    killEnemy_.clear();
    headShot_.clear();
    eliteAndBoss_.clear();
    weaponType_ = WeaponType::None;
    canGetRewards_ = false;
}

}  // namespace mortwake
