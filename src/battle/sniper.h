#pragma once

#include "battle/weapon_base.h"

namespace mortwake {

/// A straight, piercing rifle whose rays reach twice its range (with no damage beyond the range); in sniper mode
/// it reloads without spending the reserve.
class Sniper : public WeaponBase {
public:
    Asset<AudioClip> sniperReloadAudio;  ///< The bolt after a sniper-mode shot.

    WeaponType GetWeaponType() const override { return WeaponType::Sniper; }
    void OnPlayerFire() override;
    Vec3 OnFire(const Vec3& origin, const Vec3& direction, bool isNpc) override;
    // TODO: the sniper-mode shot and its final bullet come with the sniper stages.
    void OnSpecialFire() override {}
    void ReloadBullet() override;
    Vec3 GetShootDir(const Vec3& baseDir, float) override { return baseDir; }
    void PlaySniperReload();

protected:
    Vec3 DoCheckHitAll(const Vec3& origin, const Vec3& direction, bool& hitEnemy) override;
};

}  // namespace mortwake
