#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneObject;
class WeaponBase;

/// What the battle scene, the player's guns and the bosses tell the battle's heads-up page: bullets, hits, heat,
/// bosses, damage numbers and warnings. The fighting page implements it, and so does the versus page.
class IGameUI {
public:
    virtual ~IGameUI() = default;

    /// Whether the page is set up for a battle (from its show until its close).
    virtual bool ChecekActive() = 0;
    /// Bullets in the clip and in reserve.
    virtual void RefreshBulletNum(int bulletNum, int reloadBullet) = 0;
    /// The gun's clip size, then its bullets.
    virtual void RefreshBulletNum(WeaponBase& weapon) = 0;
    /// A gun taken in hand: its picture and bullets; nothing for no gun.
    virtual void ChangeGun(WeaponBase* weapon) = 0;
    /// The stage has been won or lost; `isCanRelive` says whether a revive may continue it.
    virtual void SetGameOver(bool isSuccess, bool isCanRelive) = 0;
    /// Flashes the hurt overlay.
    virtual void SetHurt() = 0;
    /// The scope's shot in sniper mode.
    virtual void OnFire() = 0;
    /// Markers over a boss's weak points, one per object.
    virtual void SetBossWeaknessPoint(const std::vector<Ref<SceneObject>>& weakness) = 0;
    /// The boss bar in place of the task area, or back; `hpNum` is the number of energy cores (0 for none).
    virtual void SetBossAndTask(bool isBoss, int hpNum) = 0;
    virtual void SetBossHp(float hp, float maxhp) = 0;
    /// One energy core's hit points.
    virtual void SetBossEnergyHp(int index, float hp, float maxHp) = 0;
    /// The mounted cannon's heat (0..1), on the overheat gauge while `isHot`.
    virtual void GunHotShow(float value, bool isHot) = 0;
    /// A damage number over the world point that was hit.
    virtual void ShowDamageNum(int num, Vec3 pos, bool isCrit) = 0;
    /// Arrows towards enemies: each entry an enemy's offset from the player, x across and z ahead, in metres.
    virtual void ShowWarnEnemy(const std::vector<Vec3>& pos) = 0;
    /// Clears the short-lived parts of the page: scope, container bar, hit markers, screen effects.
    virtual void ResetUI() = 0;
};

}  // namespace mortwake
