#pragma once

#include "enemies/enemy_collider.h"

namespace mortwake {

class EnemyHuge;

/// A weak point of the huge boss: shown and hittable while the boss opens it, broken by any hit, which tells the
/// boss instead of hurting it.
class HugeEnemySpecialCollider : public EnemyCollider {
public:
    void Init(BaseEnemy& owner) override;
    void OnHit(const DamageInfo& info) override;
    void DoEnable();
    void DoDisable();
    bool IsEnable() const;

private:
    Ref<EnemyHuge> hugeEnemy_;
};

}  // namespace mortwake
