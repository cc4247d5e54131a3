#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

/// The riot darove: an elite that always walks, carries nothing, is never knocked back and never flinches.
class EnemySwat : public BaseEnemy {
public:
    Ref<SceneObject> localSpine;

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void OnHit(const DamageInfo& hit) override;
    void DoHurt(float dt) override { CaculateHurtID(dt); }

protected:
    void OnWake() override;
};

}  // namespace mortwake
