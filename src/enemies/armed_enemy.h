#pragma once

#include <string>

#include "enemies/base_enemy.h"
#include "engine/physics/physics.h"

namespace mortwake {

class EnemyFlagEffect;
class WeaponBase;

/// What the soldiers, machine gunners and fighters share: the marker that follows them on the battle screen from
/// set-up to death, their own death sound, and, for those that carry one, a gun of the player's kinds with its
/// shots and impacts.
class ArmedEnemy : public BaseEnemy {
public:
    static constexpr uint32_t kShotMask = (1u << 8) | (1u << 28) | (1u << 29);  ///< PLAYER, WALL and FLOOR.
    static constexpr float kSightLift = 1;  ///< Metres above the feet of the line of sight to the target.

    std::string gunWeaponName;  ///< A gun template under "Prefabs/Weapon/"; empty for an unarmed kind.
    Ref<SceneObject> equipPoint;
    Ref<SceneObject> uiFlagAnchor;

    Ref<WeaponBase> gunWeapon;
    Ref<EnemyFlagEffect> uiFlag;
    RaycastHit fireHit;
    bool fireHitValid = false;

    void SetState(EnemyState* next) override;
    void OnDead(bool isRecycle) override;
    /// Attaches the gun once: a body taken from its pool again keeps the gun it has.
    virtual void LoadWeapon(const std::string& gunName);
    void PlayHitSoundAndEffect(const RaycastHit& hit);
    /// A wall or floor between points a metre above the enemy and its target.
    bool BlockedToTarget();
    bool CanGetHurt() override { return true; }

protected:
    /// The marker over `uiFlagAnchor`, shown unless the life starts idle or on patrol.
    void ShowFlag(EnemyState* first);
    void HideFlag();
    /// One shot of the gun along its aim, `range` metres: muzzle flash, fire line, the blow on the player.
    void FireGun(float range, bool soundAtGun);
    void PlayDeathVoice() override { PlayDeadAudioAtBody(); }
    void OnLeaveLife() override { HideFlag(); }
    static bool MarkedState(const EnemyState* state);
};

}  // namespace mortwake
