/*
 * Adds a timed gun spray to a chasing enemy. CheckSkill counts down during the chase and enters
 * the skill state; the clip there calls DoRandomShoot for its shots, and OnActionEnd rewinds the
 * timer and resumes the chase.
 */
#include "enemies/enemy_gun.h"

#include "battle/i_enemy_hit_able.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(EnemyGun, BaseEnemy, FIELDS(fireAnchor, coneAngle, shootDis, gunfire, shootClip, shootDamage, interval),
         METHODS(DoRandomShoot));

void EnemyGun::OnWake() {
    BaseEnemy::OnWake();
    if (Animator* body = animator.TryGet()) {
        if (SceneObject* back = body->HumanBoneObject(HumanBone::Spine)) spine = back;
    }
}

void EnemyGun::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BaseEnemy::Init(type, first, actionID, info);
    counter = interval;
}

void EnemyGun::DoLogic(float dt) {
    if (!canMove) return;
    BaseEnemy::DoLogic(dt);
    CheckSkill(dt);
}

void EnemyGun::CheckSkill(float dt) {
    // A counter at 0 or below means idle, not due: an interval of 0 never passes this line, and
    // after a spray starts nothing counts until OnActionEnd rewinds it.
    if (State() != MOVE_STATE || counter <= 0) return;
    counter -= dt;
    if (counter <= 0) SetState(SKILL_STATE);
}

void EnemyGun::OnActionEnd(StateKey key) {
    // Any action's end rewinds the timer, so a finished attack also puts the spray off by a full
    // interval.
    counter = interval;
    if (key == StateKey::SKILL) {
        SetState(MOVE_STATE);
        return;
    }
    BaseEnemy::OnActionEnd(key);
}

Vec3 EnemyGun::GetShootDir(const Vec3& baseDir, float halfConeAngle) const {
    const SceneObject* axes = fireAnchor ? fireAnchor.TryGet() : &Owner();
    // A cone of 45 degrees gives 0 to 22.5 here. The angle itself is drawn evenly, so shots crowd
    // towards the middle of the cone.
    const float off = Random::Shared().Range(0.0f, halfConeAngle);
    const float about = Random::Shared().Range(0.0f, 360.0f);
    const Vec3 tilted = math::AngleAxis(off, axes->Right()) * baseDir;
    return math::AngleAxis(about, axes->Forward()) * tilted;
}

void EnemyGun::DoRandomShoot() {
    if (ParticleSystem* flash = gunfire.TryGet()) flash->Play();
    PlayAudio(shootClip);
    const SceneObject* from = fireAnchor ? fireAnchor.TryGet() : &Owner();
    const Vec3 dir = GetShootDir(Owner().Forward(), coneAngle * 0.5f);
    RaycastHit hit;
    if (!Physics::Raycast(from->Position(), dir, hit, shootDis, kShotMask) || !hit.collider) return;
    constexpr int kPlayerLayer = 8;
    SceneObject& struck = hit.collider->Owner();
    // Walls and floor are in the mask so that they stop the ray; a shot ending on one does no
    // harm.
    if (struck.Layer() != kPlayerLayer) return;
    if (IEnemyHitAble* victim = struck.GetComponentInParent<IEnemyHitAble>())
        victim->OnHit(damage * shootDamage, PlayerHurtType::Normal, Owner().Position(), HurtEffect::NONE);
}

}  // namespace mortwake
