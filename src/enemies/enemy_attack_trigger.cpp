/*
 * Turns collider contacts into blows for three kinds of attack box that differ in whom they
 * strike. Init binds the owner and leaves the box closed, SetOpen arms it, and OnTriggerEnter
 * passes a contact on only while the box is open and its owner exists. The base kind closes itself
 * after one blow; the other two stay open and choose victims by layer.
 */
#include "enemies/enemy_attack_trigger.h"

#include <limits>

#include "app/global_message.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "data/player/globall_data.h"
#include "enemies/base_enemy.h"
#include "enemies/enemy_collider.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(EnemyAttackTrigger, Component, FIELDS(collider, hasDot, hurtType));
DESCRIBE(EnemySpecialAttackTrigger, EnemyAttackTrigger, FIELDS(hitForce));
DESCRIBE(SawSprintTrigger, EnemySpecialAttackTrigger);

namespace {

constexpr int kEnemyLayer = 9;
constexpr int kPlayerLayer = 8;
constexpr int kWallLayer = 28;

bool IsBattlePlayer(const SceneObject& object) {
    return object.Layer() == kPlayerLayer && object.Tag() == "Player";
}

}  // namespace

void EnemyAttackTrigger::OnWake() {
    if (!collider) collider = GetComponent<Collider>();
}

// Call this before SetOpen(true), since it closes the box. It looks for the collider again in case
// it runs ahead of OnWake.
void EnemyAttackTrigger::Init(BaseEnemy& owner) {
    enemy_ = &owner;
    if (!collider) collider = GetComponent<Collider>();
    if (Collider* box = collider.TryGet()) {
        box->isTrigger = true;
        box->SetEnabled(false);
    }
}

BaseEnemy* EnemyAttackTrigger::Enemy() const {
    return enemy_.TryGet();
}

void EnemyAttackTrigger::SetOpen(bool open) {
    // The collider's enabled flag is the open state itself; no second flag has to be kept in step.
    if (Collider* box = collider.TryGet()) box->SetEnabled(open);
}

bool EnemyAttackTrigger::IsOpen() const {
    const Collider* box = collider.TryGet();
    return box && box->Enabled();
}

IEnemyHitAble* EnemyAttackTrigger::TargetOf(Collider& other) {
    return other.Owner().GetComponentInParent<IEnemyHitAble>();
}

void EnemyAttackTrigger::OnTriggerEnter(Collider& other) {
    if (IsOpen() && Enemy()) DoTrigger(other);
}

void EnemyAttackTrigger::CallHitCallback() {
    if (onHitCallback_) onHitCallback_();
}

void EnemyAttackTrigger::DoTrigger(Collider& other) {
    BaseEnemy* owner = Enemy();
    IEnemyHitAble* victim = TargetOf(other);
    if (!owner || !victim) return;
    if (hasDot) {
        if (auto dot = owner->GetDot()) victim->OnGetDot(dot);
    }
    // Only a blow on a Player uses up the first-hurt flag, so striking another kind of target
    // leaves the guide message for later.
    if (GloballData::FirstHurt() == 0 && dynamic_cast<Player*>(victim)) {
        if (GlobalMessage* bus = GlobalMessage::Instance()) bus->SendGlobalMessage(GameMessageType::GuideQTE);
        GloballData::SetFirstHurt(1);
    }
    victim->OnHit(owner->damage, hurtType, owner->Owner().Position(), HurtEffect::NONE);
    // Closed before the callback, so a callback that reopens the box is not undone.
    SetOpen(false);
    CallHitCallback();
}

bool EnemySpecialAttackTrigger::HitOtherEnemy(Collider& other) {
    BaseEnemy* owner = Enemy();
    auto* part = other.GetComponent<EnemyCollider>();
    // Contact with the owner's own parts is turned down here, so a swing cannot fell its wielder.
    if (!owner || !part || !part->Enemy() || part->Enemy() == owner) return false;
    DamageInfo info;
    // Infinite, so the blow does not hinge on how many hit points the victim has left.
    info.damage = std::numeric_limits<float>::infinity();
    info.hurtBone = part->bone;
    info.hurtPos = part->Enemy()->Owner().Position();
    info.hurtOrigion = owner->Owner().Position();
    info.weapon = WeaponType::None;
    info.hitForce = hitForce;
    part->OnHit(info);
    return true;
}

void EnemySpecialAttackTrigger::HitPlayer(Collider&) {
    BaseEnemy* owner = Enemy();
    GameScene* scene = GameScene::Self();
    Player* hero = scene ? scene->player.TryGet() : nullptr;
    // The blow goes to the scene's player rather than to the collider touched.
    if (owner && hero) hero->OnHit(owner->GetSpecialAttack(), hurtType, owner->Owner().Position(), HurtEffect::NONE);
}

void EnemySpecialAttackTrigger::DoTrigger(Collider& other) {
    if (other.Owner().Layer() == kEnemyLayer) {
        HitOtherEnemy(other);
    } else if (IsBattlePlayer(other.Owner())) {
        HitPlayer(other);
    }
}

// Felling an enemy does not run the callback, so the charge carries on through; the player or a
// wall does run it.
void SawSprintTrigger::DoTrigger(Collider& other) {
    const int layer = other.Owner().Layer();
    if (layer == kEnemyLayer) {
        HitOtherEnemy(other);
    } else if (IsBattlePlayer(other.Owner())) {
        HitPlayer(other);
        CallHitCallback();
    } else if (layer == kWallLayer) {
        CallHitCallback();
    }
}

}  // namespace mortwake
