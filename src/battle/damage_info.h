#pragma once

#include <memory>

#include "battle/player_dot.h"
#include "data/battle_kinds.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneObject;

/// One hit as its target receives it; every field starts at zero, false or none.
struct DamageInfo {
    WeaponType weapon = WeaponType::AssaultRifle;
    int hurtBone = 0;  ///< Humanoid bone id: Head 10 for a head shot.
    float damage = 0;  ///< Before the target's defence.
    Vec3 hurtPos{0};
    Vec3 hurtOrigion{0};
    float hitForce = 0;
    float hurtFreezeTime = 0;  ///< Seconds.
    float hurtSpeedLerpParam = 0;
    bool critical = false;
    bool hitback = false;
    float hitbackSpeed = 0;
    bool hitbackAni = false;
    Ref<SceneObject> hurtObj;
    std::shared_ptr<PlayerDot> curDot;  ///< The damage over time the hit starts on its target, or none.
};

/// The owner's damage bonuses that a gun adds to its own.
struct WeaponDmgAddition {
    float criticalProbabaility = 0;
    float criticalDmg = 0;
    float headShotDmg = 0;
    float weaponIncrease[8] = {};    ///< Per gun kind 0..7.
    float enemyDmgIncrease[3] = {};  ///< Per enemy category.
};

}  // namespace mortwake
