#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/snipe_mode_path.h"
#include "battle/state_key.h"
#include "enemies/enemy_recycle_mode.h"
#include "enemies/i_mission_detect_able.h"
#include "enemies/spawn/i_enemy_spawn.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

class BaseEnemy;
class BoxCollider;
class EnemyInvadeTarget;
class EnemyState;

/// What every enemy spawn point shares: the four boxes that start, trigger, arm and recycle it, pooled creation of
/// its enemies, the list of its living enemies and its snapshot for the decisive shot, the all-dead callbacks and
/// the delayed link to another point. The kinds decide when and which enemies to make.
class EnemySpawnBase : public Component, public IEnemySpawn, public IMissionDetectAble {
public:
    static constexpr int kTriggersLayer = 31;
    /// Called once an enemy asked of a pool is there: the enemy, its entry and the place (none for mini points).
    using AfterCreate = Action<BaseEnemy&, std::shared_ptr<EnemySpawnInfo>, std::shared_ptr<WavePoint>>;

    bool invade = false;
    TransInfo invadeTrans;
    Ref<SceneObject> invadeTarget;
    Ref<EnemyInvadeTarget> enemyTarget;
    bool createSpawnCollider = false;
    bool createTriggerCollider = false;
    bool createEnemyImmediately = false;
    EnemyRecycleMode recycleMode = EnemyRecycleMode::NONE;
    float recycleParam = 0;
    Ref<BoxCollider> spawnCollider;
    Ref<BoxCollider> triggerCollider;
    Ref<BoxCollider> activeCollider;
    Ref<BoxCollider> recycleCollider;
    std::shared_ptr<EnemySpawnLink> spawnLink = std::make_shared<EnemySpawnLink>();
    std::vector<Ref<BaseEnemy>> enemyList;     ///< Living enemies, in order of creation.
    std::vector<Ref<BaseEnemy>> simulateList;  ///< Snapshot of enemyList for the decisive shot.
    Action<> onAllEnemyDie;
    Action<> onSimulateAllEnemyDie;
    bool isPaused = false;
    bool isStoped = false;
    bool allSpawned = false;  ///< The last enemy has been asked for.

    /// A new point on layer kTriggersLayer at the record's pose, with the record's common part and its boxes.
    template <typename T>
    static T& CreateFromAsset(BaseSpawnAsset& asset) {
        T& point = MakeRootObject(asset).AddComponent<T>();
        point.TakeBaseAsset(asset);
        return point;
    }
    /// A child at a world pose and local scale (kept through the parenting), with a new component of type T.
    template <typename T>
    static T& CreateChild(std::string name, const TransInfo& trans, SceneObject& parent) {
        return CreateChildObject(std::move(name), trans.position, trans.rotation, trans.localScale, parent)
            .AddComponent<T>();
    }
    static SceneObject& CreateChildObject(std::string name, const Vec3& position, const Vec3& rotation,
                                          SceneObject& parent);
    /// The shared state an enemy starts in: IDLE, APPEAR, PATROL, WAIT and SHOW their own, any other MOVE.
    static EnemyState* GetEnemyStateByKey(StateKey key);

    // The interfaces' slots call these same operations, so a kind's override serves both.
    virtual void Init();
    /// Asks the pool of the entry's type for an enemy at `position` and Euler `rotation`.
    virtual void CreateEnemy(std::shared_ptr<EnemySpawnInfo> info, std::shared_ptr<WavePoint> pointInfo, Vec3 position,
                             Vec3 rotation, AfterCreate afterCreate);
    void DoTrigger() override;
    void DoStop() override;
    void DoPause(bool isPaused) override;
    virtual void DoSpawn();
    virtual void DoClear();
    virtual void DoReset() {}
    virtual void DoActive();
    void DoRecycle() override;
    virtual void OnEnemyDie(BaseEnemy& enemy, bool isRecycle);
    virtual void OnSimulateEnemyDie(BaseEnemy& enemy);
    /// Registers a new enemy with the point and the battle; the kinds then set it up.
    virtual void OnEnemyCreated(BaseEnemy& enemy, std::shared_ptr<EnemySpawnInfo> info,
                                std::shared_ptr<WavePoint> pointInfo);
    virtual void OnAllEnemyDie();
    virtual void OnAllSpawned();
    void RefreshSimulateList() override;
    void OnSimulateComplete() override;
    virtual void OnComplete() {}
    void DoLogic(float) override {}
    /// Writes the point back into the level builder's record, for points placed by hand in a scene.
    virtual void Copy2Asset() {}
    std::vector<std::shared_ptr<EnemySpawnInfo>> GetInfosNotCreated() override { return {}; }

    void SetAllEnemiesDieCallback(Action<> callback) { onAllEnemyDie = std::move(callback); }
    void SetSimulateAllDieCallback(Action<> callback) { onSimulateAllEnemyDie = std::move(callback); }
    /// Finds the linked point by its name; the level builder calls it once every point exists.
    void DoFindLinkSpawn();

    /// The entry that a roll `r` picks among cumulative weights: the last i with weight[i-1] <= r < weight[i],
    /// else entry 0 (so a roll equal to the total, or weights that fall, pick entry 0).
    static int PickWeightedIndex(const std::vector<std::shared_ptr<WaveSpawnInfo>>& entries, float r);

protected:
    /// A weighted choice among `entries` at a random one of `places`, asked of its pool for the kind's
    /// OnEnemyCreated; nothing when either list is empty.
    void CreateWeighted(const std::vector<std::shared_ptr<WaveSpawnInfo>>& entries,
                        const std::vector<std::shared_ptr<WavePoint>>& places);
    /// What wave and endless points do to a new enemy after registering it: its start at the place, a fresh
    /// patrol, no hit callback of a former life, and the point's death callbacks.
    void InitPlacedEnemy(BaseEnemy& enemy, const std::shared_ptr<EnemySpawnInfo>& info, const WavePoint* place);
    /// The common part of the export: name, pose, switches, link and boxes.
    void CopyBaseColliders(BaseSpawnAsset& asset) const;
    /// Builds a box child of the point from its record, as a trigger volume on kTriggersLayer.
    BoxCollider& CreateBox(const std::string& name, BoxColliderInfo& info, bool active);
    /// The registration every kind does first: recycle rule, live list, the battle's list, a name.
    void RegisterEnemy(BaseEnemy& enemy);
    void FireLink(LinkCondition condition);

private:
    static SceneObject& MakeRootObject(const BaseSpawnAsset& asset);
    static SceneObject& CreateChildObject(std::string name, const Vec3& position, const Vec3& rotation,
                                          const Vec3& localScale, SceneObject& parent);
    void TakeBaseAsset(BaseSpawnAsset& asset);
    void BindBox(const Ref<BoxCollider>& box, Action<> callback);
    Routine LinkLater(float delay, Ref<EnemySpawnBase> target, LinkEvnt action);
};

}  // namespace mortwake
