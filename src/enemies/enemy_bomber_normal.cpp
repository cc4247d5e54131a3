/*
 * Delays a bomber's burst until after its death, then strikes both the enemies' targets and other
 * enemies nearby. OnDead only enters the dead state and starts a timer; DoBomb, called by the
 * clip's key frame or by that timer, does the rest. burst_ lets the first of the two through and
 * stops the second, and ResetLife must clear it for each new life.
 */
#include "enemies/enemy_bomber_normal.h"

#include <vector>

#include "battle/game_scene.h"
#include "battle/i_enemy_hit_able.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace mortwake {

DESCRIBE(EnemyBomberNormal, BaseEnemy, FIELDS(bomberEffect, bombRadius), METHODS(DoBomb));

void EnemyBomberNormal::ResetLife() {
    isRecycle = false;
    burst_ = false;
}

void EnemyBomberNormal::OnHit(const DamageInfo& hit) {
    if (IsDead()) return;
    ApplyPlainHit(hit, true, true);
    // Runs before the death test, so a killing hit still passes on its damage over time.
    if (hit.curDot) OnGetDot(hit.curDot);
    if (hp <= 0) OnDead(false);
}

void EnemyBomberNormal::OnDead(bool recycle) {
    if (IsDead()) return;
    SetState(DEAD_STATE);
    HideHp();
    if (!recycle) DropAndReport();
    // Kept for DoBombEffect, which reports the death only after the burst and must still know how
    // it came about.
    isRecycle = recycle;
    StartRoutine(BurstIfClipEndsWithout());
}

Routine EnemyBomberNormal::BurstIfClipEndsWithout() {
    co_await Seconds(kLongestDeathClip);
    DoBomb();
}

void EnemyBomberNormal::DoBomb() {
    // Refuses a living bomber as well as a second call, so a key frame that fires outside death
    // does nothing.
    if (burst_ || !IsDead()) return;
    burst_ = true;
    DoBombEffect();
}

void EnemyBomberNormal::DoBombEffect() {
    const Vec3 here = Owner().Position();
    if (!bomberEffect.empty()) {
        if (SceneObject* blast = Instantiate(bomberEffect)) blast->SetPosition(here + Vec3(0, kEffectLift, 0));
    }
    if (GameScene* scene = GameScene::Self()) {
        // Hits may kill and so change both lists: walk copies held by handles.
        const std::vector<Ref<IEnemyHitAble>> targets = scene->GetEnemyTargetList();
        for (const Ref<IEnemyHitAble>& entry : targets) {
            IEnemyHitAble* victim = entry.TryGet();
            SceneObject* at = victim ? victim->GetTransform() : nullptr;
            if (!at) continue;
            const Vec3 gap = at->Position() - here;
            if (glm::dot(gap, gap) <= bombRadius * bombRadius)
                victim->OnHit(damage, PlayerHurtType::Normal, here, HurtEffect::NONE);
        }
        std::vector<BaseEnemy*> near;
        scene->SeekEnemiesInRadius(here, bombRadius, near);
        const std::vector<Ref<BaseEnemy>> struck(near.begin(), near.end());
        for (const Ref<BaseEnemy>& entry : struck) {
            BaseEnemy* other = entry.TryGet();
            // The search is centred on this bomber, so it may find itself. Another
            // EnemyBomberNormal killed here does not burst inside this loop; its OnDead only
            // starts its own clip and timer.
            if (!other || other == this) continue;
            DamageInfo blow;
            blow.weapon = WeaponType::None;
            blow.hurtBone = static_cast<int>(HumanBone::Spine);
            // Scales with the victim's maximum, not its present health: a share of 0.5 against a
            // maximum of 200 would be a blow of 100, even with 30 left.
            blow.damage = kShareOfEnemyHp * other->MaxHP();
            blow.hurtPos = other->Owner().Position();
            blow.hurtOrigion = here;
            blow.hitForce = kBlastForce;
            blow.hurtObj = other->GetHurtObj(static_cast<int>(HumanBone::Spine));
            other->OnHit(blow);
        }
    }
    // Agent and animator stop only now, because the death clip had to keep playing to reach its
    // key frame.
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
    if (Animator* clip = animator.TryGet()) clip->SetEnabled(false);
    OnDissolveComplete();
    PlayAudio(StateKey::DIE);
    ReportDeath(isRecycle);
}

}  // namespace mortwake
