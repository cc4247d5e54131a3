#pragma once
// The daily challenge: three special stages at a time, renewed every hour on the hour (in UTC) or at once for
// diamonds; slots 1 and 2 ask for a gun of a drawn weapon type.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/battle_kinds.h"
#include "engine/core/action.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace mortwake {

class StageData;

/// One row of "DailyChallengeData": a weapon condition, its draw weight, the stages it may draw, and one chapter's
/// reward lists of the three slots.
class DailyChallengeData {
public:
    WeaponType weaponType = WeaponType::None;  ///< -1: no condition (slot 0's row).
    float weight = 0;                          ///< Replaced at load by the running sum up to this row.
    int rewardChapter = 0;                     ///< 0: the row holds no reward lists.
    std::vector<int> levels;
    /// The three slots' lists, split by "|", each of reward texts split by ",".
    std::string rewards;
    std::vector<std::string> weaponDebrisReward;  ///< Extra reward of a slot with this condition, per chapter.
};

/// The slot being played, or won and not yet paid.
class AccessedDailyLevel {
public:
    bool suc = false;
    int index = 0;
    int levelID = 0;
    WeaponType limitWeapon = WeaponType::None;
    std::vector<std::string> rewards;  ///< Fixed when the slot starts.
};

/// The daily challenge's model, owned by the data hub. The hour is counted in ticks after start; the clock is read
/// again only at the next start.
class DailyChallenge {
public:
    static constexpr int LEVEL_NUM = 3;
    static constexpr int SEC_PER_HOUR = 3600;
    static constexpr const char* kTimeStampKey = "DAILYCHALLENGE_TIMESTAMP5";
    static constexpr const char* kLevelsKey = "DAILYCHALLENGE_LEVELS";
    /// A won slot waits here until the main page pays it, so quitting first does not lose it.
    static constexpr const char* kWonKey = "DAILYCHALLENGE_WON_LEVEL";

    using Conditions = std::array<WeaponType, LEVEL_NUM>;

    /// Uniform integer in [0, n) and float in [0, max] with both ends; the shared source unless a test puts its own.
    std::function<int(int)> randomInt;
    std::function<float(float)> randomFloat;

    /// The challenge of the shipped table.
    DailyChallenge();
    /// The challenge of the given rows (their weights as the table gives them), drawing with the given sources when
    /// they are set.
    DailyChallenge(std::vector<std::shared_ptr<DailyChallengeData>> rows, std::function<int(int)> randomIndex,
                   std::function<float(float)> randomWeight);
    ~DailyChallenge();
    DailyChallenge(const DailyChallenge&) = delete;
    DailyChallenge& operator=(const DailyChallenge&) = delete;

    /// Renews all three slots and saves them with the time stamp.
    void RefreshAll();
    /// Renews one slot: its condition (none for slot 0) and a stage of that condition's row.
    void RefreshLimitWeapon(int index, bool needSave);
    /// The paid refresh: RefreshAll, then the refresh callback.
    void ActiveRefresh();
    void BindActions(Action<int> tickAction, Action<Conditions> refreshAction);

    /// Sets a slot's stage row up for its battle: the row's own gun limit from the table, or the sniper rifle for a
    /// Sniper slot. The row is shared, so an earlier Sniper slot's limit must not stay on it.
    void ApplyCondition(StageData& stage, WeaponType condition);
    /// Records the slot being started, its rewards fixed now.
    void AccessDailyChallenge(int index, int chapter);
    std::vector<std::string> GetDailyChallengeRewards(int chapter, int index) const;
    /// A battle of another stage starts: a slot that was left unsettled is forgotten.
    void OnBattleStart(int stageID);
    /// Every finished battle; only a battle of the recorded slot's stage counts. A win renews that slot and keeps its
    /// rewards until paid; a loss forgets the slot.
    void OnLevelComplete(bool suc, int stageID);
    bool NeedPushDailyRewardPage() const { return wonLevel_.has_value(); }
    /// The won slot (or slots) to pay; valid while NeedPushDailyRewardPage.
    const AccessedDailyLevel& rewardLevel() const { return *wonLevel_; }
    void OnDailyChallengeRewarsGot();

    const std::array<int, LEVEL_NUM>& Levels() const { return levels_; }
    const Conditions& LimitWeapon() const { return limitWeapon_; }
    int RemainSeconds() const { return remainSecs_; }
    int SavedTimeStamp() const { return savedTimeStamp_; }
    const std::optional<AccessedDailyLevel>& Accessed() const { return accessedDailyLevel_; }
    /// The first row of that condition, or nullptr.
    const DailyChallengeData* RowOf(WeaponType type) const;

    /// Once a second.
    void OnTick();

private:
    void LoadXmlData(std::vector<std::shared_ptr<DailyChallengeData>> rows);
    void Load(bool needRefresh);
    void CheckDataTrue();
    void Save(bool savedTimeStamp);
    void SaveWon();
    int SecondsSinceStart() const;
    int RandomInt(int n) const;
    float RandomFloat(float max) const;

    std::array<int, LEVEL_NUM> levels_{};
    Conditions limitWeapon_{WeaponType::None, WeaponType::None, WeaponType::None};
    Action<int> onTickAction_;
    Action<Conditions> onRefreshAction_;
    int remainSecs_ = 0;  ///< Seconds since the last hourly mark, 0 to 3599.
    int savedTimeStamp_ = 0;
    DateTime startDate_;
    std::optional<AccessedDailyLevel> accessedDailyLevel_;
    std::optional<AccessedDailyLevel> wonLevel_;
    std::vector<std::shared_ptr<DailyChallengeData>> dailyChallengeData_;
    std::map<int, std::vector<std::vector<std::string>>> rewardData_;
    std::map<int, WeaponType> tableGunType_;  ///< Stage id to the gun limit its row had before a slot set it.
    /// Its own source, seeded from the clock, so that its draws leave the battles' shared numbers alone.
    mutable Random random_;
};

}  // namespace mortwake
