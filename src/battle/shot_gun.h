#pragma once

#include "battle/weapon_base.h"

namespace mortwake {

/// A gun that fires a horizontal fan of pellets, each piercing with halving damage, and reloads shell by shell.
class ShotGun : public WeaponBase {
public:
    float bulletAngle = 1;  ///< Degrees between neighbouring pellets.

    WeaponType GetWeaponType() const override { return WeaponType::ShotGun; }
    void OnPlayerFire() override;
    Vec3 OnFire(const Vec3& origin, const Vec3& direction, bool isNpc) override;
    bool ReloadOnce() override;
    /// `baseDir` turned by `angle` degrees about the camera's up axis.
    Vec3 GetShootDir(const Vec3& baseDir, float angle) override;

protected:
    void CaculateDisperse(float) override {}
};

}  // namespace mortwake
