#pragma once

#include <vector>

#include "battle/weapon_base.h"

namespace mortwake {

/// A straight, piercing rifle whose rays reach twice its range (with no damage beyond the range). In sniper mode
/// its shot passes walls and hits every enemy on the line of sight once; when those hits would complete the
/// stage's main task it launches the final-shot bullet instead, which carries them to the target. In sniper mode
/// it reloads without spending the reserve.
class Sniper : public WeaponBase {
public:
    static constexpr const char* kFinalBulletTemplate = "Prefabs/Weapon/SnipeFinalBullet_Special";

    Asset<AudioClip> sniperReloadAudio;      ///< The bolt after a sniper-mode shot.
    std::vector<WeaponHitInfo> hitInfo;      ///< The hits prepared by the last sniper-mode shot.
    std::vector<Ref<SceneObject>> hitEnemy;  ///< The enemies that shot has hit; none for parts without one.

    WeaponType GetWeaponType() const override { return WeaponType::Sniper; }
    void OnPlayerFire() override;
    Vec3 OnFire(const Vec3& origin, const Vec3& direction, bool isNpc) override;
    void OnSpecialFire() override;
    void ReloadBullet() override;
    Vec3 GetShootDir(const Vec3& baseDir, float) override { return baseDir; }
    void PlaySniperReload();
    /// Whether the prepared hits would complete the stage's main task.
    bool DetectMission();

protected:
    Vec3 DoCheckHitAll(const Vec3& origin, const Vec3& direction, bool& hitEnemy) override;

private:
    /// Prepares one hit for each enemy along the line of sight; whether anything was prepared.
    bool PrepareHits(const Vec3& origin, const Vec3& direction, RaycastHit& first);
    void LaunchFinalBullet(const Vec3& origin, const Vec3& direction);
    void ApplyAtOnce(const Vec3& origin, const Vec3& direction, const RaycastHit& first);
};

}  // namespace mortwake
