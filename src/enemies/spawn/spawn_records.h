#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/snipe_mode_path.h"
#include "battle/state_key.h"
#include "data/battle_kinds.h"
#include "enemies/enemy_recycle_mode.h"
#include "enemies/spawn/enemy_patrol_info.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// The spawn records of a level record: what the level builder turns into spawn points. Lists hold shared entries,
// so that a point built from a record counts down the loaded record's own waves and hands on its own patrols.

namespace mortwake {

class EnemySpawnBase;

/// One box volume of a spawn point.
struct BoxColliderInfo {
    TransInfo rootTrans;  ///< World pose and local scale of the box's object; a scale of (0,0,0) reads as (1,1,1).
    Vec3 center{0};       ///< In the object's space.
    Vec3 size{0};
};

/// Which event of a spawn point fires its link. Nothing raises START_SPWAN.
enum class LinkCondition { NONE = 0, START_SPWAN = 1, ALL_SPAWN = 2, ALL_DIE = 3, TRIGGER = 4 };
/// What a link does to the point it names.
enum class LinkEvnt { NONE = 0, SPAWN = 1, TRIGGER = 2, RECYCLE = 3 };

/// A delayed action of one spawn point on another, found by its scene name once the level is built.
struct EnemySpawnLink {
    bool linked = false;
    Ref<EnemySpawnBase> linkedSpawn;  ///< Not stored.
    std::string linkedSpawnName;
    LinkCondition linkCondition = LinkCondition::NONE;
    LinkEvnt linkEvnt = LinkEvnt::NONE;
    float delay = 0;  ///< Seconds of game time.
};

/// What every spawn record shares.
struct BaseSpawnAsset {
    std::string name;  ///< The point's scene object; links find it by this name.
    TransInfo rootTrans;
    bool invade = false;
    TransInfo invadeTrans;
    bool createSpawnCollider = false;  ///< The spawn box starts armed, else the activation box does.
    bool createTriggerCollider = false;
    bool createEnemyImmediately = false;
    EnemyRecycleMode recycleMode = EnemyRecycleMode::NONE;
    float recycleParam = 0;  ///< Metres for DISTANCE, seconds for TIME.
    std::shared_ptr<EnemySpawnLink> linkInfo = std::make_shared<EnemySpawnLink>();
    BoxColliderInfo spawnCollider;
    BoxColliderInfo triggerCollider;
    BoxColliderInfo activeCollider;
    /// Absent: the point has no recycle box.
    std::shared_ptr<BoxColliderInfo> recycleCollider;

    virtual ~BaseSpawnAsset() = default;
};

/// One enemy to make.
struct EnemySpawnInfo {
    EnemyType type = EnemyType::E_MAN1;
    StateKey stateKey = StateKey::IDLE;  ///< Mini points only; waves take the state of their place.
    int actionID = 0;                    ///< Mini points only.
    int level = -1;                      ///< -1: the stage's enemy level.
    bool isFast = false;
    bool runToEscape = false;
    bool hasWeapon = false;

    virtual ~EnemySpawnInfo() = default;
};

/// An enemy choice of a wave or an endless point; along a list the weights are cumulative upper bounds.
struct WaveSpawnInfo : EnemySpawnInfo {
    float weight = 0;
};

/// A place where wave and endless points make enemies.
struct WavePoint {
    TransInfo info;
    StateKey pointState = StateKey::MOVE;
    int pointActionID = 0;
};

/// The four settings of a wave, as built, to restore them on a reset.
struct WaveTag {
    int num = 0;
    float interval = 0;
    float waveDelay = 0;
    bool needBreak = false;
};

/// One wave of a wave point.
struct WaveInfo {
    int num = 0;  ///< Enemies still to make; counted down in play.
    float interval = 0;
    float waveDelay = 0;
    bool needBreak = false;  ///< After its last enemy the next wave waits until the point has no living enemy.
    std::vector<std::shared_ptr<WaveSpawnInfo>> waveInfos;

    WaveTag GetWaveTag() const { return {num, interval, waveDelay, needBreak}; }
    void Reset(const WaveTag& tag);
};

struct WaveSpawnAsset : BaseSpawnAsset {
    std::vector<std::shared_ptr<WavePoint>> spawnPoints;
    std::vector<std::shared_ptr<WaveInfo>> spawnInfo;
};

/// One enemy of a mini point, at its own anchor with its own patrol.
struct MiniSpawnInfo : EnemySpawnInfo {
    TransInfo anchorTrans;
    /// Handed to the enemy itself: an entry made again hands on the patrol as the last enemy left it.
    std::shared_ptr<EnemyPatrolInfo> patrolInfo = std::make_shared<EnemyPatrolInfo>();
};

struct MiniSpawnAsset : BaseSpawnAsset {
    bool resetAfterAllSpawn = false;
    std::vector<std::shared_ptr<MiniSpawnInfo>> spawnInfos;
};

struct EndlessSpawnAsset : BaseSpawnAsset {
    int maxSpawn = 0;     ///< 0 makes none; negative never runs out.
    int maxLimitNum = 0;  ///< No enemy is made while the battle holds this many.
    float interval = 0;
    float duration = 0;
    float waveColdDown = 0;
    bool needCloseTrigger = false;
    BoxColliderInfo closeCollider;
    std::vector<std::shared_ptr<WavePoint>> wavePoint;
    std::vector<std::shared_ptr<WaveSpawnInfo>> enemyInfo;
};

}  // namespace mortwake
