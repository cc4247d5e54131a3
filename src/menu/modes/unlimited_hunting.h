#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/action.h"

namespace mortwake {

class StageData;

/// Unlimited hunting, the daily endless wave mode: the day's price step (energy, then diamonds, then none), the
/// mode's stage rebuilt from the player's furthest story stage, and the run in play, whose weapon alloy grows
/// with the waves begun and which pays its all-pass debris on a win. A plain object owned by the data hub.
class UnlimitedHunting {
public:
    /// What the day's next run costs.
    enum class HuntingChallgeType { Energy = 0, Diamond = 1, End = 2 };

    static constexpr int kWaves = 21;
    static constexpr const char* kConsumeKey = "UNLIMITED_SNIPER_CONSUME";
    static constexpr int kWeaponAlloyID = 11022;
    static constexpr int kAllPassCount = 3;  ///< Pieces of one star-up debris for a won run.

    /// By wave index: the offset to the furthest stage's enemy level, the share of the stage's coins and DNA
    /// earned by reaching the wave, and the weapon alloy earned as it begins.
    static constexpr std::array<int, kWaves> EnemyLevel{-4, -2, 0,  1,  2,  3,  6,  8,  10, 12, 15,
                                                        17, 18, 19, 20, 20, 20, 20, 20, 20, 20};
    static constexpr std::array<float, kWaves> RewardAddPre{0,     0.35f, 0.36f, 0.37f, 0.38f, 0.39f, 0.40f,
                                                            0.41f, 0.42f, 0.43f, 0.44f, 0.45f, 0.46f, 0.47f,
                                                            0.48f, 0.49f, 0.50f, 0.51f, 0.52f, 0.53f, 0.54f};
    static constexpr std::array<int, kWaves> weaponAlloy{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2};

    /// Rebuilds the challenge and reads the day's price step.
    UnlimitedHunting();

    /// Takes the furthest story stage's rewards over into the mode's stage row, marks it unwon and clears the
    /// run; then runs the refresh callbacks.
    void SetChallengeData();
    /// Arms a run: its all-pass reward drawn, its alloy at 0, the day's step moved on (not in test mode).
    void DoChallage();
    /// The battle's word that wave `index` begins.
    void SetWaveSuccess(int index);
    /// The share of the stage's coins and DNA earned by reaching wave `index`, summed in single precision.
    static float GetWaveRewardAddPre(int index);
    /// Settles an armed run once, whatever stage the battle played: the alloy of its waves, and on a win the
    /// all-pass reward. Any other settled battle changes nothing.
    void SetSuccess(bool reslut);
    /// Forgets the run once the main page has announced it.
    void GetPassReward();
    /// The new day: the first run costs energy again.
    void ResetChallageNum();

    /// Adds the callback unless an equal one is listed.
    void ResiterRefresh(Action<> callback);
    void RemoveRefresh(const Action<>& callback);
    size_t RefreshCount() const { return refresh_.size(); }

    HuntingChallgeType ChallageConsumeType() const { return challageConsumeType_; }
    /// The mode's stage row; nullptr when the stage table has none.
    StageData* CurChallengeData() const { return challengeData_; }
    /// The armed run's reward text ("id_count"); empty when no run waits for settling or announcing.
    const std::string& AllPassReward() const { return allPassReward_; }
    bool IsSuccess() const { return isSuccess_; }
    int WeaponAlloyRewardNum() const { return weaponAlloyRewardNum_; }
    int CurWave() const { return curWave_; }

private:
    void RunRefresh();
    void SaveConsumeType() const;

    std::vector<Action<>> refresh_;
    HuntingChallgeType challageConsumeType_ = HuntingChallgeType::Energy;
    StageData* challengeData_ = nullptr;
    std::string allPassReward_;
    bool isSuccess_ = false;
    bool settled_ = false;  ///< The armed run was paid; it stays armed only for its announcement.
    int weaponAlloyRewardNum_ = 0;
    int curWave_ = 0;
};

}  // namespace mortwake
