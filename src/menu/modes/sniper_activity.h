#pragma once
// The sniper ladder: six sniper stages played in order, renewed every 48 hours, each paying one item drawn among
// those the player can still obtain.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace mortwake {

class WeaponBaseData;

/// One rung of the ladder (a row of "SniperActivityData"), with its saved passed and claimed flags. The
/// per-chapter arrays are read at passed chapter - 1.
class SniperActivityData {
public:
    static constexpr const char* kSaveKey = "SNIPER_ACTIVITY_INFOS";

    int index = 0;                ///< 1 to 6 in ladder order.
    int stageID = 0;              ///< A stage of play type InfinitiSniper.
    std::vector<int> rewards;     ///< The reward table's tID.
    std::vector<int> enemyWaves;  ///< Enemy-level offset per wave index.
    std::vector<int> priceType;   ///< ConsumeType of the entry price.
    std::vector<int> priceNum;

    bool IsPass() const { return isPass_; }
    bool IsCanGet() const { return isCanGet_; }
    /// Drawn when the ladder is made; never saved, so a restart draws again.
    const std::string& curRewards() const { return curRewards_; }
    void SetCurReard(std::string reward) { curRewards_ = std::move(reward); }

    /// "isPass_isCanGet", each 1 or 0; absent reads as "0_0".
    void Load();
    void Save() const;
    void Pass();
    void GetReward();
    void Reset();

private:
    bool isPass_ = false;
    bool isCanGet_ = false;
    std::string curRewards_;
};

/// One reward table of the ladder (a row of "SniperActivityRewardData"): parallel item ids, counts and weights.
class SniperActivityRewardData {
public:
    int tID = 0;
    std::vector<int> rewardID;
    std::vector<int> rewardCount;
    std::vector<int> weight;
};

/// The sniper ladder's model, owned by the data hub. Its window is 48 hours from a local midnight; every tick compares
/// the window's start with the clock manager's cached time.
class SniperActivity {
public:
    static constexpr int MAX_INDEX = 7;  ///< The ladder position that stands for every stage passed.
    static constexpr int kCycleSeconds = 48 * 3600;
    static constexpr const char* kTimeKey = "SNIPER_TIME_DAY";

    /// Uniform integer in [0, n); the game's shared source unless a test puts its own.
    std::function<int(int)> randomInt;

    /// The ladder of the shipped tables.
    SniperActivity();
    /// The ladder of the given rows, drawing with `random` (uniform in [0, n)) when it is set.
    SniperActivity(std::vector<std::shared_ptr<SniperActivityData>> ladder,
                   std::vector<std::shared_ptr<SniperActivityRewardData>> rewards, std::function<int(int)> random = {});
    ~SniperActivity();
    SniperActivity(const SniperActivity&) = delete;
    SniperActivity& operator=(const SniperActivity&) = delete;

    SniperActivityData* GetData(int index);
    int CurIndex() const { return curIndex_; }
    int RefreshTimeTick() const { return refreshTimeTick_; }
    const DateTime& RecorderDayTime() const { return recorderDayTime_; }
    const std::vector<std::shared_ptr<SniperActivityData>>& SniperDatas() const { return sniperDatas_; }
    /// The name key of the current rung's stage, of the first rung's once all are passed.
    std::string CurSniperName();
    /// The rifle the battle being started forces; empty when none was chosen.
    std::string TryWeaponName() const;
    void SetTryWeapon(WeaponBaseData* weapon) { tryWeaponData_ = weapon; }

    /// One item of table `tID` among those the player can still obtain, drawn by weight, as "id_count"; empty
    /// when the table is missing or nothing is left to draw.
    std::string GetRandomReward(int tID);
    /// Whether the player can still obtain item `id`: a gun not held, debris not full, gear or a refit not owned.
    static bool CheckRewardCanGet(int id);
    void RefreshCurIndex();
    /// The enemy-level offset of wave `waves`: the running rung's, else the default infinite-sniper table's.
    int GetWavesEnemyLevel(int waves) const;
    bool CheckIsCanGet(int index);
    /// The rung before the current one has an unclaimed reward.
    bool HasRewardGet();
    /// Every finished battle: a won rung of the ladder is passed and claimable; the running rung ends either way.
    void SettleGame(bool isSuccess);
    int GetStartPrice();
    int GetStartPriceType();
    /// Makes the current rung the running one and gives its stage id.
    int StartGame();
    bool HasRunningStage() const { return curSniperActData_ != nullptr; }
    /// The candidates of rung `index`'s reward table (the last table of that tID); untouched when none matches.
    void GetRandomRewards(int index, std::vector<int>& rewardID, std::vector<int>& rewardCount);
    /// The reward drawn for rung `index`; empty without such a rung.
    std::string GetRewardData(int index, int chapter);
    void ReciveReward(int index);
    void SetCallBack(Action<int> timeRefresh, Action<> refresh);

    /// Once a second: the seconds left in the window, and a new window once it is over.
    void OnTick();
    /// The new window starts at the midnight of the day holding now + 1 s; every rung is unpassed and unclaimed.
    void ResetAll();

private:
    /// The entry of a per-chapter array for the passed chapter.
    static int ChapterEntry(const std::vector<int>& values);
    const SniperActivityRewardData* FindRewardTable(int tID, bool last) const;
    static DateTime Now();
    int RandomInt(int n) const;

    int curIndex_ = 1;
    DateTime recorderDayTime_;
    WeaponBaseData* tryWeaponData_ = nullptr;  ///< A row of the weapon table.
    std::vector<std::shared_ptr<SniperActivityData>> sniperDatas_;
    std::vector<std::shared_ptr<SniperActivityRewardData>> sniperRewardDatas_;
    Action<int> timeRefreshAction_;
    Action<> allRefreshAction_;
    int refreshTimeTick_ = kCycleSeconds;
    SniperActivityData* curSniperActData_ = nullptr;
    /// Its own source, seeded from the clock, so that its draws leave the battles' shared numbers alone.
    mutable Random random_;
};

}  // namespace mortwake
