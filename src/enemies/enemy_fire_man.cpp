/*
 * Drives a flame-throwing enemy by filling in the state hooks that BaseEnemy declares. The flame
 * has one switch, EnableAttack, which keeps particles, animator flag and damage trigger in step;
 * it is turned on when the attack clip reports its end and off on leaving the attack, on death and
 * at Init. OnHit sorts each surviving hit into stagger, wake-up or twitch. DoLogic then fades the
 * twitch, while DoHurt times the stagger.
 */
#include "enemies/enemy_fire_man.h"

#include <algorithm>
#include <cmath>

#include "battle/i_enemy_hit_able.h"
#include "enemies/enemy_state.h"
#include "enemies/fire_man_attack_trigger.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(EnemyFireMan, BaseEnemy,
         FIELDS(fireParticle, extraParticle, hitDuration, hurtLastDuration, extraRigidbody, extraCollider, dotInterval,
                dotDuration),
         METHODS(PlayParticle, DoSmallHit));

namespace {

float Now() {
    return static_cast<float>(Time::Now());
}

}  // namespace

void EnemyFireMan::OnWake() {
    BaseEnemy::OnWake();
    if (!attackTriggers.empty()) attackTrigger = dynamic_cast<FireManAttackTrigger*>(attackTriggers.front().TryGet());
}

// A life may follow an earlier death, so the loose part is fixed back on, the flame put out and
// the twitch and stagger timers cleared before the base starts the first state.
void EnemyFireMan::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    SetExtraPhysic(false);
    EnableAttack(false);
    isHiting = false;
    blendValue = 0;
    counter = 0;
    BaseEnemy::Init(type, first, actionID, info);
}

void EnemyFireMan::SetExtraPhysic(bool enable) {
    if (RigidBody* body = extraRigidbody.TryGet()) {
        body->useGravity = enable;
        body->isKinematic = !enable;
        if (enable) body->WakeUp();
    }
    if (Collider* part = extraCollider.TryGet()) {
        part->SetEnabled(enable);
        // Simulation has moved the part away by the time it is fixed again, so its resting pose is
        // written back by hand.
        if (!enable) part->Owner().SetLocalPose(Vec3(0), math::FromEuler(Vec3(0, 0, kTankTilt)));
    }
}

void EnemyFireMan::DoLogic(float dt) {
    if (!canMove) return;
    BaseEnemy::DoLogic(dt);
    // A frozen fire man holds its twitch as it stands.
    if (isPaused) return;
    if (isHiting && Now() - hurtTime > hitDuration) isHiting = false;
    // The blend climbs while twitching and falls otherwise, at 2 per second. A single 0.3 s twitch
    // therefore peaks near 0.6 and needs another 0.3 s to fade; the clamp holds repeated hits at
    // 1.
    blendValue = std::clamp(blendValue + (isHiting ? dt : -dt) * kBlendRate, 0.0f, 1.0f);
    RefreshBlendValue();
}

void EnemyFireMan::RefreshBlendValue() {
    if (Animator* body = animator.TryGet()) body->SetFloat(HitBlend, blendValue);
}

void EnemyFireMan::EnterWait() {
    if (waitAndAppearActionID != 1) return;
    if (ParticleSystem* flame = fireParticle.TryGet()) flame->Play();
}

void EnemyFireMan::ExitWait() {
    if (ParticleSystem* flame = fireParticle.TryGet()) flame->Stop();
}

void EnemyFireMan::DoWakeUp() {
    SetState(MOVE_STATE);
}

void EnemyFireMan::DoAttack(float dt) {
    RotateToTarget(dt);
}

bool EnemyFireMan::CanAttack() {
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at) return false;
    // Both sides are squared, which spares a root. The wall ray comes last, so it is cast only for
    // a target already within radius and height.
    return SqrtDistancesToTarget() < attackRadius * attackRadius &&
           std::abs(Owner().Position().y - at->Position().y) <= kMaxReachHeight && !RaycastWall();
}

void EnemyFireMan::ExitAttack() {
    isAttacking = false;
    EnableAttack(false);
}

void EnemyFireMan::EnableAttack(bool enable) {
    flameLit_ = enable;
    if (Animator* body = animator.TryGet(); body && body->ParameterIndex("Flaming") >= 0)
        body->SetBool("Flaming", enable);
    FireManAttackTrigger* flame = attackTrigger.TryGet();
    if (enable) {
        if (ParticleSystem* fire = fireParticle.TryGet()) fire->Play();
        if (flame) flame->SetOpen(true);
        return;
    }
    if (ParticleSystem* fire = fireParticle.TryGet()) fire->Stop();
    if (extraParticle.size() > 1) {
        if (ParticleSystem* extra = extraParticle.at(1).TryGet()) extra->Stop();
    }
    if (flame) {
        // Targets are forgotten before the trigger closes, so none from this burst is left over
        // when the flame next opens.
        flame->ClearTargets();
        flame->SetOpen(false);
    }
}

void EnemyFireMan::PlayParticle(int index) {
    if (index < 0 || index >= static_cast<int>(extraParticle.size())) return;
    if (ParticleSystem* effect = extraParticle.at(index).TryGet()) effect->Play();
}

std::shared_ptr<PlayerDot> EnemyFireMan::GetDot() {
    return std::make_shared<PlayerDot>(damage, dotInterval, dotDuration, DotType::BURNING, false);
}

void EnemyFireMan::OnHit(const DamageInfo& hit) {
    if (IsDead()) return;
    hurtTime = Now();
    ApplyPlainHit(hit, true, true);
    if (hp <= 0) {
        OnDead(false);
        return;
    }
    if (hit.curDot) OnGetDot(hit.curDot);
    hurtFreezeTime = hit.hurtFreezeTime;
    const float half = maxHp * 0.5f;
    // Only the hit that crosses half staggers. With 100 maximum health, 60 to 50 does, while 50 to
    // 30 does not, as it began at half. Crossing outranks waking and twitching, and even breaks
    // off an attack.
    if (preHp > half && hp <= half) {
        SetState(HURT_STATE);
        counter = 0;
    } else if (State() == WAIT_STATE) {
        DoWakeUp();
    } else if (State() != ATTACK_STATE) {
        isHiting = true;
    }
}

void EnemyFireMan::DoHurt(float dt) {
    // The counter stays at or past its limit once the trigger has fired, so this guard keeps later
    // steps from firing it again.
    if (counter >= hurtLastDuration) return;
    counter += dt;
    if (counter >= hurtLastDuration) {
        if (Animator* body = animator.TryGet()) body->SetTrigger(OnEndHurt);
    }
}

void EnemyFireMan::OnActionEnd(StateKey key) {
    switch (key) {
        case StateKey::ATTACK:
            // The wind-up's end lights the flame. A clip can report after a stagger has already
            // taken the enemy out of the attack, and then the flame must stay off.
            if (State() == ATTACK_STATE) EnableAttack(true);
            break;
        case StateKey::CLIMB:
        case StateKey::JUMP:
        case StateKey::APPEAR:
        case StateKey::WAKEUP:
        case StateKey::HURT: BaseEnemy::OnActionEnd(key); break;
        default: break;
    }
}

void EnemyFireMan::OnDead(bool isRecycle) {
    if (IsDead()) return;
    EnableAttack(false);
    // A recycled enemy leaves without dying on screen, so its part stays fixed.
    if (!isRecycle) SetExtraPhysic(true);
    BaseEnemy::OnDead(isRecycle);
}

}  // namespace mortwake
