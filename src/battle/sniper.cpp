/*
 * Fires the sniper rifle in two ways. The ordinary shot walks the sorted ray hits, damages enemies
 * as it goes and stops at the first thing outside the enemy layer. The scoped shot first collects
 * its hits in `hitInfo` without applying them, then asks the main task in a simulation whether
 * they would complete it. Depending on the answer, the hits go to a final bullet or land at once.
 * Both ways share `raycastArray_`, which is emptied after each use.
 */
#include "battle/sniper.h"

#include <algorithm>

#include "app/game_audio_manager.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/snipe_bullet.h"
#include "enemies/base_enemy.h"
#include "enemies/i_mission_detect_able.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/process.h"
#include "stage/task.h"

namespace mortwake {

DESCRIBE(Sniper, WeaponBase, FIELDS(sniperReloadAudio));

namespace {

constexpr float kTracerDrop = 0.3f;    ///< Metres below the camera where the scoped shot's tracer starts.
constexpr float kTracerRight = 0.15f;  ///< Metres to the left of the camera, the same.

// A null `object` would match an empty Ref in the list, so PrepareHits tests its enemy for null
// before asking.
bool Holds(const std::vector<Ref<SceneObject>>& list, SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Ref<SceneObject>& held) { return held.TryGet() == object; });
}

}  // namespace

void Sniper::OnPlayerFire() {
    if (curCapacity == 0) return;
    PlayShotSound();
    BaseCameraScript* camera = camera_.TryGet();
    SceneObject* view = CameraNode();
    if (!camera || !view) {
        log::Error("{}: a player shot needs the battle's camera", Path());
        return;
    }
    // The ray runs from the camera's anchor so that the shot lands where the player looks; the
    // drawn line starts at the muzzle and joins it at the end point.
    Vec3 end = OnFire(camera->Anchor(), view->Forward(), false);
    if (SceneObject* muzzle = shootParticle.TryGet()) PlayFireLine(muzzle->Position(), end);
    KickCamera();
    needBulletParticle_ = true;
    ReduceBullet();
}

// Serves player and NPC shots alike; `isNpc` only keeps an NPC's hit from raising the flag that
// makes the camera draw the player's hit marker.
Vec3 Sniper::OnFire(const Vec3& origin, const Vec3& direction, bool isNpc) {
    fireTime_ = lastShootTime_ = Time::Now();
    bool hitEnemy = false;
    Vec3 end = DoCheckHitAll(origin, direction, hitEnemy);
    // The zero vector is DoCheckHitAll's sign that no collider was met, so it is replaced before a
    // tracer can be drawn to the world's origin.
    if (end == Vec3(0)) end = MissPoint();
    if (hitEnemy && !isNpc) {
        GameScene* scene = GameScene::Self();
        if (Player* player = scene ? scene->player.TryGet() : nullptr) player->hasShootedEnemy = true;
    }
    ReportShot(hitEnemy);
    if (ParticleSystem* flash = gunFire.TryGet()) flash->Play();
    return end;
}

// The end point and the hit effect belong to the first collider met: that hit either ends the loop
// or clears `noTargetYet`. With a valid enemy at 5 m, another at 8 m and a wall at 10 m, both
// enemies go to HitOncePerShot, while the effect plays once, at 5 m.
Vec3 Sniper::DoCheckHitAll(const Vec3& origin, const Vec3& direction, bool& hitEnemy) {
    hitEnemy = false;
    int count = SortedHits(origin, direction, 2 * shootDistances);
    // Emptied for each shot; names left from the last one would belong to a different line of
    // fire.
    hitNames_.clear();
    int crossIndex = 0;
    bool noTargetYet = true;
    Vec3 end(0);
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = raycastArray_[i];
        if (!hit.collider) continue;
        if (noTargetYet) {
            PlayHitSoundAndEffect(hit);
            end = hit.point;
        }
        if (hit.collider->Owner().Layer() != kEnemyLayer) break;
        hitEnemy = true;
        IPlayerHitAble* part = PartOf(hit);
        // An enemy-layer collider without a valid part also stops the round, though `hitEnemy` is
        // already true by then.
        if (!part || !part->Valid()) break;
        noTargetYet = false;
        HitOncePerShot(*part, hit, crossIndex);
    }
    raycastArray_.fill(RaycastHit{});
    return end;
}

// In sniper mode the clip is filled outright and `magazine` stays as it is; the interface callback
// must be called here because the base reload is skipped.
void Sniper::ReloadBullet() {
    GameScene* scene = GameScene::Self();
    if (scene && scene->GetGameMode() == GameMode::SnipeMode) {
        curCapacity = maxCapacity;
        if (uiShootCallback_) uiShootCallback_(curCapacity, magazine);
        return;
    }
    WeaponBase::ReloadBullet();
}

void Sniper::PlaySniperReload() {
    if (!sniperReloadAudio) return;
    if (auto* audio = GameAudioManager::Instance()) audio->PlaySoundInGame(sniperReloadAudio, false, false);
}

}  // namespace mortwake

namespace mortwake {

void Sniper::OnSpecialFire() {
    // An empty clip fires nothing: the reload that refills it is under way.
    if (curCapacity <= 0) return;
    BaseCameraScript* camera = camera_.TryGet();
    SceneObject* view = CameraNode();
    if (!camera || !view) {
        log::Error("{}: a scoped shot needs the battle's camera", Path());
        return;
    }
    PlayShotSound();
    // PrepareHits appends to both lists and skips enemies it finds in `hitEnemy`, so leftovers
    // would repeat old hits and spare enemies hit by the last shot.
    hitInfo.clear();
    hitEnemy.clear();
    const Vec3 origin = camera->Anchor();
    const Vec3 direction = view->Forward();
    RaycastHit first;
    const bool hitAny = PrepareHits(origin, direction, first);
    ReportShot(hitAny);
    // The simulation has to come before any OnHit, since it judges the hits by what they would do
    // to targets that are still unharmed by this shot.
    if (DetectMission()) {
        LaunchFinalBullet(origin, direction);
    } else {
        ApplyAtOnce(origin, direction, first);
    }
    raycastArray_.fill(RaycastHit{});
}

bool Sniper::PrepareHits(const Vec3& origin, const Vec3& direction, RaycastHit& first) {
    const int count = SortedHits(origin, direction, 2 * shootDistances);
    bool any = false;
    first = RaycastHit{};
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = raycastArray_[i];
        if (!hit.collider) continue;
        // `first` is the first collider of any layer, walls included, and gives ApplyAtOnce its
        // effect and tracer end even when no enemy was hit.
        if (!first.collider) first = hit;
        // Walls and floors do not stop the scoped shot.
        if (hit.collider->Owner().Layer() != kEnemyLayer) continue;
        IPlayerHitAble* part = PartOf(hit);
        if (!part) continue;
        SceneObject* mission = part->GetMissionObject();
        SceneObject* enemy = mission && mission->GetComponent<BaseEnemy>() ? mission : nullptr;
        // One enemy can have several parts on the line; the first in hit order counts and the rest
        // are dropped. Parts without a BaseEnemy have a null `enemy` and skip this test, so each
        // of them gets its own hit.
        if (enemy && Holds(hitEnemy, enemy)) continue;
        // An invalid part ends the whole sweep, unlike a wall or a repeated enemy, which is merely
        // passed over.
        if (!part->Valid()) break;
        const bool head = part->GetBone() == kHeadBone;
        WeaponHitInfo prepared;
        prepared.hitObj = part;
        // A head hit is critical without drawing a random number. This must be settled before the
        // damage below, which takes it as an argument.
        prepared.dmg.critical = head || Random::Shared().Value() <= criticalProbability;
        prepared.dmg.hitForce = hitForce;
        prepared.dmg.hurtPos = hit.point;
        if (SceneObject* muzzle = shootParticle.TryGet()) prepared.dmg.hurtOrigion = muzzle->Position();
        prepared.dmg.weapon = WeaponType::Sniper;
        prepared.dmg.hurtBone = part->GetBone();
        prepared.dmg.hurtObj = part->CombinedObject();
        prepared.dmg.hurtFreezeTime = hurtFreezeTime;
        prepared.dmg.hurtSpeedLerpParam = hurtSpeedLerpParam;
        prepared.dmg.damage = CaculateFinalDmg(part->GetEnemyType(), head, 0, 0, prepared.dmg.critical);
        hitInfo.push_back(prepared);
        // Pushed for every prepared hit, null included, so entry i here belongs to entry i of
        // `hitInfo`.
        hitEnemy.emplace_back(enemy);
        any = true;
    }
    return any;
}

// Runs the prepared hits as a rehearsal: targets they would kill report themselves complete, and
// the task says whether that finishes it. No damage is dealt. Without a main task the answer is
// false and the hits land at once.
bool Sniper::DetectMission() {
    Process* process = Process::Instance();
    Task* task = process ? process->MainTask.TryGet() : nullptr;
    if (!task) return false;
    // Opens the simulation that FinishSimulate closes; an early return between the two would leave
    // the task simulating.
    task->StartSimulate();
    if (GameScene* scene = GameScene::Self()) scene->StartSimulate();
    for (WeaponHitInfo& prepared : hitInfo) {
        IPlayerHitAble* target = prepared.hitObj.TryGet();
        if (!target || !target->CanKill(prepared.dmg.damage, *target)) continue;
        SceneObject* mission = target->GetMissionObject();
        if (!mission) continue;
        for (const auto& component : mission->Components()) {
            if (auto* detect = dynamic_cast<IMissionDetectAble*>(component.get())) {
                detect->OnSimulateComplete();
                // One report per mission object is enough, so the search stops at its first
                // component that can give one.
                break;
            }
        }
    }
    return task->FinishSimulate();
}

void Sniper::LaunchFinalBullet(const Vec3& origin, const Vec3& direction) {
    SceneObject* made = Template::Instantiate(kFinalBulletTemplate);
    SnipeBullet* bullet = made ? made->GetComponent<SnipeBullet>() : nullptr;
    if (!bullet) {
        // Without a usable bullet the hits are applied here, so the shot still counts.
        log::Error("{}: '{}' carries no bullet; the hits land at once", Path(), kFinalBulletTemplate);
        if (made) Destroy(*made);
        for (WeaponHitInfo& prepared : hitInfo) {
            if (IPlayerHitAble* target = prepared.hitObj.TryGet()) target->OnHit(prepared.dmg);
        }
        hitInfo.clear();
        return;
    }
    made->SetPose(origin, math::LookRotation(direction));
    // The bullet receives the address of the member list, so `hitInfo` is not cleared on this path
    // as it is on the others.
    bullet->Init(origin, direction, hitForce, &hitInfo);
}

void Sniper::ApplyAtOnce(const Vec3& origin, const Vec3& direction, const RaycastHit& first) {
    for (WeaponHitInfo& prepared : hitInfo) {
        if (IPlayerHitAble* target = prepared.hitObj.TryGet()) target->OnHit(prepared.dmg);
    }
    // With nothing hit, the tracer still needs an end, so it runs `kMissDistance` along the view.
    const Vec3 end = first.collider ? first.point : origin + direction * kMissDistance;
    if (first.collider) PlayHitSoundAndEffect(first);
    if (SceneObject* view = CameraNode())
        PlayFireLine(view->Position() - view->Up() * kTracerDrop - view->Right() * kTracerRight, end);
    KickCamera();
    hitInfo.clear();
    ReduceBullet();
    // Checked after ReduceBullet, so the shot that empties the clip plays no bolt sound.
    if (curCapacity > 0) PlaySniperReload();
}

}  // namespace mortwake
