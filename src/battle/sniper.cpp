#include "battle/sniper.h"

#include <algorithm>

#include "app/game_audio_manager.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(Sniper, WeaponBase, FIELDS(sniperReloadAudio));

void Sniper::OnPlayerFire() {
    if (curCapacity == 0) return;
    PlayShotSound();
    BaseCameraScript* camera = camera_.TryGet();
    SceneObject* view = CameraNode();
    if (!camera || !view) {
        log::Error("{}: a player shot needs the battle's camera", Path());
        return;
    }
    Vec3 end = OnFire(camera->Anchor(), view->Forward(), false);
    if (SceneObject* muzzle = shootParticle.TryGet()) PlayFireLine(muzzle->Position(), end);
    KickCamera();
    needBulletParticle_ = true;
    ReduceBullet();
}

Vec3 Sniper::OnFire(const Vec3& origin, const Vec3& direction, bool isNpc) {
    fireTime_ = lastShootTime_ = Time::Now();
    bool hitEnemy = false;
    Vec3 end = DoCheckHitAll(origin, direction, hitEnemy);
    if (end == Vec3(0)) end = MissPoint();
    if (hitEnemy && !isNpc) {
        GameScene* scene = GameScene::Self();
        if (Player* player = scene ? scene->player.TryGet() : nullptr) player->hasShootedEnemy = true;
    }
    ReportShot(hitEnemy);
    if (ParticleSystem* flash = gunFire.TryGet()) flash->Play();
    return end;
}

Vec3 Sniper::DoCheckHitAll(const Vec3& origin, const Vec3& direction, bool& hitEnemy) {
    hitEnemy = false;
    int count = SortedHits(origin, direction, 2 * shootDistances);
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
        if (!part || !part->Valid()) break;
        noTargetYet = false;
        HitOncePerShot(*part, hit, crossIndex);
    }
    raycastArray_.fill(RaycastHit{});
    return end;
}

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
