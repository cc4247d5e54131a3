#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class BaseEnemy;

/// Hears the events of an animation on a child of an enemy that must not reach the enemy itself; it does nothing.
class EnemyAnimatorEvnt : public Component {
public:
    Ref<BaseEnemy> enemy;

    void OnStateActionEnd() {}
    void EnableAttackBox(int) {}
    void DisAbleAttackBox() {}
};

}  // namespace mortwake
