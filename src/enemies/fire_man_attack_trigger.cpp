/*
 * Burns a target on entry and keeps it in a list, which OnFrame burns again each time one shared
 * countdown runs out, until the target leaves or its handle dies.
 */
#include "enemies/fire_man_attack_trigger.h"

#include <algorithm>

#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(FireManAttackTrigger, EnemyAttackTrigger, FIELDS(counter));

void FireManAttackTrigger::Burn(IEnemyHitAble& target) {
    BaseEnemy* fireMan = Enemy();
    if (!fireMan) return;
    if (auto dot = fireMan->GetDot()) target.OnGetDot(dot);
}

void FireManAttackTrigger::DoTrigger(Collider& other) {
    IEnemyHitAble* target = TargetOf(other);
    if (!target) return;
    // A target may enter again while listed; one entry keeps it to one burn a round, though the
    // entry itself still burns.
    const bool known = std::any_of(triggerObjs.begin(), triggerObjs.end(),
                                   [&](const Ref<IEnemyHitAble>& entry) { return entry.TryGet() == target; });
    if (!known) triggerObjs.emplace_back(target);
    Burn(*target);
    CallHitCallback();
}

void FireManAttackTrigger::OnTriggerExit(Collider& other) {
    IEnemyHitAble* target = TargetOf(other);
    // Handles of targets that have since been destroyed are swept out on the same pass.
    std::erase_if(triggerObjs, [&](const Ref<IEnemyHitAble>& entry) { return !entry || entry.TryGet() == target; });
}

void FireManAttackTrigger::OnFrame() {
    // The countdown belongs to the flame, not to the target: someone entering with 0.4 s left
    // burns at once and again 0.4 s later, then every second.
    counter -= Time::Delta();
    if (counter > 0) return;
    // A burn may end a target, which then leaves the list: walk a copy.
    const auto inside = triggerObjs;
    for (const Ref<IEnemyHitAble>& entry : inside) {
        if (IEnemyHitAble* target = entry.TryGet()) Burn(*target);
    }
    counter = kRefreshSeconds;
}

}  // namespace mortwake
