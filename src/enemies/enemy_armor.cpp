/*
 * Gives an enemy a second pool of hit points, held by a plate that takes the spine hits while it
 * is active. Init restores plate and pool, OnHit routes a hit to the plate or the body, and
 * HitArmour swaps an emptied plate for a falling copy. The plate object's own active flag is the
 * sole record of whether it stands.
 */
#include "enemies/enemy_armor.h"

#include "battle/game_scene.h"
#include "battle/remove_timer_script.h"
#include "enemies/enemy_collider.h"
#include "engine/anim/rig.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace mortwake {

DESCRIBE(EnemyArmor, BaseEnemy, FIELDS(armourHpPercent, spineArmour));

void EnemyArmor::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BaseEnemy::Init(type, first, actionID, info);
    if (SceneObject* plate = spineArmour.TryGet()) plate->SetActive(true);
    // Follows the base set-up because it needs this life's maxHp: 200 with a share of 0.5 gives
    // 100.
    armourMaxHp = armourHp = maxHp * armourHpPercent;
}

bool EnemyArmor::PlateStands() const {
    const SceneObject* plate = spineArmour.TryGet();
    return plate && plate->ActiveSelf();
}

void EnemyArmor::OnHit(const DamageInfo& hit) {
    if (IsDead()) return;
    // Once the plate is gone, spine hits (a role's skill, blasts) take hit points like any other: a broken plate
    // swallows nothing and makes no further plates.
    if (hit.hurtBone == static_cast<int>(HumanBone::Spine) && PlateStands()) {
        RunHitCallback();
        const float final = enemyDefence.GetFinalDmg(hit.damage);
        if (hit.curDot) OnGetDot(hit.curDot);
        // Surplus is not passed on: a plate with 10 left that takes 50 breaks, and the body loses
        // nothing.
        HitArmour(final);
        return;
    }
    ApplyPlainHit(hit, true, true);
    if (hit.curDot) OnGetDot(hit.curDot);
    if (hp <= 0) OnDead(false);
}

void EnemyArmor::HitArmour(float amount) {
    SceneObject* plate = spineArmour.TryGet();
    if (!plate || !plate->ActiveSelf()) return;
    armourHp -= amount;
    if (armourHp > 0) return;
    if (SceneObject* fallen = Instantiate(*plate)) {
        constexpr int kDeadBodyLayer = 30;
        fallen->SetParent(nullptr, false);
        // Posed after leaving its parent, so the copy starts where the plate was.
        fallen->SetPose(plate->Position(), plate->Rotation());
        fallen->SetLayer(kDeadBodyLayer);
        if (auto* part = fallen->GetComponent<EnemyCollider>()) part->SetEnabled(false);
        if (auto* shape = fallen->GetComponent<Collider>()) shape->isTrigger = false;
        if (auto* body = fallen->GetComponent<RigidBody>()) {
            // Must precede the impulse, which a kinematic body ignores.
            body->isKinematic = false;
            body->useGravity = true;
            body->AddImpulse(plate->Up() * kPlateThrow);
        }
        fallen->AddComponent<RemoveTimerScript>().life = kPlateLies;
    }
    // The original is hidden, not destroyed, so Init can show it again; this happens even if no
    // copy was made.
    plate->SetActive(false);
}

bool EnemyArmor::CanKill(float amount, const EnemyCollider* hitCollider) {
    if (hitCollider && spineArmour && &hitCollider->Owner() == spineArmour.TryGet()) return false;
    return BaseEnemy::CanKill(amount, hitCollider);
}

}  // namespace mortwake
