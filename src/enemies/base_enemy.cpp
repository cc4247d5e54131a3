#include "enemies/base_enemy.h"

#include "battle/damage_info.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(BaseEnemy, Component, FIELDS(eType, aimBone));

void BaseEnemy::DoLogic(float) {}

void BaseEnemy::DoPause(bool pause) {
    paused_ = pause;
}

void BaseEnemy::DoFreeze(bool freeze) {
    frozen_ = freeze;
}

void BaseEnemy::OnDead(bool isRecycle) {
    if (deadCallback_) deadCallback_(*this, isRecycle);
}

void BaseEnemy::DoRecycle() {}

void BaseEnemy::OnHit(const DamageInfo&) {}

SceneObject* BaseEnemy::GetHurtObj(int) {
    return nullptr;
}

void BaseEnemy::OnSceneTargetChanged() {}

}  // namespace mortwake
