/*
 * Adds a screen marker and a gun to the basic enemy. ShowFlag takes a marker from the UI manager,
 * SetState reveals it once the enemy leaves idle or patrol, and HideFlag gives it up on death.
 * LoadWeapon fills `gunWeapon`, which FireGun needs: it casts one ray from the muzzle, keeps the
 * result in `fireHit` and `fireHitValid`, hurts a struck player and passes the hit on for sound
 * and marks.
 */
#include "enemies/armed_enemy.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "battle/i_enemy_hit_able.h"
#include "battle/weapon_base.h"
#include "enemies/enemy_flag_effect.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace mortwake {

DESCRIBE(ArmedEnemy, BaseEnemy, FIELDS(gunWeaponName, equipPoint, uiFlagAnchor));

namespace {

constexpr int kEnemyLayer = 9;
constexpr int kPlayerLayer = 8;
constexpr int kDeadBodyLayer = 30;

}  // namespace

bool ArmedEnemy::MarkedState(const EnemyState* state) {
    return state != IDLE_STATE && state != PATROL_STATE && state != DEAD_STATE;
}

// Lets go of an earlier marker first, so one body never holds two. Without an anchor the marker
// follows the enemy itself.
void ArmedEnemy::ShowFlag(EnemyState* first) {
    HideFlag();
    UIManager* pages = UIManager::Instance();
    SceneObject* anchor = uiFlagAnchor ? uiFlagAnchor.TryGet() : &Owner();
    EnemyFlagEffect* flag = pages && anchor ? pages->ShowEnemyFlag(*anchor) : nullptr;
    uiFlag = flag;
    if (flag) flag->Owner().SetActive(first != IDLE_STATE && first != PATROL_STATE);
}

void ArmedEnemy::HideFlag() {
    if (EnemyFlagEffect* flag = uiFlag.TryGet()) flag->DoHide();
    uiFlag = nullptr;
}

void ArmedEnemy::SetState(EnemyState* next) {
    // Only ever switches the marker on: falling back to idle or patrol leaves it showing.
    if (EnemyFlagEffect* flag = uiFlag.TryGet(); flag && MarkedState(next)) flag->Owner().SetActive(true);
    BaseEnemy::SetState(next);
}

// Harmless when the enemy is already dead, because HideFlag has emptied `uiFlag` by then and the
// base class ignores a second death.
void ArmedEnemy::OnDead(bool isRecycle) {
    HideFlag();
    BaseEnemy::OnDead(isRecycle);
}

void ArmedEnemy::LoadWeapon(const std::string& gunName) {
    if (gunWeapon || gunName.empty()) return;
    SceneObject* hand = equipPoint ? equipPoint.TryGet() : &Owner();
    SceneObject* made = Instantiate("Prefabs/Weapon/" + gunName, hand);
    if (!made) return;
    made->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    gunWeapon = made->GetComponent<WeaponBase>();
}

bool ArmedEnemy::BlockedToTarget() {
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at) return false;
    RaycastHit hit;
    const Vec3 lift(0, kSightLift, 0);
    return Physics::Linecast(Owner().Position() + lift, at->Position() + lift, hit, kSightMask);
}

// Sound and flash come before the ray, so a shot that meets nothing within range is still heard
// and seen, but draws no fire line and no impact.
void ArmedEnemy::FireGun(float range, bool soundAtGun) {
    WeaponBase* gun = gunWeapon.TryGet();
    if (!gun) return;
    GameAudioManager* audio = GameAudioManager::Instance();
    if (audio && gun->shootClip) {
        if (soundAtGun) {
            audio->PlaySoundInGame(gun->shootClip, gun->Owner().Position());
        } else {
            audio->PlaySoundInGame(gun->shootClip, false, false);
        }
    }
    ParticleSystem* flash = gun->gunFire.TryGet();
    if (flash) flash->Play();
    SceneObject* muzzle = gun->aimReference ? gun->aimReference.TryGet() : &gun->Owner();
    // The mask leaves out layer 9, so a shot passes through other enemies. The result stays in the
    // fields after the call.
    fireHitValid = Physics::Raycast(muzzle->Position(), muzzle->Forward(), fireHit, range, kShotMask);
    if (!fireHitValid || !fireHit.collider) return;
    gun->PlayFireLine(flash ? flash->Owner().Position() : muzzle->Position(), fireHit.point);
    SceneObject& struck = fireHit.collider->Owner();
    if (struck.Layer() == kPlayerLayer) {
        // The collider may sit on a child of the player, so the receiver of the blow is looked up
        // through the parents.
        if (IEnemyHitAble* victim = struck.GetComponentInParent<IEnemyHitAble>())
            victim->OnHit(damage, PlayerHurtType::Normal, Owner().Position(), HurtEffect::NONE);
    }
    PlayHitSoundAndEffect(fireHit);
}

void ArmedEnemy::PlayHitSoundAndEffect(const RaycastHit& hit) {
    if (!hit.collider) return;
    GameScene* scene = GameScene::Self();
    GameAudioManager* audio = GameAudioManager::Instance();
    const SceneObject& struck = hit.collider->Owner();
    const int layer = struck.Layer();
    // The tag is tested before the layer, so anything tagged Metal sounds like metal whatever
    // layer it is on.
    if (struck.Tag() == "Metal") {
        if (scene) scene->CreateHitMetal(hit.point, hit.normal);
        if (audio) audio->PlayHitMetal(hit.point);
    } else if (layer == kEnemyLayer || layer == kDeadBodyLayer || layer == kPlayerLayer) {
        // Bodies get a sound only; metal and walls also get a mark, turned along the surface
        // normal.
        if (audio) audio->PlayHitDarove(hit.point);
    } else {
        if (scene) scene->CreateHitWall(hit.point, hit.normal);
        if (audio) audio->PlayHitWall(hit.point);
    }
}

}  // namespace mortwake
