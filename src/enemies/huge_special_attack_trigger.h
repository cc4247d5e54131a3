#pragma once

#include "enemies/enemy_attack_trigger.h"

namespace mortwake {

class Animator;

/// A huge boss's blast zone: shown, animated and open while its attack lasts, hidden and reset after.
class HugeSpecialAttackTrigger : public EnemyAttackTrigger {
public:
    Ref<SceneObject> bombParticle;
    Ref<Animator> animator;

    void DoActive();
    void DoInactive();
};

}  // namespace mortwake
