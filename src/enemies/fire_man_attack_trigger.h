#pragma once

#include <vector>

#include "enemies/enemy_attack_trigger.h"

namespace mortwake {

/// The fire man's flame: whatever stands in it burns at once and burns again every second while it stays.
class FireManAttackTrigger : public EnemyAttackTrigger {
public:
    static constexpr float kRefreshSeconds = 1;

    std::vector<Ref<IEnemyHitAble>> triggerObjs;
    float counter = 0;

    void DoTrigger(Collider& other) override;
    void ClearTargets() { triggerObjs.clear(); }

private:
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override;
    void Burn(IEnemyHitAble& target);
};

}  // namespace mortwake
