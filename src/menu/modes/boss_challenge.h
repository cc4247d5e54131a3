#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/date_time.h"
#include "engine/core/ref.h"

namespace mortwake {

class StageData;
class TimeManager;

/// The daily boss fight: a free attempt, tried again after a loss once a wait has run out or a video was
/// watched; a win opens two attempts for diamonds; then nothing until the day's window of 24 hours from a local
/// midnight ends. Every win pays the day's rewards, drawn at each new day. A plain object owned by the data hub;
/// it ticks once a second on the game's clock.
class BossChallenge {
public:
    enum class BossChallengeState { FreeStart = 0, Wait = 1, CostStart1 = 2, CostStart2 = 3, Finish = 4 };

    static constexpr const char* kDayKey = "BOSSCHALLENGE_TIME_DAY";
    static constexpr const char* kStateKey = "BOSS_CHALLENGE_STATE";
    static constexpr const char* kSkipKey = "BOSSCHALLENGE_TIME_SKIP";
    static constexpr const char* kRewardIDsKey = "BOSS_CHALLENGE_REWARDS_ID";
    static constexpr const char* kRewardCountsKey = "BOSS_CHALLENGE_REWARDS_COUNT";
    static constexpr const char* kDefaultRewardIDs = "11016_16001_16003";
    static constexpr const char* kDefaultRewardCounts = "1_1_1";
    static constexpr int kDaySeconds = 86400;
    static constexpr int kWaitSeconds = 300;
    static constexpr int kGoldBoxID = 11016;

    /// Loads the saved day and registers the tick with the clock.
    BossChallenge();
    ~BossChallenge();
    BossChallenge(const BossChallenge&) = delete;
    BossChallenge& operator=(const BossChallenge&) = delete;

    /// Reads the day's start, the stage, the state and the rewards from the save.
    void SetChallengeData();
    void SetReward();
    /// Draws the day's rewards: a gold box and random debris, one kind of 3 or two kinds of 1 and 2.
    void ResetReward();
    /// Once a second: ends the day when its window is over, and the wait while the pop-up watches it.
    void OnTick();
    /// A new day: the free attempt, a window from the midnight of now + 1 s, new rewards.
    void ResetAll();
    void ChangeState(BossChallengeState state);
    /// The state a battle ending in `won` leaves behind.
    static BossChallengeState NextState(BossChallengeState state, bool won);
    void SetCallBack(Action<int> timeRefresh, Action<> refresh, Action<int> skipTimeRefresh);

    StageData* CurChallengeData() const { return challengeData_; }
    BossChallengeState currentState() const { return currentState_; }
    const std::vector<int>& rewardIDs() const { return rewardIDs_; }
    const std::vector<int>& rewardCounts() const { return rewardCounts_; }
    int refreshTimeTick() const { return refreshTimeTick_; }
    int skipRefreshTimeTick() const { return skipRefreshTimeTick_; }
    const DateTime& recorderDayTime() const { return recorderDayTime_; }

private:
    void SaveDay() const;

    StageData* challengeData_ = nullptr;
    std::vector<int> rewardIDs_;
    std::vector<int> rewardCounts_;
    BossChallengeState currentState_ = BossChallengeState::FreeStart;
    DateTime recorderDayTime_;
    int refreshTimeTick_ = kDaySeconds;
    int skipRefreshTimeTick_ = kWaitSeconds;
    Action<int> timeRefreshAction_;
    Action<> allRefreshAction_;
    Action<int> skipTimeRefreshAction_;
    Action<> tick_;
    Ref<TimeManager> clock_;
};

}  // namespace mortwake
