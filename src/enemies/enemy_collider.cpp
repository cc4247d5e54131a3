/*
 * Receives hits on one body part and passes them to the enemy bound by Init. OnHit hands a copy to
 * TakeHit, which may scale or drop it, wear down the part's own health and break the part through
 * Boom. A hit that wears the part also tints it, and a routine restores the colour later. With no
 * enemy bound, hits are ignored and the queries return empty or zero values.
 */
#include "enemies/enemy_collider.h"

#include "app/game_audio_manager.h"
#include "enemies/base_enemy.h"
#include "enemies/enemy_big_saw_hard.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(EnemyCollider, Component,
         FIELDS(collider, bone, invalid, changeDamage, onlyGun, damageFloat, curHp, maxCurHp, stillPartical,
                boomPartical, boomClip, curMesh, curSkinMesh, hurtColor, normalColor, ResetTime, obj_BoomBack,
                obj_BoomMaterial, haveCheck));

namespace {

void Paint(Renderer* renderer, const Color& color) {
    if (renderer) renderer->GetMaterial().SetColor("_Color", color);
}

}  // namespace

void EnemyCollider::OnWake() {
    if (!collider) collider = GetComponent<Collider>();
}

// Call this while the meshes show their normal colour, since that is what is remembered. With both
// meshes set, the skinned one's colour wins and is later painted back on both.
void EnemyCollider::Init(BaseEnemy& owner) {
    enemy_ = &owner;
    if (Renderer* mesh = curMesh.TryGet()) normalColor = mesh->GetMaterial().GetColor("_Color");
    if (Renderer* mesh = curSkinMesh.TryGet()) normalColor = mesh->GetMaterial().GetColor("_Color");
}

BaseEnemy* EnemyCollider::Enemy() const {
    return enemy_.TryGet();
}

// The copy lets TakeHit scale the damage without altering the caller's hit.
void EnemyCollider::OnHit(const DamageInfo& info) {
    DamageInfo taken = info;
    TakeHit(taken);
}

void EnemyCollider::TakeHit(DamageInfo& info) {
    BaseEnemy* owner = Enemy();
    if (!owner) return;
    // OpenTip can show this object without looking at curHp, so a part with no health left hides
    // it again.
    if (obj_BoomBack && curHp <= 0) obj_BoomBack->SetActive(false);
    if (changeDamage) {
        // A standing weak point of the hard big saw glows its warning exactly while the boss's health is locked.
        if (obj_BoomBack && curHp > 0) {
            if (auto* boss = dynamic_cast<EnemyBigSawHard*>(owner)) obj_BoomBack->SetActive(boss->isLockHp);
        }
        // A hit without a weapon is dropped here for the enemy as well as for the part.
        if (onlyGun && info.weapon == WeaponType::None) return;
        // Part and enemy both get the scaled figure: 40 at 0.5 costs each of them 20, before the
        // enemy's own defence.
        info.damage *= damageFloat;
    }
    // An ordinary or already broken part has nothing to wear down, so it neither flashes nor
    // breaks again.
    if (curHp <= 0) {
        owner->OnHit(info);
        return;
    }
    // This may go below 0: a part with 30 left that takes 40 ends at -10 and breaks, while the
    // enemy still receives the full 40.
    curHp -= info.damage;
    Boom();
    Flash();
    owner->OnHit(info);
}

// Called after each hit on a standing part, it does nothing until curHp runs out. A part without
// stillPartical never changes its look.
void EnemyCollider::Boom() {
    if (!stillPartical || curHp > 0) return;
    if (boomPartical) {
        if (boomClip) {
            if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySoundInGame(boomClip, false, false);
        }
        boomPartical->SetActive(true);
        // Only a part with a break effect stops being hit; without one the collider stays on and
        // hits still reach the enemy.
        if (collider) collider->SetEnabled(false);
    }
    stillPartical->SetActive(false);
    if (obj_BoomMaterial) {
        if (Renderer* mesh = curMesh.TryGet()) mesh->SetSharedMaterial(obj_BoomMaterial);
        if (Renderer* mesh = curSkinMesh.TryGet()) mesh->SetSharedMaterial(obj_BoomMaterial);
    }
    if (obj_BoomBack) obj_BoomBack->SetActive(false);
}

void EnemyCollider::OpenTip(bool isTip) {
    if (stillPartical) stillPartical->SetActive(isTip);
    if (obj_BoomBack) obj_BoomBack->SetActive(isTip);
}

void EnemyCollider::Flash() {
    Paint(curMesh.TryGet(), hurtColor);
    Paint(curSkinMesh.TryGet(), hurtColor);
    // With ResetTime 1, hits at 10.0 and 10.6 seconds bring the colour back at 11.6.
    flashUntil_ = static_cast<float>(Time::Now()) + ResetTime;
    if (!flashing_ && Owner().ActiveInHierarchy()) {
        flashing_ = true;
        StartRoutine(ReCoverColor());
    }
}

Routine EnemyCollider::ReCoverColor() {
    // One routine serves every flash: each hit only moves the moment the colour returns.
    while (Time::Now() < flashUntil_) co_await NextFrame();
    Paint(curMesh.TryGet(), normalColor);
    Paint(curSkinMesh.TryGet(), normalColor);
    flashing_ = false;
}

std::string EnemyCollider::GetName() const {
    const BaseEnemy* owner = Enemy();
    return owner ? owner->Name() : std::string();
}

EnemyType EnemyCollider::GetEnemyType() const {
    const BaseEnemy* owner = Enemy();
    return owner ? owner->EType() : EnemyType::NONE;
}

SceneObject* EnemyCollider::GetMissionObject() const {
    BaseEnemy* owner = Enemy();
    return owner ? &owner->Owner() : nullptr;
}

// The part passed in is ignored: the enemy is asked about this one.
bool EnemyCollider::CanKill(float damage, IPlayerHitAble&) const {
    BaseEnemy* owner = Enemy();
    return owner && owner->CanKill(damage, this);
}

float EnemyCollider::GetMaxHp() const {
    const BaseEnemy* owner = Enemy();
    return owner ? owner->MaxHP() : 0;
}

float EnemyCollider::GetDefenPercent() const {
    const BaseEnemy* owner = Enemy();
    return owner ? owner->GetDefence().defendPercent : 0;
}

void EnemyCollider::SetAimedByPlayer(bool aimed) {
    if (BaseEnemy* owner = Enemy()) owner->SetAimedByPlayer(aimed);
}

}  // namespace mortwake
