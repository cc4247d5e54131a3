/*
 * Counts down a prop's endurance as shots land and calls back when it is used up.
 */
#include "stage/hitable_object.h"

#include "battle/damage_info.h"
#include "data/battle_kinds.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(HitableObject, Component, FIELDS(MaxEndurance));

namespace {
constexpr int kChestBone = 8;
}  // namespace

void HitableObject::Init(float value, Action<> onBroken) {
    if (BoxCollider* box = Owner().GetComponent<BoxCollider>()) box->isTrigger = true;
    MaxEndurance = endurance = value;
    callback = std::move(onBroken);
}

void HitableObject::OnHit(const DamageInfo& info) {
    // Keeps the callback to a single run: from 100, hits of 60 leave 40, then -20 with the
    // callback, and a third is ignored. An object initialised with 0 never calls back.
    if (endurance <= 0) return;
    endurance -= info.damage;
    if (endurance <= 0 && callback) callback();
}

int HitableObject::GetBone() const {
    return kChestBone;
}

std::string HitableObject::GetName() const {
    return Owner().Name();
}

EnemyType HitableObject::GetEnemyType() const {
    return EnemyType::NONE;
}

}  // namespace mortwake
