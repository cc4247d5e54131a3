#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class EnemyAttackTrigger;
class RigidBody;

/// A hand weapon a darove may carry: it multiplies the carrier's damage, replaces its reach and animation variants,
/// and falls to the ground when the carrier dies.
class EnemyWeapon : public Component {
public:
    static constexpr int kEnemyAttackLayer = 10;
    static constexpr int kDeadBodyLayer = 30;
    static constexpr float kDropSeconds = 3;  ///< How long a dropped weapon lies before it goes.

    Ref<EnemyAttackTrigger> attackTrigger;
    Ref<RigidBody> rigidbody;
    float damage = 3;  ///< Factor on the carrier's damage.
    float attackRadius = 3;
    std::vector<int> moveActionID;
    std::vector<int> attackActionID;

    /// Carried: a closed attack box on the enemy-attack layer, held still.
    void Hold();
    /// Drops it as a solid body on the dead-body layer; it goes kDropSeconds later.
    void Recycle();
    Routine DelayRecycle(float delay);
};

}  // namespace mortwake
