#include "enemies/base_enemy.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(BaseEnemy, Component, FIELDS(eType));

void BaseEnemy::DoLogic(float) {}

void BaseEnemy::DoPause(bool pause) {
    paused_ = pause;
}

void BaseEnemy::DoFreeze(bool freeze) {
    frozen_ = freeze;
}

void BaseEnemy::OnDead(bool) {}

void BaseEnemy::DoRecycle() {}

void BaseEnemy::OnSceneTargetChanged() {}

}  // namespace mortwake
