#pragma once

#include "battle/state_key.h"

namespace mortwake {

class BaseEnemy;

/// One state of every enemy's behaviour: a shared object without data of its own that calls the enemy's
/// operations. The enemy kinds change behaviour by overriding those operations, never by new states.
class EnemyState {
public:
    explicit EnemyState(StateKey stateKey) : key(stateKey) {}
    virtual ~EnemyState() = default;
    EnemyState(const EnemyState&) = delete;
    EnemyState& operator=(const EnemyState&) = delete;

    const StateKey key;

    /// One frame of the state, `dt` game seconds.
    virtual void NextState(BaseEnemy&, float) {}
    /// A hit landed: by default the enemy flinches when it may.
    virtual void OnHit(BaseEnemy& enemy);
    virtual void DoExit(BaseEnemy&) {}
    virtual void DoEnter(BaseEnemy&) {}
};

/// Stands until the target comes within the guard radius; a hit wakes it.
class EnemyIdle : public EnemyState {
public:
    EnemyIdle() : EnemyState(StateKey::IDLE) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy& enemy) override;
    void DoEnter(BaseEnemy& enemy) override;
};

/// Plays the entrance; hits cost hit points but cause no reaction.
class EnemyAppear : public EnemyState {
public:
    EnemyAppear() : EnemyState(StateKey::APPEAR) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Strikes while the target is in reach, and chases again once it is not.
class EnemyAttack : public EnemyState {
public:
    EnemyAttack() : EnemyState(StateKey::ATTACK) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Climbs the off-mesh link the enemy stands on.
class EnemyClimb : public EnemyState {
public:
    EnemyClimb() : EnemyState(StateKey::CLIMB) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Death; there is no way out.
class EnemyDie : public EnemyState {
public:
    EnemyDie() : EnemyState(StateKey::DIE) {}
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
};

/// A flinch, with its knock-back.
class EnemyHurt : public EnemyState {
public:
    EnemyHurt() : EnemyState(StateKey::HURT) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy& enemy) override;
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Chases the target along the navigation mesh.
class EnemyMove : public EnemyState {
public:
    EnemyMove() : EnemyState(StateKey::MOVE) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Moves away with the escape gait; only kinds enter it.
class EnemyEscape : public EnemyMove {
public:
    void NextState(BaseEnemy& enemy, float dt) override;
    void DoEnter(BaseEnemy& enemy) override;
};

/// Walks and rests about its patrol until the target comes near.
class EnemyPatrol : public EnemyState {
public:
    EnemyPatrol() : EnemyState(StateKey::PATROL) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Takes up the link data and waits for a kind to act on it.
class EnemyRun : public EnemyState {
public:
    EnemyRun() : EnemyState(StateKey::RUN) {}
    void DoEnter(BaseEnemy& enemy) override;
};

/// Lies in wait until the target comes near; a hit wakes it.
class EnemyWait : public EnemyState {
public:
    EnemyWait() : EnemyState(StateKey::WAIT) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy& enemy) override;
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Gets up, turning to the target, then chases.
class EnemyWakeUp : public EnemyState {
public:
    EnemyWakeUp() : EnemyState(StateKey::WAKEUP) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
};

/// A kind's skill.
class EnemySkill : public EnemyState {
public:
    EnemySkill() : EnemyState(StateKey::SKILL) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Held out of reach and unhittable until its spawn point shows it.
class EnemyShowState : public EnemyState {
public:
    EnemyShowState() : EnemyState(StateKey::SHOW) {}
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Jumps the off-mesh link the enemy stands on.
class EnemyJump : public EnemyState {
public:
    EnemyJump() : EnemyState(StateKey::JUMP) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Stands idle while the battle is paused.
class EnemyPause : public EnemyState {
public:
    EnemyPause() : EnemyState(StateKey::IDLE) {}
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
};

/// A kind's charge.
class EnemySprint : public EnemyState {
public:
    EnemySprint() : EnemyState(StateKey::SPRINT) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Stunned: it cannot move or attack until the stun ends.
class EnemyStun : public EnemyState {
public:
    EnemyStun() : EnemyState(StateKey::STUN) {}
    void DoEnter(BaseEnemy& enemy) override;
};

/// Walks to the cover point the soldier has taken.
class EnemyWalk2Hide : public EnemyState {
public:
    EnemyWalk2Hide() : EnemyState(StateKey::WALK_HIDE) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Crouches behind the cover point; hits cost hit points but cause no reaction.
class EnemyCover : public EnemyState {
public:
    EnemyCover() : EnemyState(StateKey::COVER) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void OnHit(BaseEnemy&) override {}
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

/// Leans out of cover and fires a burst.
class EnemyHideAttack : public EnemyState {
public:
    EnemyHideAttack() : EnemyState(StateKey::HIDE_ATTACK) {}
    void NextState(BaseEnemy& enemy, float dt) override;
    void DoEnter(BaseEnemy& enemy) override;
    void DoExit(BaseEnemy& enemy) override;
};

}  // namespace mortwake
