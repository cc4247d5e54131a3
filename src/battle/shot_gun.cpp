#include "battle/shot_gun.h"

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(ShotGun, WeaponBase, FIELDS(bulletAngle));

void ShotGun::OnPlayerFire() {
    if (curCapacity <= 0) return;
    PlayShotSound();
    BaseCameraScript* camera = camera_.TryGet();
    SceneObject* view = CameraNode();
    if (!camera || !view) {
        log::Error("{}: a player shot needs the battle's camera", Path());
        return;
    }
    OnFire(camera->Anchor(), view->Forward(), false);
    KickCamera();
    PlayMuzzle();
    ReduceBullet();
}

Vec3 ShotGun::OnFire(const Vec3& origin, const Vec3& direction, bool isNpc) {
    fireTime_ = lastShootTime_ = Time::Now();
    PlayShotSound();
    bool anyEnemy = false;
    DoCheckHitAll(origin, direction, anyEnemy);
    GameScene* scene = GameScene::Self();
    for (int i = 1; i < onceBullet; ++i) {
        float side = i % 2 == 1 ? -1.0f : 1.0f;
        // The fan is built around the shot's own direction, so a scene character's pellets fly where it aims.
        bool pelletEnemy = false;
        DoCheckHitAll(origin, GetShootDir(direction, side * bulletAngle * i), pelletEnemy);
        anyEnemy = anyEnemy || pelletEnemy;
        RaycastHit effect;
        Vec3 spread = WeaponBase::GetShootDir(direction, halfConeAngle);
        if (Physics::Raycast(origin, spread, effect, shootDistances, kShotMask)) {
            if (anyEnemy && !isNpc) {
                if (Player* player = scene ? scene->player.TryGet() : nullptr) player->hasShootedEnemy = true;
            }
            PlayHitSoundAndEffect(effect);
        }
    }
    ReportShot(anyEnemy);
    return Vec3(0);
}

Vec3 ShotGun::GetShootDir(const Vec3& baseDir, float angle) {
    if (angle == 0) return baseDir;
    SceneObject* view = CameraNode();
    Vec3 up = view ? view->Up() : math::kUp;
    return math::AngleAxis(angle, up) * baseDir;
}

bool ShotGun::ReloadOnce() {
    // A shell event that comes after the reload has been completed otherwise (a roll ends it) moves nothing, so
    // the clip never overfills and the reserve never goes below zero.
    if (curCapacity >= maxCapacity || magazine <= 0) return false;
    ++curCapacity;
    --magazine;
    if (magazine <= 0 || curCapacity >= maxCapacity) return false;
    if (uiShootCallback_) uiShootCallback_(curCapacity, magazine);
    return true;
}

}  // namespace mortwake
