#pragma once

#include "enemies/armed_enemy.h"

namespace mortwake {

/// The machine gunner: fires from the attack state while it walks towards its target, and stands once within a
/// few metres; it never takes cover.
class EnemyMachine : public ArmedEnemy {
public:
    static constexpr const char* WALKPARAM = "IsWalking";
    static constexpr float kShotReach = 1.5f;  ///< Its shots reach this many attack radii.
    static constexpr float kWalkBlendRate = 3;

    float nearestRadius = 3;  ///< Metres within which it stands.
    float targetWalkParam = 0;
    float curWalkParam = 0;

    EnemyMachine() { gunWeaponName = "Gun_M249"; }

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void DoAttack(float dt) override;
    void OnAttack() override {}
    bool CanAttack() override;
    void SetAction(StateKey key, int actionID) override;
    /// A shot of the firing clip.
    void OnPlayerShoot();
    void UpdateLerpTime(float dt);
};

}  // namespace mortwake
