/*
 * Runs the mounted cannon from boarding to the shot. DoActive sets the steering limits and unlocks
 * control after a delay; SetRotation then moves the wanted angles, and OnAfterFrame eases the
 * shown angles after them. DoShoot only sets a flag for the animator's loop, whose event calls
 * OnCannonFire, so the rate of fire comes from the animation. A shot adds heat, and OnFrame
 * removes it and decides overheating. The held button and overheating both act through
 * UpdateFiringLoop, the one place that starts or stops the loop.
 */
#include "battle/player_cannon.h"

#include <algorithm>

#include "app/game_audio_manager.h"
#include "battle/camera_shaker.h"
#include "battle/damage_info.h"
#include "battle/fire_line.h"
#include "battle/game_scene.h"
#include "battle/helicopter_container.h"
#include "battle/i_player_hit_able.h"
#include "battle/player.h"
#include "enemies/enemy_bullet.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(PlayerCannon, Component,
         FIELDS(horizontalAxis, verticalAxis, verticalAxisCopy, animator, handAnimator, playerMesh, shootParticle,
                cameraAnchor, doorCameraAnchor, shootAudio, shootDistance, bulletRadius, hitForce, hurtFreezeTime,
                hurtSpeedLerpParam, shotEnergy, reduceEnergy, overheatEnergy, maxEnergy, limitEnergy, shakeArgs, smooth,
                rotRatio, damage, rH, rV),
         METHODS(OnCannonFire));

namespace {

constexpr int kEnemyLayer = 9;
constexpr int kEnemyBulletLayer = 14;
constexpr int kDeadBodyLayer = 30;
constexpr float kRandomMin = 0.95f;
constexpr float kRandomMax = 1.1f;

IPlayerHitAble* HitAbleOf(SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* part = dynamic_cast<IPlayerHitAble*>(component.get()); part && component->IsAlive()) return part;
    }
    return nullptr;
}

// A zero-length normal gives no direction to look along, so backward stands in.
Quat Facing(const Vec3& normal) {
    return math::LookRotation(glm::length(normal) > 0 ? normal : -math::kForward);
}

}  // namespace

void PlayerCannon::OnWake() {
    Init(rH, rV);
    // Nobody works the cannon until its station is reached.
    for (const Ref<SceneObject>& mesh : playerMesh) {
        if (SceneObject* shown = mesh.TryGet()) shown->SetActive(false);
    }
}

// The horizontal angle is shown with its sign turned: h = 10 gives curRH = -10, the same value
// OnAfterFrame eases towards, so the barrel starts at rest instead of swinging in.
void PlayerCannon::Init(float h, float v) {
    rH = h;
    rV = v;
    curRH = -h;
    curRV = v;
    ApplyAngles();
}

void PlayerCannon::SetContainer(SceneObject* root) {
    if (!root) return;
    // It stands on the platform facing the way the platform faces (a helicopter's deck looks out of its door),
    // whichever way the container happened to be turned when the rider boarded.
    Owner().SetParent(root, false);
    Owner().SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    // The search starts at the root itself and ends at the nearest helicopter; a root with none on
    // the way up leaves cameraAnchor as it was.
    for (SceneObject* up = root; up; up = up->Parent()) {
        if (auto* helicopter = up->GetComponent<HelicopterContainer>()) {
            helicopter->wuYaAttackPos = &Owner();
            if (doorCameraAnchor) cameraAnchor = doorCameraAnchor;
            break;
        }
    }
}

void PlayerCannon::DoActive(PlayerType playerType, float minH, float maxH, float minV, float maxV) {
    const size_t shown = static_cast<size_t>(playerType);
    for (size_t i = 0; i < playerMesh.size(); ++i) {
        if (SceneObject* mesh = playerMesh[i].TryGet()) mesh->SetActive(i == shown);
    }
    // Only the operator shown has a running animator to take hold with.
    if (Animator* hands = handAnimator.TryGet(); hands && hands->IsActiveAndEnabled()) hands->SetTrigger("OnHold");
    // The limits start at 0, which would clamp both wanted angles to 0, so they are set before
    // steering opens.
    SetCameraRangeInfo(minH, maxH, minV, maxV);
    StartRoutine(TakeOver());
}

Routine PlayerCannon::TakeOver() {
    co_await Seconds(kTakeOverSeconds);
    canControl = true;
}

void PlayerCannon::DoInactive() {
    for (const Ref<SceneObject>& mesh : playerMesh) {
        if (SceneObject* shown = mesh.TryGet()) shown->SetActive(false);
    }
    // A fire button still held when the mode changes would otherwise keep the cannon firing for good.
    DoShoot(false);
}

void PlayerCannon::SetCameraRangeInfo(float minH, float maxH, float minV, float maxV) {
    minAngleH = minH;
    maxAngleH = maxH;
    minAngleV = minV;
    maxAngleV = maxV;
}

void PlayerCannon::DoShoot(bool shooting) {
    isShooting = shooting;
    UpdateFiringLoop();
}

void PlayerCannon::UpdateFiringLoop() {
    // Overheating stops the loop but leaves isShooting alone, so a button held through the cooling
    // starts the fire again without a new press.
    if (Animator* loop = animator.TryGet()) loop->SetBool("IsShooting", isShooting && !overHeat);
}

void PlayerCannon::SetRotation(float inputH, float inputV) {
    if (!canControl) return;
    // With the default rotRatio of 0.8, an input of 5 moves the wanted angle 4 degrees. What goes
    // past a limit is dropped, so turning back takes effect at once.
    rH = std::clamp(rH + rotRatio * inputH, minAngleH, maxAngleH);
    rV = std::clamp(rV + rotRatio * inputV, minAngleV, maxAngleV);
}

void PlayerCannon::OnFrame() {
    const float dt = Time::Delta();
    curEnergy -= dt * (overHeat ? overheatEnergy : reduceEnergy);
    // Cooling comes before this clamp, and the clamp returns exactly maxEnergy, which the equality
    // test below relies on. With the defaults, a shot at 98 makes 103, a 0.02 s frame leaves
    // 102.8, and the clamp gives 100: overheated.
    curEnergy = std::clamp(curEnergy, 0.0f, maxEnergy);
    // The gap between the two thresholds keeps the cannon from flickering between states: with the
    // defaults it locks at 100 and, losing 20 a second, fires again at 50 after 2.5 seconds.
    if (overHeat && curEnergy <= limitEnergy) {
        overHeat = false;
        UpdateFiringLoop();
    } else if (!overHeat && curEnergy == maxEnergy) {
        overHeat = true;
        UpdateFiringLoop();
    }
    if (displayEnergyAction) displayEnergyAction(curEnergy / maxEnergy, overHeat);
}

void PlayerCannon::OnAfterFrame() {
    if (!canControl) return;
    // At smooth 5 and a 0.02 s frame, t is 0.1, a tenth of the remaining angle; the clamp stops
    // frames longer than 0.2 s from overshooting.
    const float t = math::Clamp01(smooth * Time::Delta());
    curRH = math::Lerp(curRH, -rH, t);
    curRV = math::Lerp(curRV, rV, t);
    ApplyAngles();
}

void PlayerCannon::ApplyAngles() {
    if (SceneObject* part = horizontalAxis.TryGet()) part->SetLocalRotation(math::AngleAxis(curRH, math::kRight));
    if (SceneObject* part = verticalAxis.TryGet()) part->SetLocalRotation(math::AngleAxis(curRV, math::kUp));
    if (SceneObject* part = verticalAxisCopy.TryGet()) part->SetLocalRotation(math::AngleAxis(curRV, math::kForward));
}

Vec3 PlayerCannon::MuzzlePosition() const {
    if (const ParticleSystem* flash = shootParticle.TryGet()) return flash->Owner().Position();
    return Owner().Position();
}

void PlayerCannon::OnCannonFire() {
    curEnergy += shotEnergy;
    if (ParticleSystem* flash = shootParticle.TryGet()) flash->Play();
    GameAudioManager* audio = GameAudioManager::Instance();
    if (shootAudio && audio) audio->PlaySoundInGame(shootAudio, false, false);
    SceneObject* aim = cameraAnchor ? cameraAnchor.TryGet() : &Owner();
    RaycastHit hit;
    // The cast runs from the camera anchor, so the shot lands along the view; the muzzle serves
    // only the tracer and the damage's origin.
    const bool met = Physics::SphereCast(aim->Position(), bulletRadius, aim->Forward(), hit, shootDistance, kShotMask);
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->OnShake(shakeArgs);
    const Vec3 muzzle = MuzzlePosition();
    if (!met) {
        const SceneObject* from = shootParticle ? &shootParticle->Owner() : &Owner();
        PlayFireLine(muzzle, muzzle - from->Right() * kMissDistance);
        return;
    }
    SceneObject& object = hit.collider->Owner();
    if (object.Layer() == kEnemyLayer) {
        GameScene* scene = GameScene::Self();
        if (Player* player = scene ? scene->player.TryGet() : nullptr) player->hasShootedEnemy = true;
        IPlayerHitAble* target = HitAbleOf(object);
        if (!target) log::Error("{}: on the enemy layer but nothing there takes a hit", object.Path());
        if (target && target->Valid()) {
            if (object.Tag() == "RouRou" && scene) scene->CreateHitRouRou(hit.point, Facing(hit.normal));
            Damage(*target, hit);
            // A hit that does damage skips HitEffect except on this boss's metal parts. Their tag
            // is "Metal", not "RouRou", so the effect created above is not doubled.
            if (target->GetEnemyType() == EnemyType::E_BIGSWAHARD && object.Tag() == "Metal") HitEffect(hit);
        } else {
            HitEffect(hit);
        }
    } else if (object.Layer() == kEnemyBulletLayer) {
        if (auto* projectile = object.GetComponentInParent<EnemyBullet>(); projectile && projectile->canBeAttack)
            projectile->HurtThis();
        HitEffect(hit);
    } else {
        HitEffect(hit);
    }
    PlayFireLine(muzzle, hit.point);
}

// Defence is a fraction, capped at 0.8: 1000 health and 0.5 defence give 1000 * 0.5 * 0.3 = 150,
// and a defence of 0.95 still lets 60 through.
float PlayerCannon::ShotShare(float maxHp, float defencePercent, bool heavyBoss) {
    const float share = heavyBoss ? kShareOfHeavyBoss : kShareOfHealth;
    return maxHp * (1 - std::min(defencePercent, kMaxDefence)) * share;
}

void PlayerCannon::Damage(IPlayerHitAble& target, const RaycastHit& hit) {
    const EnemyType kind = target.GetEnemyType();
    const bool heavy = kind == EnemyType::E_HUGE || kind == EnemyType::E_BIGSWAHARD;
    DamageInfo info;
    // The spread runs from 0.95 to 1.1, so an undefended ordinary target that takes the damage in
    // full survives three shots (at most 0.99 of its health) and falls to the fourth (at least
    // 1.14).
    info.damage =
        Random::Shared().Range(kRandomMin, kRandomMax) * ShotShare(target.GetMaxHp(), target.GetDefenPercent(), heavy);
    info.hurtBone = target.GetBone();
    info.hurtPos = hit.point;
    info.weapon = WeaponType::Cannon;
    info.hurtOrigion = MuzzlePosition();
    info.hitForce = hitForce;
    info.hurtFreezeTime = hurtFreezeTime;
    info.hurtSpeedLerpParam = hurtSpeedLerpParam;
    target.OnHit(info);
}

void PlayerCannon::HitEffect(const RaycastHit& hit) {
    SceneObject& object = hit.collider->Owner();
    GameScene* scene = GameScene::Self();
    GameAudioManager* audio = GameAudioManager::Instance();
    // The tag is tested before the layer, so a metal part on an enemy gets the metal effect and
    // sound, not the enemy ones.
    if (object.Tag() == "Metal") {
        if (scene) scene->CreateHitMetal(hit.point, hit.normal);
        if (audio) audio->PlayHitMetal(hit.point);
    } else if (object.Layer() == kEnemyLayer || object.Layer() == kDeadBodyLayer) {
        if (object.Tag() == "RouRou" && scene) scene->CreateHitRouRou(hit.point, Facing(hit.normal));
        if (audio) audio->PlayHitDarove(hit.point);
    } else {
        if (scene) scene->CreateHitWall(hit.point, hit.normal);
        if (audio) audio->PlayHitWall(hit.point);
    }
}

void PlayerCannon::PlayFireLine(const Vec3& start, const Vec3& end) {
    if (glm::distance(start, end) < kMinTracerLength) return;
    GameScene* scene = GameScene::Self();
    if (FireLine* line = scene ? scene->GetFireLineCannon() : nullptr) line->Init(start, end);
}

}  // namespace mortwake
