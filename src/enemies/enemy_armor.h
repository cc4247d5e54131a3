#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

/// A darove with an armour plate on its back: hits on the spine wear the plate down instead of the darove until
/// the plate breaks and falls.
class EnemyArmor : public BaseEnemy {
public:
    static constexpr float kPlateThrow = 1.5f;  ///< Impulse up the plate's own axis when it breaks.
    static constexpr float kPlateLies = 3;      ///< Seconds the broken plate lies on the ground.

    float armourHpPercent = 1;     ///< The plate's hit points as a share of the darove's maximum.
    Ref<SceneObject> spineArmour;  ///< The plate, which is also its hit part.
    float armourHp = 0;
    float armourMaxHp = 0;

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void OnHit(const DamageInfo& hit) override;
    bool CanKill(float amount, const EnemyCollider* hitCollider) override;
    void DoHurt(float dt) override { CaculateHurtID(dt); }
    void HitArmour(float amount);
    bool PlateStands() const;
};

}  // namespace mortwake
