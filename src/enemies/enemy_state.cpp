/*
 * Turns each state into calls on the enemy that is passed in. DoEnter prepares the enemy and picks
 * its animation through SetAction, NextState forwards the frame, and DoExit takes back what the
 * entry changed. Few transitions are chosen here: the default reaction to a hit, the end of an
 * attack and the end of a patrol. The others are left to the enemy's own operations.
 */
#include "enemies/enemy_state.h"

#include "enemies/base_enemy.h"

namespace mortwake {

void EnemyState::OnHit(BaseEnemy& enemy) {
    if (enemy.CanGetHurt()) enemy.SetState(BaseEnemy::HURT_STATE);
}

void EnemyIdle::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::IDLE, -1);
}
void EnemyIdle::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoIdle(dt);
}
// Skips the CanGetHurt test of the default reaction: an idle enemy wakes instead of flinching.
void EnemyIdle::OnHit(BaseEnemy& enemy) {
    enemy.DoWakeUp();
}

void EnemyAppear::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::APPEAR, -1);
    enemy.SetShadowVisible(false);
}
void EnemyAppear::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoAppear(dt);
}
void EnemyAppear::DoExit(BaseEnemy& enemy) {
    // Pairs with DoEnter; without it the shadow would stay hidden after the entrance.
    enemy.SetShadowVisible(true);
}

void EnemyAttack::DoEnter(BaseEnemy& enemy) {
    // A box left on from before would hit ahead of the new blow, so it goes off first.
    enemy.DisableAttackBox();
    enemy.SetAction(StateKey::ATTACK, -1);
    // The first blow starts on entry, without waiting for AttackDuration to run down.
    enemy.OnAttack();
    enemy.DoEnterAttack();
}

// The tests run in order of preference: strike again, carry on a running series, look for a new
// target, and last go back to the chase.
void EnemyAttack::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoAttack(dt);
    if (enemy.CanAttack()) {
        if (enemy.AttackDuration() <= 0) enemy.OnAttack();
        return;
    }
    if (enemy.CanContinueAttack()) {
        // The InContinueAttack test keeps the follow-up from being restarted every frame.
        if (!enemy.InContinueAttack()) enemy.ContinueAttack();
        return;
    }
    // With no living target found, the enemy stays in this state and looks again next frame.
    if (!enemy.Target() || enemy.TargetIsDead()) {
        enemy.CheckTarget();
        if (enemy.Target() && !enemy.TargetIsDead()) enemy.SetState(BaseEnemy::MOVE_STATE);
        return;
    }
    // The target lives but is out of reach: a blow under way is played out before the chase
    // resumes.
    if (!enemy.IsAttacking()) enemy.SetState(BaseEnemy::MOVE_STATE);
}

void EnemyAttack::DoExit(BaseEnemy& enemy) {
    // Runs on every way out, so a blow cut short by a flinch cannot go on hitting.
    enemy.DisableAttackBox();
    enemy.ExitAttack();
}

void EnemyClimb::DoEnter(BaseEnemy& enemy) {
    enemy.CaculateLinkData();
    enemy.SetAction(StateKey::CLIMB, -1);
    enemy.SetShadowVisible(false);
}
void EnemyClimb::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoClimb(dt);
}
void EnemyClimb::DoExit(BaseEnemy& enemy) {
    // Done here rather than at the end of DoClimb, so a climb that is broken off releases the link
    // too.
    enemy.CompleteOffmeshLink();
    enemy.SetShadowVisible(true);
}

void EnemyDie::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::DIE, -1);
    enemy.SetShadowVisible(false);
}

void EnemyHurt::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::HURT, -1);
}
void EnemyHurt::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoHurt(dt);
}
// The enemy is already in HURT_STATE, so a further hit goes straight to OnHurt instead of through
// SetState.
void EnemyHurt::OnHit(BaseEnemy& enemy) {
    if (enemy.CanGetHurt()) enemy.OnHurt();
}
void EnemyHurt::DoExit(BaseEnemy& enemy) {
    enemy.ExitHurt();
}

void EnemyMove::DoEnter(BaseEnemy& enemy) {
    enemy.EnterMove();
    enemy.SetMoveAction(false);
    enemy.DoFindPath();
    enemy.SetAction(StateKey::MOVE, -1);
}
void EnemyMove::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoMove(dt, false);
}
void EnemyMove::DoExit(BaseEnemy& enemy) {
    enemy.ExitMove();
}

// EnterMove is not called here, yet the inherited DoExit still calls ExitMove, so an override of
// ExitMove cannot count on EnterMove having run.
void EnemyEscape::DoEnter(BaseEnemy& enemy) {
    enemy.SetMoveAction(true);
    enemy.DoFindPath();
    // The key is the same as for the chase; the flag given to SetMoveAction tells the two gaits
    // apart.
    enemy.SetAction(StateKey::MOVE, -1);
}
void EnemyEscape::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoMove(dt, true);
}

void EnemyPatrol::DoEnter(BaseEnemy& enemy) {
    enemy.InitPatrolParam();
    enemy.SetAction(StateKey::PATROL, -1);
}
void EnemyPatrol::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoPatrol(dt);
    // Tested after the patrol step, so the frame that wakes the enemy still moves it.
    if (enemy.CanWakeUp()) enemy.SetState(BaseEnemy::MOVE_STATE);
}
void EnemyPatrol::DoExit(BaseEnemy& enemy) {
    enemy.ExitPatrol();
}

void EnemyRun::DoEnter(BaseEnemy& enemy) {
    // No SetAction here: the animation of the previous state runs on.
    enemy.CaculateLinkData();
}

void EnemyWait::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::WAIT, -1);
    enemy.CheckTarget();
    enemy.EnterWait();
}
void EnemyWait::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoWait(dt);
}
void EnemyWait::OnHit(BaseEnemy& enemy) {
    enemy.DoWakeUp();
}
void EnemyWait::DoExit(BaseEnemy& enemy) {
    enemy.ExitWait();
}

void EnemyWakeUp::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::WAKEUP, -1);
    enemy.CheckTarget();
}
void EnemyWakeUp::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoWakeUp(dt);
}

void EnemySkill::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::SKILL, -1);
}
void EnemySkill::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoSkill(dt);
}
void EnemySkill::DoExit(BaseEnemy& enemy) {
    enemy.ExitSkill();
}

void EnemyShowState::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::SHOW, -1);
    enemy.DoEnterShowState();
    enemy.SetShadowVisible(false);
}
void EnemyShowState::DoExit(BaseEnemy& enemy) {
    enemy.DoExitShowState();
    enemy.SetShadowVisible(true);
}

void EnemyJump::DoEnter(BaseEnemy& enemy) {
    enemy.PreprocessJumpData();
    enemy.SetAction(StateKey::JUMP, -1);
    enemy.SetShadowVisible(false);
}
void EnemyJump::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoJump(dt);
}
void EnemyJump::DoExit(BaseEnemy& enemy) {
    enemy.DoExitJump();
    enemy.SetShadowVisible(true);
}

void EnemyPause::DoEnter(BaseEnemy& enemy) {
    // Shares the IDLE key with EnemyIdle but has no NextState, so DoIdle does not run during the
    // pause.
    enemy.SetAction(StateKey::IDLE, -1);
}

void EnemySprint::DoEnter(BaseEnemy& enemy) {
    // The charge is set up before SetAction, so an override of SetAction can rely on it.
    enemy.EnterSprint();
    enemy.SetAction(StateKey::SPRINT, -1);
}
void EnemySprint::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoSprintLogic(dt);
}
void EnemySprint::DoExit(BaseEnemy& enemy) {
    enemy.ExitSprint();
}

void EnemyStun::DoEnter(BaseEnemy& enemy) {
    // There is no frame step or exit: whatever ends the stun must change the state from outside.
    enemy.SetAction(StateKey::STUN, -1);
}

void EnemyWalk2Hide::DoEnter(BaseEnemy& enemy) {
    enemy.EnterWalkHide();
    enemy.SetAction(StateKey::WALK_HIDE, -1);
}

void EnemyWalk2Hide::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoWalkToHide(dt);
}

void EnemyWalk2Hide::DoExit(BaseEnemy& enemy) {
    enemy.ExitWalkHide();
}

void EnemyCover::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::COVER, -1);
    // Unlike the walk to cover, the action is set first and the enemy's own entry follows.
    enemy.EnterCover();
}

void EnemyCover::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoCover(dt);
}

void EnemyCover::DoExit(BaseEnemy& enemy) {
    enemy.ExitCover();
}

void EnemyHideAttack::DoEnter(BaseEnemy& enemy) {
    enemy.SetAction(StateKey::HIDE_ATTACK, -1);
    enemy.EnterCoverAttack();
}

void EnemyHideAttack::NextState(BaseEnemy& enemy, float dt) {
    enemy.DoCoverAttack(dt);
}

void EnemyHideAttack::DoExit(BaseEnemy& enemy) {
    enemy.ExitCoverAttack();
}

}  // namespace mortwake
