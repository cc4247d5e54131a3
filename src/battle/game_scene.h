#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/control_mode.h"
#include "data/battle_kinds.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class AsyncPool;
class BaseCameraScript;
class BaseEnemy;
class FightingPage;
class FireLine;
struct PlayerDot;
class IEnemyHitAble;
class IEnemySpawn;
class Player;
class PlayerSpawnPoint;
class ScenePrefabs;
class TimeSpeedCtrl;

/// What the battle's camera and controls are doing.
enum class GameMode { None = -1, PlayerMode = 0, CannonMode = 1, Animation = 2, SnipeMode = 3, CG = 4 };
/// Where the battle stands as a whole.
enum class GamePlayingState { Loading = 0, Playing = 1, GameOver = 2, Paused = 3 };

/// The root of a stage scene: the one battle, its player, spawn point, pools, enemies and their targets, its game
/// mode and playing state, reached through Self().
class GameScene : public Component {
public:
    static constexpr int kStagePlayUnlimitedHunting = 6;
    static constexpr int kEnemyKinds = static_cast<int>(EnemyType::DAROVE_NUM);
    static constexpr int kLimbParts = 4;
    static constexpr int kBossCarBulletKinds = 4;
    static constexpr int kEffectsMadeAtOnce = 5;
    static constexpr float kSetUpDelay = 0.1f;   ///< Seconds of game time before the player is loaded.
    static constexpr Vec3 kStunOffset{0, 2, 0};  ///< Metres above the stunned enemy.
    static constexpr float kSkillHitForce = 30;

    Ref<SceneObject> leftPoints;  ///< Scene data: where the big-saw boss places its attack zones.
    Ref<SceneObject> rightPoints;
    bool haveOpne = false;
    int levelID = 0;
    Ref<Player> player;
    Ref<BaseCameraScript> mainCamera;
    Ref<FightingPage> fightingPage;  ///< The heads-up page, shown when the player is set up.
    Ref<PlayerSpawnPoint> playerSpawnPoint;
    std::array<Ref<AsyncPool>, kEnemyKinds> enemyPool;
    std::vector<Ref<IEnemySpawn>> allEnemySpawn;  ///< Triggered spawn points, in trigger order.
    std::vector<Ref<BaseEnemy>> enemyList;        ///< Live enemies, in creation order.
    Ref<AsyncPool> hitHead, hitBlood, hitWall, hitMetal, hitRouRou;
    Ref<AsyncPool> fireLine, fireLineCannon;
    Ref<AsyncPool> stunEffect;
    std::vector<Ref<AsyncPool>> limbsPool;  ///< Scene data: severed limbs by body part.
    std::array<Ref<AsyncPool>, kBossCarBulletKinds> bossCarBullet;
    std::vector<Ref<IEnemyHitAble>> targetList;
    GameMode gameMode = GameMode::None;
    Ref<TimeSpeedCtrl> timeSpeedCtrl;
    int enemyCount = 0;
    GamePlayingState gameState = GamePlayingState::Loading;
    bool isPause = false;
    bool ChangePool = false;  ///< Set by the first crow, which moves its pool under the player's container.
    /// The current stage's play type (unlimited hunting 6 refills clips without the reserve).
    int stagePlayType = 0;

    /// The stage's root; found again once the one kept is gone; nullptr outside a battle.
    static GameScene* Self();

    GameMode GetCurGameModel() const { return gameMode; }
    GameMode GetGameMode() const { return gameMode; }
    GamePlayingState GameState() const { return gameState; }
    /// Stores the state, then resumes every enemy and spawn point for Playing and pauses them otherwise.
    void SetGameState(GamePlayingState state);
    /// Stores the state and nothing else.
    void ChangeGameState(GamePlayingState state) { gameState = state; }
    GamePlayingState PlayingState() const { return gameState; }
    void SetPlayingState(GamePlayingState state) { ChangeGameState(state); }
    bool HaveOpen() const { return haveOpne; }
    void SetHaveOpen(bool open) { haveOpne = open; }
    int EnemyCount() const { return static_cast<int>(enemyList.size()); }
    const std::vector<Ref<BaseEnemy>>& GetEnemys() const { return enemyList; }
    const std::vector<Ref<IEnemyHitAble>>& GetEnemyTargetList() const { return targetList; }
    AsyncPool* GetEnemyPool(EnemyType type);
    /// "E_" and the next count: the first name of a battle is "E_1".
    std::string GetEnemyName();

    /// Called by the level builder once the stage is built.
    void StartGame();
    /// Moves the player onto the path with that index; the seconds its control is held, 0 when none has it.
    float DoChangePlayerPoint(int index);
    void ChangeGameMode(GameMode mode);
    void ChangeControlMode(ControlMode mode);
    /// Stops every spawn point, then recycles every live enemy, last first.
    void DoSceneComplete();
    void StartSimulate();

    void OnEnemyCreated(BaseEnemy& enemy);
    void OnEnemyDie(BaseEnemy& enemy, bool isRecycle);
    void OnEnemySpawnTriggered(IEnemySpawn& spawn);
    void OnEnemySpawnStopped(IEnemySpawn&) {}
    /// Adds or removes a target (no duplicates); every live enemy then chooses its target again.
    void RegistEnemyTarget(IEnemyHitAble& target, bool add);
    void FreezeAllEnemies(bool freeze);
    void PauseAllEnemySpawn(bool pause);
    void StopAllEnemySpawn();
    void DestroyAllEnemy();
    /// A prop's explosion: every live enemy within `dis` metres (the edge included) takes `dmg` with `force`,
    /// and a copy of `dot` when one is given.
    void BombEnemy(const Vec3& origin, float dis, float dmg, float force, const PlayerDot* dot = nullptr);
    /// The role skill's blast on every live enemy within `dis` metres (the edge included).
    void OnPlayerSkillHitEnemy(const Vec3& origin, float dmg, float dis);

    /// The first live enemy strictly within `radius` metres for which `condition` holds (any, without one).
    BaseEnemy* SeekEnemyInRadius(const Vec3& position, float radius,
                                 const std::function<bool(BaseEnemy&)>& condition = {});
    /// Appends every live enemy strictly within `radius` metres.
    void SeekEnemiesInRadius(const Vec3& position, float radius, std::vector<BaseEnemy*>& found);

    void CreateHitHead(const Vec3& position, const Quat& rotation);
    void CreateHitBlood(const Vec3& position, const Quat& rotation);
    void CreateHitWall(const Vec3& position, const Quat& rotation);
    void CreateHitMetal(const Vec3& position, const Quat& rotation);
    void CreateHitRouRou(const Vec3& position, const Quat& rotation);
    /// A wall or metal hit effect at `point` facing along `normal`.
    void CreateHitWall(const Vec3& point, const Vec3& normal);
    void CreateHitMetal(const Vec3& point, const Vec3& normal);
    /// A tracer of the guns' or the mounted cannon's pool, inactive until its Init.
    FireLine* GetFireLine();
    FireLine* GetFireLineCannon();
    /// A stun effect from its pool under `parent`, kStunOffset above it, active.
    SceneObject* CreateHitStun(SceneObject& parent);
    SceneObject* GetStunPoolTran();
    SceneObject* GetLimbs(int part);
    SceneObject* GetBossAttackCars(int kind);
    SceneObject* GetBossAttackCarsParent(int kind);
    /// A damage number on the battle's heads-up page, when it is open.
    void ShowDmg2Screen(int dmg, const Vec3& position, bool critical);

    void DoGlobalSlow(const Curve& curve);
    void DoGlobalSlow();
    void SetGameRunTimeRatio(float scale);
    void ChangeQuality();
    void Test1() { DoChangePlayerPoint(1); }
    void Test2() { DoChangePlayerPoint(2); }

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;
    Routine SetUp();
    void MakePools();
    void SetPaused(bool pause);
    bool Lists(const BaseEnemy& enemy) const;
    /// The live enemies within `radius` metres of `origin`, the edge included, last first: a hit may end one.
    std::vector<Ref<BaseEnemy>> EnemiesHitAround(const Vec3& origin, float radius) const;
    void SpawnFrom(const Ref<AsyncPool>& pool, const Vec3& position, const Quat& rotation);

    Ref<ScenePrefabs> scenePrefabs_;
    static inline Ref<GameScene> instance_;
};

}  // namespace mortwake
