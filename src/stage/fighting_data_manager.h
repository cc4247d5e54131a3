#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/singleton.h"
#include "data/battle_kinds.h"
#include "data/stages/stage_data.h"

namespace mortwake {

enum class DropType;
enum class WeaponUseState;

/// Whether a battle is an ordinary fight or a scored fight against another player.
enum class FightType { Normal = 0, PVP = 1 };

/// The statistics of one battle, which feed the stage's targets.
struct StageGameData {
    int shootNum = 0;  ///< Shots fired.
    int HurtNum = 0;   ///< Shots that hit.
    int killEnemyNum = 0;
    int headShootNum = 0;  ///< Kills by a head shot.
    int multiKillNum = 0;  ///< Kills of the present chain.
    float gameTime = 0;    ///< Seconds of play.

    /// Head shots per kill, and hits per shot; 0 before the first kill or shot.
    float HeadShotPre() const { return Ratio(headShootNum, killEnemyNum); }
    float HitPre() const { return Ratio(HurtNum, shootNum); }

private:
    static float Ratio(int part, int whole) {
        return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
    }
};

/// The battle being played, kept across scene loads: its stage, the reward of this run, what was picked up, the
/// revives, the wave reached, the statistics, and how the last battle ended; it also settles the battle.
class FightingDataManager : public Singleton<FightingDataManager> {
public:
    static constexpr int kCoinId = 11003;
    static constexpr int kDiamondId = 11004;
    static constexpr int kDnaId = 11005;
    static constexpr int kBloodPackId = 11019;
    static constexpr int kBulletsId = 11020;
    static constexpr int kFirstPropId = 28001;
    static constexpr int kLastPropId = 28010;
    static constexpr float kMultiKillSeconds = 2;  ///< Of play between two kills of one chain.
    static constexpr int kLastPaidChapter = 7;     ///< Passing into a later chapter leaves passStageID alone.

    /// The stage being played; a blank stage of id -1 before any StageInit.
    StageData* curStageData = &blankStage_;
    std::vector<std::pair<int, int>> dropItemList;  ///< Item id and count, in the order first picked up.
    int coinNum = 0;
    int diamondNum = 0;
    int dnaNum = 0;
    int dropCoinNum = 0;
    int dropDNANum = 0;
    int reliveCount = 0;
    std::vector<int> historyTargetPass;
    FightType fightType = FightType::Normal;
    bool isTest = false;  ///< Every gun may be used.
    StageGameData GameCacheData;

    /// The stage of the battle set up, or nullptr when none is (or there is no world to hold the manager).
    static StageData* PlayingStage();

    bool gameBackToMain() const { return gameBackToMain_; }
    bool gameSuccess() const { return gameSuccess_; }
    int EnemyWaves() const { return enemyWaves_; }

    void StageInit(StageData& data);
    /// Sets the same stage up again for the battle scene; answers false.
    bool InitData();
    void RewardInit();
    void SetWavesEnemyLevel(int index);

    int GetCurStageEnemyLevel() const;
    /// The gun the stage forces into the first slot (empty for none) and its kind (None when no kind is forced).
    std::string GetForceWeapon(WeaponType& weaponType) const;
    WeaponUseState CheckGunAvailable(const std::string& gunName) const;

    std::vector<int> GetRandomDrop(StagePropTargetType type, int id) const;
    static DropType ItemIDToDropType(int itemID);
    static int DropTypeToItemID(DropType dropType);
    /// Books one picked-up drop; answers the amount gained.
    int SetDropItem(int id);
    int ParseDropItemCount(int id, int count) const;

    void OnShoot(bool isShoot, WeaponType weaponType);
    void OnEnemyDead(bool isHeadShoot, WeaponType weaponType, EnemyCategory enemyType);
    void PlayerOnHurt(float hp, float maxHp);

    void SettleGame(bool isSuccess);
    /// Coins, DNA and diamonds of the stage reward.
    std::array<int, 3> GetRewardSettleReslut() const;
    /// The picked-up items as reward texts; with `isCollect` they are also given to the player.
    std::vector<std::string> SettleDrops(bool isCollect);
    void SettleStageReward(bool isGetDiamond);
    void SettleTargetStar();
    void SettleNoDropReward();
    int ReturnTargetAddDiamond() const;
    void ResetBackToMain() { gameBackToMain_ = false; }

private:
    void OnWake() override;
    void OnFrame() override;
    /// Whether the battle data has a real stage.
    bool HasStage() const { return curStageData && curStageData->id != -1; }
    /// The running targets met now that entry `i` of the stage's arrays may pay or mark.
    bool TargetCounts(std::size_t i) const;

    StageData blankStage_ = BlankStage();
    static StageData BlankStage();
    bool gameBackToMain_ = false;
    bool gameSuccess_ = false;
    int enemyWaves_ = 0;
    float multiKillTempTime_ = 0;
};

}  // namespace mortwake
