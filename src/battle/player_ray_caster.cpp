/*
 * Probes from the camera at intervals and stores the result on itself and on the player. DoRaycast
 * keeps the time and DoPlayerRaycast casts the aim ray; if no enemy is met, AssistAim and
 * CheckArmorBox make their own casts. The casts share raycastHit, so each result must be read
 * before the next one.
 */
#include "battle/player_ray_caster.h"

#include <algorithm>
#include <array>

#include "app/global_message.h"
#include "app/scene_constants.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/i_player_hit_able.h"
#include "battle/player.h"
#include "battle/tps_simple_camera_script.h"
#include "battle/weapon_base.h"
#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace mortwake {

DESCRIBE(PlayerRayCaster, Component, FIELDS(raycastInterval, player, camera));

namespace {

constexpr uint32_t Bit(int layer) {
    return 1u << layer;
}
// Walls and floors are included so that they can stop the ray before an enemy behind them.
constexpr uint32_t kAimMask = Bit(PhysicsLayer::ENEMY) | Bit(PhysicsLayer::WALL) | Bit(PhysicsLayer::FLOOR);
constexpr uint32_t kEnemyMask = Bit(PhysicsLayer::ENEMY);
constexpr uint32_t kArmorBoxMask = Bit(PhysicsLayer::ARMORBOX);

// Gives the first living component that can be hit, or null if the object has none.
IPlayerHitAble* HitAbleOn(SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* part = dynamic_cast<IPlayerHitAble*>(component.get()); part && component->IsAlive()) return part;
    }
    return nullptr;
}

/// The living enemy the collider belongs to, unless it is a kind the camera must never be pulled towards.
bool AssistsTowards(const Collider& collider) {
    // Searches upwards, so a collider on a body part still finds the enemy above it.
    BaseEnemy* enemy = collider.Owner().GetComponentInParent<BaseEnemy>();
    if (!enemy || enemy->hp <= 0) return false;
    EnemyType type = enemy->GetEnemyType();
    // The big saws sweep the whole street; following one would drag the view across it.
    return type != EnemyType::E_BIGSWA && type != EnemyType::E_BIGSWAHARD;
}

}  // namespace

void PlayerRayCaster::OnWake() {
    // A player assigned beforehand is kept; the lookup only fills an empty reference.
    if (!player) player = Owner().GetComponent<Player>();
}

void PlayerRayCaster::DoRaycast(float dt) {
    Player* hero = player.TryGet();
    // Both timers stand still here, so time spent stopped or in the interface is not passed to the
    // next probe.
    if (isStop || !hero || hero->InUI()) return;
    duration -= dt;
    sinceProbe_ += dt;
    // With an interval of 0.2 and frames of 0.06, the fourth frame after a probe brings duration
    // to -0.04 and probes with 0.24 seconds.
    if (duration >= 0) return;
    DoPlayerRaycast(sinceProbe_);
    sinceProbe_ = 0;
    duration = raycastInterval;
}

void PlayerRayCaster::SetCanCheckClimbAble(bool can) {
    // Both flags change together, and the message goes out even if the value is the same as
    // before.
    canCheckClimbAble = canClimb = can;
    if (GlobalMessage* bus = GlobalMessage::Instance()) {
        bus->SendGlobalMessage(can ? GameMessageType::Climb_OPEN : GameMessageType::Climb_CLOSE);
    }
}

void PlayerRayCaster::SetRayCastTarget(IPlayerHitAble* target) {
    // Unmarking comes first, so setting the same target again leaves it marked.
    if (IPlayerHitAble* old = raycastTarget.TryGet()) old->SetAimedByPlayer(false);
    raycastTarget = target;
    if (target) target->SetAimedByPlayer(true);
}

BaseCameraScript* PlayerRayCaster::Camera() {
    if (!camera) {
        if (GameScene* scene = GameScene::Self()) camera = scene->mainCamera;
    }
    return camera.TryGet();
}

bool PlayerRayCaster::DoCheckColliderAble(const std::vector<Collider*>& colliders) {
    BaseCameraScript* rig = Camera();
    mortwake::Camera* view = rig ? rig->MainCamera() : nullptr;
    if (!view) return false;
    std::array<RaycastHit, kCheckHits> hits;
    const SceneObject& eye = view->Owner();
    int count = Physics::RaycastAll(eye.Position(), eye.Forward(), hits, kCheckColliderDistance);
    // Only the first count entries were filled by this cast; at most kCheckHits colliders can be
    // considered.
    return std::any_of(hits.begin(), hits.begin() + count, [&](const RaycastHit& hit) {
        return std::find(colliders.begin(), colliders.end(), hit.collider) != colliders.end();
    });
}

void PlayerRayCaster::DoPlayerRaycast(float sinceLastProbe) {
    // Reset up front, so an early return below leaves both copies at Missed.
    aimState = AimState::Missed;
    Player& hero = *player;
    hero.aimState = aimState;
    GameScene* scene = GameScene::Self();
    WeaponBase* gun = hero.CurWeapon();
    if (!scene || scene->PlayingState() != GamePlayingState::Playing || scene->GetGameMode() != GameMode::PlayerMode ||
        hero.lowerState == StateKey::DOWN_RUN || !gun) {
        return;
    }
    BaseCameraScript* rig = Camera();
    mortwake::Camera* view = rig ? rig->MainCamera() : nullptr;
    if (!view) return;

    const float range = gun->shootDistances;
    // The ray starts at the rig's anchor but takes the camera's direction, unlike
    // DoCheckColliderAble, which also starts at the camera.
    const Vec3 origin = rig->Anchor();
    const Vec3 forward = view->Owner().Forward();
    auto* follow = dynamic_cast<TPSSimpleCameraScript*>(rig);
    bool hit = Physics::Raycast(origin, forward, raycastHit, kAimProbeLengthFactor * range, kAimMask);
    if (hit && raycastHit.collider->Owner().Layer() == PhysicsLayer::ENEMY) {
        // An enemy is already under the reticle, so the assist's look-at target is cleared.
        if (follow) follow->CameraRotateToLookAt(nullptr, kAssistTurnSpeed);
        // With a range of 30 the ray reaches 60: an enemy at 45 is OutRange, one at exactly 30 is
        // still Aimed.
        aimState = raycastHit.distance > range ? AimState::OutRange : AimState::Aimed;
        hero.aimState = aimState;
        SetRayCastTarget(HitAbleOn(raycastHit.collider->Owner()));
        return;
    }
    // No assist while the gun fires, so the camera is not given a new target in mid-burst.
    if (!gun->IsShooting() && scene->HaveOpen()) AssistAim(hero, origin, forward, range);
    CheckArmorBox(hero, origin, forward, range, sinceLastProbe);
    SetRayCastTarget(nullptr);
}

void PlayerRayCaster::AssistAim(Player&, const Vec3& origin, const Vec3& forward, float range) {
    // Camera() has already filled this reference in DoPlayerRaycast; a rig of another type gets no
    // assist.
    auto* follow = dynamic_cast<TPSSimpleCameraScript*>(camera.TryGet());
    if (!follow) return;
    // A sphere forgives a near miss of the reticle, and the enemy-only mask means walls do not
    // block it.
    if (!Physics::SphereCast(origin, follow->radius, forward, raycastHit, kAssistLengthFactor * range, kEnemyMask)) {
        follow->CameraRotateToLookAt(nullptr, kAssistTurnSpeed);
        return;
    }
    if (AssistsTowards(*raycastHit.collider)) {
        follow->CameraRotateToLookAt(&raycastHit.collider->Owner(), kAssistTurnSpeed);
    }
}

void PlayerRayCaster::CheckArmorBox(Player& hero, const Vec3& origin, const Vec3& forward, float range,
                                    float sinceLastProbe) {
    // Without a station there is nothing to report; otherwise a range of 30 gives a reach of 33.
    if (!hero.armorBox) return;
    // The station fills by the time since the last look, so its rate does not hang on the frame rate.
    if (Physics::Raycast(origin, forward, raycastHit, kAssistLengthFactor * range, kArmorBoxMask)) {
        hero.CheckRaycastArmorbox(sinceLastProbe, true);
    } else {
        // Looking away is reported too, with zero time so that no progress is passed on.
        hero.CheckRaycastArmorbox(0, false);
    }
}

}  // namespace mortwake
