#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/camera_shaker.h"
#include "battle/i_player_hit_able.h"
#include "battle/i_weapon_owner.h"
#include "data/battle_kinds.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace mortwake {

class Animator;
class AudioClip;
class BaseCameraScript;
class ParticleSystem;
class Texture;
class WeaponBaseData;

/// The base of every gun held by the player or a scene character: its battle values, the shot (a ray from the
/// camera's anchor, spread within a cone), the damage, the hit effects, the tracer, the camera kick and the
/// bullets. The owner paces the shots through the shooting animation's speed.
class WeaponBase : public Component {
public:
    static constexpr int kHitBufferSize = 32;
    static constexpr int kEnemyLayer = 9;
    static constexpr int kDeadBodyLayer = 30;
    static constexpr uint32_t kShotMask = (1u << 9) | (1u << 28) | (1u << 29);  ///< Enemy parts, walls, floors.
    static constexpr int kHeadBone = 10;
    static constexpr float kMissDistance = 1000;   ///< Metres ahead of the aim reference a missed shot ends.
    static constexpr float kMinTracerLength = 5;   ///< Metres; shorter shots draw none.
    static constexpr float kExpandSeconds = 0.1f;  ///< The reticle stays spread this long after a shot.

    // Template values.
    bool coverX = false, coverY = false, coverPoint = false;
    Asset<Texture> reticleX, reticleX_R, reticleXR, reticleXR_R, reticleY, reticleY_R, reticleYR, reticleYR_R, point,
        point_R;
    int holdType = 0;
    int equipPointID = 0;
    int onceBullet = 1;
    Ref<SceneObject> gunAmmo;
    Ref<ParticleSystem> bulletParticle;
    Ref<ParticleSystem> gunFire;
    std::vector<Asset<AudioClip>> keyFrameAudio;
    Ref<Animator> animator;
    Ref<SceneObject> aimReference;
    Ref<SceneObject> shootParticle;  ///< The muzzle.
    float halfConeAngle = 0;         ///< Degrees.
    float coneLerpSpeed = 1;
    float hitForce = 100;
    float hurtFreezeTime = 1;
    float hurtSpeedLerpParam = 0.2f;
    float quitShootDelay = 0;  ///< Seconds the gun still counts as shooting after the trigger is let go.
    CameraShakeArgs shakeParam;
    Ref<SceneObject> leftHandIK, leftHandIK1, leftHandIK2, leftHandIK_StrongMan, leftHandIK1_StrongMan,
        leftHandIK2_StrongMan;
    float shootOffsetH = 0, shootOffsetV = 0;  ///< Degrees of camera kick per shot.
    float originalOffset = 2.5f;
    float shootOffsetMax = 9;
    float scaleRatio = 1.2f;
    float diffuse_shoot = 50, shrink_shoot = 2, move_shrink = 5;
    Asset<AudioClip> shootClip;
    Vec3 smallsScale{1}, mediumScale{1}, hugeScale{1};
    float criticalProbability = 0;
    float criticalPercent = 0.5f;
    float headShotPercent = 0;

    // Battle values, from the weapon table at Init.
    float baseDamage = 100;
    float shootInterval = 0;   ///< The ShootSpeed attribute: the shooting animation's speed factor.
    float shootDistances = 0;  ///< Metres.
    float reloadSpeed = 1;
    int maxScopeIndex = 1;
    int curCapacity = 40, maxCapacity = 40;  ///< The clip.
    int magazine = 998, maxMagazine = 0;     ///< The reserve.
    std::array<float, 3> enemyIncrease{};    ///< Per enemy category.
    float crossDecrease = 0;                 ///< Damage lost per earlier target on a piercing ray.
    float curConeAngle = 0;

    virtual ~WeaponBase() = default;

    const std::string& Name() const { return name_; }
    IWeaponOwner* WeaponOwner() const { return owner_; }
    virtual void Init(IWeaponOwner* owner, const std::string& name);
    /// Takes the battle values of a weapon row with its bonuses (Init does this for its own row).
    void ReadBattleValues(const WeaponBaseData& row);
    virtual WeaponType GetWeaponType() const { return WeaponType::AssaultRifle; }
    int HoldType() const { return holdType; }
    bool CanShoot() const;
    void SetRange(float range) { shootDistances *= range; }
    void SetMaxScopeIndex(int) {}
    float GetWeaponDesiredFOV() const;
    void BindUIShootCallback(std::function<void(int, int)> callback) { uiShootCallback_ = std::move(callback); }
    void BindUIChangeGun(std::function<void(WeaponBase&)> callback) { uiChangeGunCallback_ = std::move(callback); }
    void AddBulletsCallback(std::function<void(bool, float)> callback) { addBulletsCallback_ = std::move(callback); }

    void GunOn();
    void GunOff();
    void SetVisible(bool visible);
    bool Visible() const;
    void DoShootState(bool enter);
    void ClearShootState();
    bool IsShooting() const { return inShooting_; }
    bool StillShooting() const { return quitShootingDuration_ > 0; }
    bool ExpandReticle() const;
    bool BulletsEmpty() const { return curCapacity == 0 && magazine == 0; }
    bool BulletsNotEmpty() const { return curCapacity > 0 && magazine > 0; }
    bool CapacityFull() const { return curCapacity == maxCapacity; }
    float ShootSpeed() const { return shootInterval; }
    float ReloadSpeed() const { return reloadSpeed; }
    Vec3 LookAtPosition() const;
    float GetDamage() const { return baseDamage; }
    void AddCriticalProbability(float p) { criticalProbability += p; }
    void PlayGunAnimation(const std::string& state);
    void ResetGunAni() { PlayGunAnimation("Reset"); }
    void PlayGunAudioEffect(int index);
    float GetExpectReticleOffset(bool stable, float deltaTime, float lerpSpeed);

    /// One player shot, at the shooting animation's firing frame. Nothing on an empty clip.
    virtual void OnPlayerFire();
    virtual void OnNPCFire();
    /// Fires one ray and returns where the shot ended.
    virtual Vec3 OnFire(const Vec3& origin, const Vec3& direction, bool isNpc);
    virtual void OnSpecialFire() {}
    virtual void ReduceBullet();
    virtual void ReloadBullet();
    int AddBullet(float percent, bool set2UI);
    void ResetCapacity();
    void ResetAllBullet();
    /// One shell of a shell-by-shell reload; whether the reload goes on.
    virtual bool ReloadOnce();
    virtual Vec3 GetShootDir(const Vec3& baseDir, float coneAngle);
    virtual float CaculateFinalDmg(EnemyType type, bool headShot, float distance, int crossIndex, bool critical);
    void PlayFireLine(const Vec3& start, const Vec3& end);
    /// The enemy category a target kind counts as for damage.
    static EnemyCategory CategoryOf(EnemyType type);

protected:
    void OnFrame() override;
    virtual void CaculateDisperse(float dt);
    /// The nearest hit along the ray; damages an enemy part it meets.
    bool DoCheckHit(const Vec3& origin, const Vec3& direction, RaycastHit& hit, bool& hitEnemy);
    /// Every hit along the ray, nearest first, piercing enemy parts up to the first wall. Returns the first
    /// hit's point, zero when none.
    virtual Vec3 DoCheckHitAll(const Vec3& origin, const Vec3& direction, bool& hitEnemy);
    void HitTarget(IPlayerHitAble& part, float distance, int hitBone, int crossIndex, const Vec3& hitPoint);
    /// Hits a part unless this shot already hit one of the same name (nameless parts are always hit); a hit moves
    /// `crossIndex` on to the next pierced target.
    void HitOncePerShot(IPlayerHitAble& part, const RaycastHit& hit, int& crossIndex);
    void PlayHitSoundAndEffect(const RaycastHit& hit);
    void PlayShotSound();
    void PlayMuzzle();
    void KickCamera();
    /// Counts the shot, hit or not, in the battle statistics.
    void ReportShot(bool hitEnemy);
    void FillBullet();
    /// The part behind a collider on the enemy layer, or nullptr (logged).
    static IPlayerHitAble* PartOf(const RaycastHit& hit);
    Vec3 MissPoint() const;
    SceneObject* CameraNode() const;
    int SortedHits(const Vec3& origin, const Vec3& direction, float length);

    std::string name_;
    IWeaponOwner* owner_ = nullptr;
    Ref<BaseCameraScript> camera_;
    double lastShootTime_ = 0;
    double fireTime_ = -100;
    bool inShooting_ = false;
    bool firstShootMustHit_ = false;
    float quitShootingDuration_ = 0;
    float curScaleRatio_ = 1;
    float baseOffset_ = 0;
    bool needBulletParticle_ = false;
    std::array<RaycastHit, kHitBufferSize> raycastArray_{};
    std::vector<std::string> hitNames_;
    std::function<void(int, int)> uiShootCallback_;
    std::function<void(WeaponBase&)> uiChangeGunCallback_;
    std::function<void(bool, float)> addBulletsCallback_;
};

}  // namespace mortwake
