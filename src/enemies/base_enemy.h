#pragma once

#include "data/battle_kinds.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

struct DamageInfo;

/// The base of every enemy: the battle root steps it each frame, pauses, freezes and recycles it.
// TODO: the enemies' behaviour, hits and death; here is only what the battle root calls. The hooks do nothing but
// keep the flags, so that a root can be driven before the enemies exist.
class BaseEnemy : public Component {
public:
    EnemyType eType = EnemyType::NONE;
    /// Where shots and blasts aim on it; none aims at the enemy's own position.
    Ref<SceneObject> aimBone;
    float hp = 0;  // TODO: the enemy's health comes with its hits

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

    bool IsPaused() const { return paused_; }
    bool IsFrozen() const { return frozen_; }

private:
    bool paused_ = false;
    bool frozen_ = false;
};

}  // namespace mortwake
