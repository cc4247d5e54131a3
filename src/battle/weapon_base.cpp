/*
 * Runs a gun from setup to spent round: Init merges the weapon row with the owner's bonuses, and
 * each shot then goes through OnFire, which casts a ray, damages the enemy part it meets and
 * reports the result. OnPlayerFire wraps that in spread, tracer, camera kick and ammunition, while
 * OnNPCFire adds only the muzzle effects. The cone angle grows while the shooting state is on and
 * shrinks when it is off, so OnFrame has to run for spread to change. Two counters hold the
 * ammunition: rounds loaded, and rounds in reserve.
 */
#include "battle/weapon_base.h"

#include <algorithm>
#include <cmath>

#include "app/game_audio_manager.h"
#include "battle/base_camera_script.h"
#include "battle/constant.h"
#include "battle/fire_line.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "data/data_manager.h"
#include "data/weapon/weapon_data_system.h"
#include "enemies/base_enemy.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(BodyType, Small, Medium, Huge);
DESCRIBE(WeaponBase, Component,
         FIELDS(coverX, coverY, coverPoint, reticleX, reticleX_R, reticleXR, reticleXR_R, reticleY, reticleY_R,
                reticleYR, reticleYR_R, point, point_R, holdType, equipPointID, onceBullet, gunAmmo, bulletParticle,
                gunFire, keyFrameAudio, animator, aimReference, shootParticle, halfConeAngle, coneLerpSpeed, hitForce,
                hurtFreezeTime, hurtSpeedLerpParam, quitShootDelay, shakeParam, leftHandIK, leftHandIK1, leftHandIK2,
                leftHandIK_StrongMan, leftHandIK1_StrongMan, leftHandIK2_StrongMan, shootOffsetH, shootOffsetV,
                originalOffset, shootOffsetMax, scaleRatio, diffuse_shoot, shrink_shoot, move_shrink, shootClip,
                smallsScale, mediumScale, hugeScale, criticalProbability, criticalPercent, headShotPercent),
         METHODS(PlayGunAnimation, PlayGunAudioEffect, ResetGunAni));

EnemyCategory WeaponBase::CategoryOf(EnemyType type) {
    return BaseEnemy::GetEnemyCategory(type);
}

// Meant to run once per gun: the critical, headshot and enemy bonuses are added to fields that are
// not reset here, so a second call would stack them.
void WeaponBase::Init(IWeaponOwner* owner, const std::string& name) {
    lastShootTime_ = 0;
    name_ = name;
    owner_ = owner;
    if (GameScene* scene = GameScene::Self()) camera_ = scene->mainCamera;
    if (owner) {
        switch (owner->GetBodyType()) {
            case BodyType::Small: Owner().SetLocalScale(smallsScale); break;
            case BodyType::Medium: Owner().SetLocalScale(mediumScale); break;
            case BodyType::Huge: Owner().SetLocalScale(hugeScale); break;
        }
    }
    // The row is read before the owner's bonuses because it overwrites baseDamage. With a row
    // damage of 100, a DamageAdd of 0.1 and an owner bonus of 0.2, the result is 100 * 1.1 * 1.2 =
    // 132.
    if (const WeaponBaseData* row = WeaponDataSystem::GetData(name)) {
        ReadBattleValues(*row);
    } else {
        log::Error("{}: no weapon row named \"{}\"; the gun keeps its defaults", Path(), name);
    }
    if (owner) {
        const WeaponDmgAddition& bonus = owner->GetWeaponDmgAddition();
        criticalProbability += bonus.criticalProbabaility;
        criticalPercent += bonus.criticalDmg;
        headShotPercent += bonus.headShotDmg;
        int kind = static_cast<int>(GetWeaponType());
        // weaponIncrease is indexed by the weapon type's number, so a type outside 0 to 7 gets no
        // damage bonus instead of reading past the table.
        if (kind >= 0 && kind < 8) baseDamage *= 1 + bonus.weaponIncrease[kind];
        for (int i = 0; i < 3; ++i) enemyIncrease[i] += bonus.enemyDmgIncrease[i];
    }
}

// Plain values are assigned first and the percentage rows scale them afterwards, so the order
// matters for damage and distance. The cone starts from the component's own halfConeAngle: 4
// degrees with a PrecisionAdd of 0.25 becomes 3.
void WeaponBase::ReadBattleValues(const WeaponBaseData& row) {
    auto value = [&](WeaponPropertyType type) { return row.GetAttribute(type, -1, -1); };
    baseDamage = value(WeaponPropertyType::Damage);
    shootInterval = value(WeaponPropertyType::ShootSpeed);
    shootDistances = value(WeaponPropertyType::Distance);
    maxScopeIndex = static_cast<int>(value(WeaponPropertyType::Zoom));
    reloadSpeed = value(WeaponPropertyType::Reload);
    // Both counters are in rounds and start full; the reserve is not a number of clips.
    magazine = maxMagazine = static_cast<int>(value(WeaponPropertyType::BulletClips));
    curCapacity = maxCapacity = static_cast<int>(value(WeaponPropertyType::ClipBullets));
    baseDamage *= 1 + value(WeaponPropertyType::DamageAdd);
    criticalPercent += value(WeaponPropertyType::AttackCrit);
    enemyIncrease[1] += value(WeaponPropertyType::PowerEnemy);
    enemyIncrease[2] += value(WeaponPropertyType::BossBlood);
    shootDistances *= 1 + value(WeaponPropertyType::DistanceAdd);
    halfConeAngle *= 1 - value(WeaponPropertyType::PrecisionAdd);
}

bool WeaponBase::CanShoot() const {
    return shootInterval <= Time::Now() - lastShootTime_;
}

// An index beyond the table uses its last entry and a negative one its first, which requires
// SNIPE_FOV to have at least one entry.
float WeaponBase::GetWeaponDesiredFOV() const {
    int index = std::clamp(maxScopeIndex, 0, static_cast<int>(Constant::SNIPE_FOV.size()) - 1);
    return Constant::SNIPE_FOV[index];
}

// Hands this gun's reticle textures to the camera before the UI callback runs, so the listener
// sees a gun that is already active.
void WeaponBase::GunOn() {
    GameScene* scene = GameScene::Self();
    if (BaseCameraScript* camera = scene ? scene->mainCamera.TryGet() : nullptr) {
        camera->CoverReticleX(coverX, reticleX, reticleX_R, reticleXR, reticleXR_R);
        camera->CoverReticleY(coverY, reticleY, reticleY_R, reticleYR, reticleYR_R);
        camera->CoverPoint(coverPoint, point, point_R);
    }
    Owner().SetActive(true);
    if (uiChangeGunCallback_) uiChangeGunCallback_(*this);
}

void WeaponBase::GunOff() {
    Owner().SetActive(false);
}

void WeaponBase::SetVisible(bool visible) {
    Owner().SetActive(visible);
}

bool WeaponBase::Visible() const {
    return Owner().ActiveSelf();
}

// Repeating the current state does nothing, so calls made every frame neither grant another exact
// first shot nor restart the quit delay.
void WeaponBase::DoShootState(bool enter) {
    if (enter == inShooting_) return;
    inShooting_ = enter;
    if (enter)
        firstShootMustHit_ = true;
    else
        quitShootingDuration_ = quitShootDelay;
}

// Leaves the shooting state at once, skipping the delay that DoShootState(false) starts.
void WeaponBase::ClearShootState() {
    inShooting_ = false;
    quitShootingDuration_ = 0;
}

bool WeaponBase::ExpandReticle() const {
    return Time::Now() - fireTime_ < kExpandSeconds;
}

Vec3 WeaponBase::LookAtPosition() const {
    if (SceneObject* ammo = gunAmmo.TryGet()) return ammo->Position();
    if (SceneObject* muzzle = shootParticle.TryGet()) return muzzle->Position();
    return Owner().Position();
}

void WeaponBase::PlayGunAnimation(const std::string& state) {
    if (Animator* own = animator.TryGet()) own->Play(state);
}

void WeaponBase::PlayGunAudioEffect(int index) {
    if (index < 0 || index >= static_cast<int>(keyFrameAudio.size())) return;
    if (auto* audio = GameAudioManager::Instance()) audio->PlaySoundInGame(keyFrameAudio[index], false, false);
}

// Eases the scale towards 1 when stable, otherwise towards scaleRatio, then adds the shot
// expansion unsmoothed. With an originalOffset of 10, a settled scale of 2 and a shootOffsetMax of
// 15, the offset is 20, or 35 just after a shot.
float WeaponBase::GetExpectReticleOffset(bool stable, float deltaTime, float lerpSpeed) {
    baseOffset_ = originalOffset;
    curScaleRatio_ = math::Lerp(curScaleRatio_, stable ? 1 : scaleRatio, math::Clamp01(deltaTime * lerpSpeed));
    float offset = curScaleRatio_ * baseOffset_;
    if (ExpandReticle()) offset += shootOffsetMax;
    return offset;
}

void WeaponBase::OnFrame() {
    float dt = Time::Delta();
    // A gun without a shootParticle keeps its cone angle unchanged.
    if (shootParticle) CaculateDisperse(dt);
    if (quitShootingDuration_ > 0) quitShootingDuration_ -= dt;
}

// Each frame closes a share of the remaining gap, so the change slows as it nears its goal. At a
// coneLerpSpeed of 5 and a dt of 0.02 the cone closes 10% of the gap to halfConeAngle; out of the
// shooting state it closes 20% of the gap to 0.
void WeaponBase::CaculateDisperse(float dt) {
    if (inShooting_)
        curConeAngle = math::Lerp(curConeAngle, halfConeAngle, math::Clamp01(coneLerpSpeed * dt));
    else
        curConeAngle = math::Lerp(curConeAngle, 0.0f, math::Clamp01(10 * dt));
}

// Gives nullptr when either the rig or its camera is gone, so callers must check the result.
SceneObject* WeaponBase::CameraNode() const {
    BaseCameraScript* camera = camera_.TryGet();
    Camera* view = camera ? camera->MainCamera() : nullptr;
    return view ? &view->Owner() : nullptr;
}

// Tilts the direction by up to coneAngle degrees about the view's right axis, then rolls it round
// the view's forward axis. The tilt equals the final deviation only when baseDir is the view's
// forward, as OnPlayerFire passes it.
Vec3 WeaponBase::GetShootDir(const Vec3& baseDir, float coneAngle) {
    if (coneAngle == 0) return baseDir;
    // The exact first shot is used up only when there is a cone to ignore; a zero cone returns
    // earlier and leaves the flag set.
    if (firstShootMustHit_) {
        firstShootMustHit_ = false;
        return baseDir;
    }
    SceneObject* view = CameraNode();
    Vec3 right = view ? view->Right() : math::kRight;
    Vec3 forward = view ? view->Forward() : math::kForward;
    Random& random = Random::Shared();
    // The angle, not the area, is drawn evenly, so shots gather towards the centre of the cone.
    float tilt = random.Range(0.0f, coneAngle);
    float roll = random.Range(0.0f, 360.0f);
    Vec3 tilted = math::AngleAxis(tilt, right) * baseDir;
    return math::AngleAxis(roll, forward) * tilted;
}

void WeaponBase::PlayShotSound() {
    if (!shootClip) return;
    if (auto* audio = GameAudioManager::Instance()) audio->PlaySoundInGame(shootClip, false, false);
}

void WeaponBase::PlayMuzzle() {
    if (ParticleSystem* shells = bulletParticle.TryGet()) shells->Play();
    if (ParticleSystem* flash = gunFire.TryGet()) flash->Play();
    needBulletParticle_ = true;
}

void WeaponBase::KickCamera() {
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->OnShake(CameraShakeState::SHOOTING, shakeParam);
    if (BaseCameraScript* camera = camera_.TryGet()) camera->DoShootOffset(shootOffsetH, shootOffsetV);
}

void WeaponBase::ReportShot(bool hitEnemy) {
    if (DataManager* hub = DataManager::Instance()) hub->ShootBack(hitEnemy, GetWeaponType());
}

// The ray starts at the camera's anchor so that it follows the reticle, while the tracer is drawn
// from the muzzle to the point the ray found. Without a camera the sound has already played, but
// no shot is made and no round is spent.
void WeaponBase::OnPlayerFire() {
    if (curCapacity == 0) return;
    PlayShotSound();
    BaseCameraScript* camera = camera_.TryGet();
    SceneObject* view = CameraNode();
    if (!camera || !view) {
        log::Error("{}: a player shot needs the battle's camera", Path());
        return;
    }
    Vec3 end = OnFire(camera->Anchor(), GetShootDir(view->Forward(), curConeAngle), false);
    if (SceneObject* muzzle = shootParticle.TryGet()) PlayFireLine(muzzle->Position(), end);
    KickCamera();
    PlayMuzzle();
    // Spent last, so the final round is fully fired before an automatic reload can begin.
    ReduceBullet();
}

// Fires straight along aimReference with no cone, tracer, camera kick or ammunition use. Without
// an aimReference nothing happens, and the shot time stays as it was.
void WeaponBase::OnNPCFire() {
    SceneObject* aim = aimReference.TryGet();
    if (!aim) return;
    OnFire(aim->Position(), aim->Forward(), true);
    PlayMuzzle();
}

// Lies along aimReference, or the gun's own forward, and not along the ray that missed.
Vec3 WeaponBase::MissPoint() const {
    SceneObject* aim = aimReference.TryGet();
    if (!aim) return Owner().Position() + Owner().Forward() * kMissDistance;
    return aim->Position() + aim->Forward() * kMissDistance;
}

Vec3 WeaponBase::OnFire(const Vec3& origin, const Vec3& direction, bool isNpc) {
    // One time stamp serves two timers: CanShoot measures the firing interval from it, and
    // ExpandReticle the widened reticle.
    fireTime_ = lastShootTime_ = Time::Now();
    RaycastHit hit;
    bool hitEnemy = false;
    bool hitSomething = DoCheckHit(origin, direction, hit, hitEnemy);
    ReportShot(hitEnemy);
    if (hitSomething && hitEnemy && !isNpc) {
        GameScene* scene = GameScene::Self();
        if (Player* player = scene ? scene->player.TryGet() : nullptr) player->hasShootedEnemy = true;
    }
    if (!hitSomething) return MissPoint();
    PlayHitSoundAndEffect(hit);
    return hit.point;
}

// Looks only at the collider's own object, not its parents, and takes the first live component
// that can be hit. The collider must therefore sit on the same object as the part.
IPlayerHitAble* WeaponBase::PartOf(const RaycastHit& hit) {
    SceneObject& object = hit.collider->Owner();
    for (const auto& component : object.Components()) {
        if (auto* part = dynamic_cast<IPlayerHitAble*>(component.get()); part && component->IsAlive()) return part;
    }
    log::Error("{}: on the enemy layer but nothing there takes a hit", object.Path());
    return nullptr;
}

bool WeaponBase::DoCheckHit(const Vec3& origin, const Vec3& direction, RaycastHit& hit, bool& hitEnemy) {
    hitEnemy = false;
    if (!Physics::Raycast(origin, direction, hit, shootDistances, kShotMask)) return false;
    // Anything off the enemy layer stops the shot: it counts as a hit for effects, but not as an
    // enemy hit.
    if (hit.collider->Owner().Layer() != kEnemyLayer) return true;
    // Set before the part is looked up, so an enemy collider with no valid part still counts as an
    // enemy hit but takes no damage.
    hitEnemy = true;
    IPlayerHitAble* part = PartOf(hit);
    if (part && part->Valid()) HitTarget(*part, hit.distance, part->GetBone(), 0, hit.point);
    return true;
}

int WeaponBase::SortedHits(const Vec3& origin, const Vec3& direction, float length) {
    // The engine's cast fills the buffer nearest first.
    return Physics::RaycastAll(origin, direction, raycastArray_, length, kShotMask);
}

// Piercing variant of DoCheckHit: walks the hits outward and damages enemies until something else
// blocks the way. Returns the nearest hit point, or the zero vector when nothing was hit, and
// relies on SortedHits for the order.
Vec3 WeaponBase::DoCheckHitAll(const Vec3& origin, const Vec3& direction, bool& hitEnemy) {
    hitEnemy = false;
    int count = SortedHits(origin, direction, shootDistances);
    hitNames_.clear();
    int crossIndex = 0;
    Vec3 result(0);
    bool first = true;
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = raycastArray_[i];
        if (!hit.collider) continue;
        if (first) {
            result = hit.point;
            first = false;
        }
        if (hit.collider->Owner().Layer() != kEnemyLayer) break;
        hitEnemy = true;
        IPlayerHitAble* part = PartOf(hit);
        if (!part || !part->Valid()) break;
        HitOncePerShot(*part, hit, crossIndex);
    }
    raycastArray_.fill(RaycastHit{});
    return result;
}

// Several colliders sharing a name take damage once per shot, at the nearest one. Parts with an
// empty name are not merged, and only a part that is damaged advances crossIndex.
void WeaponBase::HitOncePerShot(IPlayerHitAble& part, const RaycastHit& hit, int& crossIndex) {
    std::string name = part.GetName();
    if (!name.empty() && std::find(hitNames_.begin(), hitNames_.end(), name) != hitNames_.end()) return;
    hitNames_.push_back(name);
    HitTarget(part, hit.distance, part.GetBone(), crossIndex, hit.point);
    ++crossIndex;
}

void WeaponBase::HitTarget(IPlayerHitAble& part, float distance, int hitBone, int crossIndex, const Vec3& hitPoint) {
    bool head = hitBone == kHeadBone;
    // A headshot is critical without a roll; other hits compare a random value with
    // criticalProbability.
    bool critical = head || Random::Shared().Value() <= criticalProbability;
    DamageInfo info;
    info.damage = CaculateFinalDmg(part.GetEnemyType(), head, distance, crossIndex, critical);
    info.hurtBone = part.GetBone();
    info.hurtPos = hitPoint;
    info.weapon = GetWeaponType();
    if (SceneObject* muzzle = shootParticle.TryGet()) info.hurtOrigion = muzzle->Position();
    info.critical = critical;
    info.hitForce = hitForce;
    info.hurtFreezeTime = hurtFreezeTime;
    info.hurtSpeedLerpParam = hurtSpeedLerpParam;
    info.hurtObj = part.CombinedObject();
    part.OnHit(info);
}

// Multiplies base damage by critical, enemy category, piercing, range and random factors. For 100
// base, a body critical of 0.5, an enemy increase of 0.2 and a shotgun's second target, that is
// 100 * 1.5 * 1.2 * 0.5 = 90 before the random factor.
float WeaponBase::CaculateFinalDmg(EnemyType type, bool headShot, float distance, int crossIndex, bool critical) {
    crossDecrease = GetWeaponType() == WeaponType::ShotGun ? 0.5f : 0;
    float c = 1;
    if (critical) c = headShot ? (1 + criticalPercent) * (1 + headShotPercent) : 1 + criticalPercent;
    float e = 1 + enemyIncrease[static_cast<int>(CategoryOf(type))];
    // A shotgun halves damage per enemy already pierced: 1, 0.5, 0.25. For other weapons the base
    // is 1, so the factor stays 1.
    float p = std::pow(1 - crossDecrease, static_cast<float>(crossIndex));
    float g = distance > shootDistances ? Constant::DMG_OUTRANGE : 1;
    float r = Random::Shared().Range(Constant::WEAPON_RANDOM_MIN, Constant::WEAPON_RANDOM_MAX);
    return r * (baseDamage * c * e * p * g);
}

void WeaponBase::PlayHitSoundAndEffect(const RaycastHit& hit) {
    SceneObject& object = hit.collider->Owner();
    GameScene* scene = GameScene::Self();
    GameAudioManager* audio = GameAudioManager::Instance();
    // The tag is tested before the layer, so a metal part on an enemy sparks and sounds like
    // metal. Other bodies get a sound but no mark from here.
    if (object.Tag() == "Metal") {
        if (scene) scene->CreateHitMetal(hit.point, hit.normal);
        if (audio) audio->PlayHitMetal(hit.point);
    } else if (object.Layer() == kEnemyLayer || object.Layer() == kDeadBodyLayer) {
        if (audio) audio->PlayHitDarove(hit.point);
    } else {
        if (scene) scene->CreateHitWall(hit.point, hit.normal);
        if (audio) audio->PlayHitWall(hit.point);
    }
}

void WeaponBase::PlayFireLine(const Vec3& start, const Vec3& end) {
    if (glm::distance(start, end) < kMinTracerLength) return;
    GameScene* scene = GameScene::Self();
    if (FireLine* line = scene ? scene->GetFireLine() : nullptr) line->Init(start, end);
}

// Only a player's gun uses up rounds. The last round asks for a reload if there is reserve;
// SnipeMode asks even with none.
void WeaponBase::ReduceBullet() {
    if (!owner_ || owner_->GetOwnerType() != WeaponOwnerType::Player) return;
    bool last = curCapacity == 1;
    --curCapacity;
    GameScene* scene = GameScene::Self();
    const bool freeReload = scene && scene->GetGameMode() == GameMode::SnipeMode;
    if (last && (magazine > 0 || freeReload)) {
        if (Player* player = scene ? scene->player.TryGet() : nullptr) player->DoReload();
    }
    if (uiShootCallback_) uiShootCallback_(curCapacity, magazine);
}

void WeaponBase::FillBullet() {
    GameScene* scene = GameScene::Self();
    if (scene && scene->stagePlayType == GameScene::kStagePlayUnlimitedHunting) {
        curCapacity = maxCapacity;
        return;
    }
    // Moves no more than the clip has room for or the reserve holds. With 12 of 30 loaded and 10
    // in reserve, 10 move, leaving 22 and 0.
    int moved = std::min(magazine, maxCapacity - curCapacity);
    curCapacity += moved;
    magazine -= moved;
}

void WeaponBase::ReloadBullet() {
    FillBullet();
    if (uiShootCallback_) uiShootCallback_(curCapacity, magazine);
}

// Adds a share of a clip to the reserve, rounded up: 0.25 of 30 rounds gives 8. The reserve is
// capped at maxMagazine, but the returned count is the one before the cap.
int WeaponBase::AddBullet(float percent, bool set2UI) {
    int added = static_cast<int>(std::ceil(maxCapacity * percent));
    magazine = std::clamp(magazine + added, 0, maxMagazine);
    if (set2UI && uiShootCallback_) uiShootCallback_(curCapacity, magazine);
    return added;
}

// Refills the clip without drawing on the reserve, unlike FillBullet in ordinary play.
void WeaponBase::ResetCapacity() {
    curCapacity = maxCapacity;
    if (uiShootCallback_) uiShootCallback_(curCapacity, magazine);
}

void WeaponBase::ResetAllBullet() {
    curCapacity = maxCapacity;
    magazine = maxMagazine;
    if (uiShootCallback_) uiShootCallback_(curCapacity, magazine);
}

bool WeaponBase::ReloadOnce() {
    return curCapacity == maxMagazine;
}

}  // namespace mortwake
