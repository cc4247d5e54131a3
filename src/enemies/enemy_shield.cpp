/*
 * Gives a fighter's shield hit points of its own and drops the object when told to. Init sizes the
 * pool, and OnHit drains it and reports the break to the fighter; the fall itself comes from
 * DoDestroy or DoDelayDestroy.
 */
#include "enemies/enemy_shield.h"

#include "enemies/enemy_fighter.h"
#include "enemies/enemy_state.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyShield, EnemyCollider, FIELDS(hpPercent, rigidbody, hp));

void EnemyShield::Init(BaseEnemy& owner) {
    EnemyCollider::Init(owner);
    // Null for an owner of another kind; OnHit and SetAimedByPlayer then do nothing.
    fighter_ = dynamic_cast<EnemyFighter*>(&owner);
    hp = owner.MaxHP() * hpPercent;
}

void EnemyShield::OnHit(const DamageInfo& info) {
    EnemyFighter* fighter = Fighter();
    // The hp test keeps a broken shield from reporting its break again.
    if (hp <= 0 || !fighter || fighter->State() == BaseEnemy::CLIMB_STATE) return;
    // The raw blow: no defence, no factor, and nothing of it reaches the fighter.
    hp -= info.damage;
    if (hp <= 0) fighter->OnShieldBroken();
}

void EnemyShield::SetAimedByPlayer(bool aimed) {
    if (Fighter()) EnemyCollider::SetAimedByPlayer(aimed);
}

void EnemyShield::Fall() {
    Owner().SetParent(nullptr, true);
    if (RigidBody* body = rigidbody.TryGet()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
    // As a trigger it would pass through the floor.
    if (Collider* shape = collider.TryGet()) shape->isTrigger = false;
}

void EnemyShield::DoDestroy() {
    Fall();
    GetWorld().Destroy(Owner());
}

void EnemyShield::DoDelayDestroy() {
    // Cut first, so the lying shield no longer takes hits or aim.
    fighter_ = nullptr;
    Fall();
    Owner().SetLayer(kDeadBodyLayer);
    if (Owner().ActiveInHierarchy()) StartRoutine(DestroyLater());
}

Routine EnemyShield::DestroyLater() {
    co_await Seconds(kLieSeconds);
    GetWorld().Destroy(Owner());
    Owner().SetActive(false);
}

}  // namespace mortwake
