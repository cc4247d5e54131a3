/*
 * Keeps a list of the targets inside a trigger volume and hurts them at each tick until its time
 * runs out. Entering and leaving update the list and tell the target, OnFrame runs both
 * countdowns, and End releases whoever is still listed before destroying the object. Once ended_
 * is set, entries and frames are ignored.
 */
#include "enemies/enemy_dot_area.h"

#include <algorithm>

#include "battle/i_enemy_hit_able.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyDotArea, Component, FIELDS(duration, interval));

void EnemyDotArea::Init(float areaDuration, float areaInterval) {
    duration = areaDuration;
    interval = areaInterval;
    counter = 0;
    ended_ = false;
}

void EnemyDotArea::OnTriggerEnter(Collider& other) {
    if (ended_) return;
    IEnemyHitAble* victim = other.Owner().GetComponentInParent<IEnemyHitAble>();
    if (!victim) return;
    // A target with several colliders can enter more than once; it is listed and told only once.
    for (const auto& listed : targetList) {
        if (listed.TryGet() == victim) return;
    }
    targetList.emplace_back(victim);
    victim->OnGetDotArea(true);
}

void EnemyDotArea::OnTriggerExit(Collider& other) {
    IEnemyHitAble* victim = other.Owner().GetComponentInParent<IEnemyHitAble>();
    const auto listed = std::find_if(targetList.begin(), targetList.end(),
                                     [&](const Ref<IEnemyHitAble>& entry) { return entry.TryGet() == victim; });
    // An entry whose target is gone also yields null and would match a null victim, hence the
    // separate test.
    if (!victim || listed == targetList.end()) return;
    targetList.erase(listed);
    victim->OnGetDotArea(false);
}

void EnemyDotArea::OnFrame() {
    if (ended_) return;
    const float dt = Time::Delta();
    counter -= dt;
    duration -= dt;
    if (counter <= 0) {
        // The counter restarts from the full interval, so a long frame gives one tick and not
        // several.
        counter = interval;
        // A tick may kill a target, whose death may leave the area: walk a copy.
        const auto standing = targetList;
        for (const auto& entry : standing) {
            // A target with 200 maximum health loses 200 * 0.02 + 1 = 5 a tick, before any
            // reduction of its own.
            if (IEnemyHitAble* victim = entry.TryGet())
                victim->OnHit(victim->GetMaxHP() * kShareOfHealth + kLeastTick, PlayerHurtType::Normal, Vec3(0),
                              HurtEffect::NONE);
        }
    }
    if (duration <= 0) End();
}

void EnemyDotArea::End() {
    ended_ = true;
    for (const auto& entry : targetList) {
        if (IEnemyHitAble* victim = entry.TryGet()) victim->OnGetDotArea(false);
    }
    // The list is emptied before the volume is disabled, so an exit reported because of that finds
    // nobody to tell a second time.
    targetList.clear();
    if (auto* volume = GetComponent<Collider>()) volume->SetEnabled(false);
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
}

}  // namespace mortwake
