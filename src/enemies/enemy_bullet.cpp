/*
 * Flies a projectile along a raised curve and ends the flight in a burst. Init fixes the curve and
 * the start time, and OnFrame derives the position from the time elapsed since then. A contact,
 * the player's last needed shot and BurstInTheAir all go through StartBurst, which runs Burst as a
 * routine. Burst sets stopMove, which holds the object still until Init launches it again.
 */
#include "enemies/enemy_bullet.h"

#include "app/game_audio_manager.h"
#include "battle/game_scene.h"
#include "battle/helicopter_container.h"
#include "battle/i_enemy_hit_able.h"
#include "battle/player.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyBullet, Component,
         FIELDS(flyTime, isDestroy, canBeAttack, AttackNum, ExplodeParticle, bulletObj, isCar, curAni, curBoom,
                isBigCar));

namespace {

float Now() {
    return static_cast<float>(Time::Now());
}

bool ScenePaused() {
    GameScene* scene = GameScene::Self();
    return scene && scene->GameState() != GamePlayingState::Playing;
}

}  // namespace

// From (0, 1, 0) to (4, 1, 0) the middle point is (2, 1.5, 0).
ThreePointBezier EnemyBullet::ArcBetween(const Vec3& from, const Vec3& to) {
    ThreePointBezier arc;
    arc.p1 = from;
    arc.p2 = (from + to) * 0.5f + Vec3(0, kArcLift, 0);
    arc.p3 = to;
    return arc;
}

BoxCollider* EnemyBullet::Box() const {
    return GetComponent<BoxCollider>();
}

// The curve starts at the object's present position, so place the object before calling this.
EnemyBullet& EnemyBullet::Init(float damageOnContact, const Vec3& bezierEnd) {
    stopMove = false;
    damage = damageOnContact;
    startTime = Now();
    bezier = ArcBetween(Owner().Position(), bezierEnd);
    // A burst spends the hits and disables the box, so a shootable projectile that is launched
    // again gets both back here.
    if (canBeAttack) {
        if (SceneObject* body = bulletObj.TryGet()) body->SetActive(true);
        curAttackNum = AttackNum;
        if (BoxCollider* box = Box()) box->SetEnabled(true);
    }
    return *this;
}

void EnemyBullet::OnFrame() {
    if (ScenePaused() || stopMove) return;
    // The curve is rebuilt from the present position while the parameter keeps growing from
    // launch, so each frame covers a larger share of the distance left.
    if (isCar) {
        if (SceneObject* end = endPoint.TryGet()) bezier = ArcBetween(Owner().Position(), end->Position());
    }
    Owner().SetPosition(bezier.GetPointAtTime((Now() - startTime) * flyTime));
}

// Not clamped: with flyTime 0.5 it is 1 after two seconds and 1.5 after three.
float EnemyBullet::FlightShare() const {
    return (Now() - startTime) * flyTime;
}

// An object switched off in mid-burst would otherwise come back with its body hidden.
void EnemyBullet::OnDisable() {
    if (SceneObject* body = bulletObj.TryGet()) body->SetActive(true);
}

void EnemyBullet::OnTriggerEnter(Collider& other) {
    IEnemyHitAble* victim = other.Owner().GetComponentInParent<IEnemyHitAble>();
    if (victim) victim->OnHit(damage, PlayerHurtType::Normal, Owner().Position(), HurtEffect::MUCUS);
    // This tests the template's AttackNum, not the hits left: at 0 or less, scenery sets off the
    // burst too.
    if (victim || AttackNum <= 0) {
        StartBurst();
        if (isBigCar) {
            if (HelicopterContainer* ride = Helicopter()) ride->OnHurtStart1();
        }
    }
    if (isDestroy) GetWorld().Destroy(Owner());
}

HelicopterContainer* EnemyBullet::Helicopter() {
    if (!helicopter_) {
        GameScene* scene = GameScene::Self();
        Player* hero = scene ? scene->player.TryGet() : nullptr;
        helicopter_ = hero ? dynamic_cast<HelicopterContainer*>(hero->Container()) : nullptr;
    }
    return helicopter_.TryGet();
}

// With five hits left, four only count down and the fifth bursts; a count already at 0 bursts at
// once.
void EnemyBullet::HurtThis() {
    if (curAttackNum > 0) {
        --curAttackNum;
        if (curAttackNum > 0) return;
    }
    StartBurst();
}

void EnemyBullet::StartBurst() {
    // A stopped routine can't clear its own flag, so it is cleared here before the burst starts
    // afresh.
    if (bursting_) StopRoutine(burst_);
    bursting_ = false;
    if (!Owner().ActiveInHierarchy()) return;
    burst_ = StartRoutine(Burst());
}

Routine EnemyBullet::Burst() {
    bursting_ = true;
    stopMove = true;
    SceneObject* body = bulletObj.TryGet();
    // Without a body there is no effect and no switching off: the object just stays where it
    // stopped.
    if (!body) {
        bursting_ = false;
        co_return;
    }
    if (GameAudioManager* audio = GameAudioManager::Instance(); audio && curBoom)
        audio->PlaySoundInGame(curBoom, false, false);
    body->SetActive(false);
    if (BoxCollider* box = Box()) box->SetEnabled(false);
    ParticleSystem* burst = ExplodeParticle.TryGet();
    if (burst) {
        burst->Owner().SetActive(true);
        burst->Play();
    }
    co_await Seconds(burst ? burst->Duration() : 0);
    if (burst) burst->Owner().SetActive(false);
    // The body is shown again before the object goes inactive, ready for another launch.
    body->SetActive(true);
    bursting_ = false;
    Owner().SetActive(false);
}

}  // namespace mortwake
