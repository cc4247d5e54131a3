#pragma once

#include <functional>
#include <memory>

#include "data/battle_kinds.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

struct DamageInfo;
// TODO: what spawn points hand their enemies, until the enemies land.
class EnemyPatrolInfo;
class EnemyState;
class IEnemyHitAble;
struct EnemySpawnInfo;
enum class EnemyRecycleMode;

/// The base of every enemy: the battle root steps it each frame, pauses, freezes and recycles it.
// TODO: the enemies' behaviour, hits and death; here is only what the battle root calls. The hooks do nothing but
// keep the flags, so that a root can be driven before the enemies exist.
class BaseEnemy : public Component {
public:
    EnemyType eType = EnemyType::NONE;
    /// Where shots and blasts aim on it; none aims at the enemy's own position.
    Ref<SceneObject> aimBone;

    EnemyType GetEnemyType() const { return eType; }
    /// One frame of game time, `dt` seconds.
    virtual void DoLogic(float dt);
    virtual void DoPause(bool pause);
    virtual void DoFreeze(bool freeze);
    /// Death; `isRecycle` when the battle removes it without a kill.
    virtual void OnDead(bool isRecycle);
    virtual void DoRecycle();
    /// A hit from the player's side.
    virtual void OnHit(const DamageInfo& info);
    /// The body part of that humanoid bone, or nullptr.
    virtual SceneObject* GetHurtObj(int bone);
    /// The battle's target list changed: drop the current target and choose again.
    virtual void OnSceneTargetChanged();

    // TODO: what spawn points call, until the enemies land: the shared states and the set-up of a new life.
    static inline EnemyState* const IDLE_STATE = nullptr;
    static inline EnemyState* const APPEAR_STATE = nullptr;
    static inline EnemyState* const PATROL_STATE = nullptr;
    static inline EnemyState* const WAIT_STATE = nullptr;
    static inline EnemyState* const SHOW_STATE = nullptr;
    static inline EnemyState* const MOVE_STATE = nullptr;
    virtual void Init(EnemyType type, EnemyState*, int, const EnemySpawnInfo&) { eType = type; }
    void SetDeadCallback(std::function<void(BaseEnemy&, bool)> callback) { deadCallback_ = std::move(callback); }
    void SetSimulateDead(std::function<void(BaseEnemy&)>) {}
    void SetPatrolInfo(std::shared_ptr<EnemyPatrolInfo>) {}
    void SetHitCallBack(std::function<void()>) {}
    virtual void DoWakeUp() {}
    void SetInvadeTarget(IEnemyHitAble*) {}
    void SetRecycleParam(EnemyRecycleMode, float) {}

    bool IsPaused() const { return paused_; }
    bool IsFrozen() const { return frozen_; }

private:
    bool paused_ = false;
    bool frozen_ = false;
    std::function<void(BaseEnemy&, bool)> deadCallback_;
};

}  // namespace mortwake
