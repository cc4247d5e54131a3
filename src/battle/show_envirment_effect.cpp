/*
 * Looks up the player among its parents again at each enabling, then runs its configs in list
 * order; without a manager only the player reference is set.
 */
#include "battle/show_envirment_effect.h"

#include "battle/envirment_manager.h"
#include "battle/player.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(ShowEnvirmentEffect, Component, FIELDS(envirmentConfigs));

void ShowEnvirmentEffect::OnEnable() {
    roleSelef = Owner().GetComponentInParent<Player>();
    EnvirmentManager* manager = EnvirmentManager::Instance();
    if (!manager) return;
    for (const EnvirmentEffectConfig& config : envirmentConfigs) manager->Run(config);
}

}  // namespace mortwake
