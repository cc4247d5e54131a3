#pragma once

#include <string>

#include "battle/damage_info.h"
#include "data/battle_kinds.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneObject;

/// Whatever a player's shot can hit: enemy body parts, oil drums, hittable scene objects, projectiles.
class IPlayerHitAble {
public:
    virtual ~IPlayerHitAble() = default;
    /// False stops a shot's walk at this target without damage.
    virtual bool Valid() const = 0;
    virtual void OnHit(const DamageInfo& info) = 0;
    /// The humanoid bone id of the part (Head 10).
    virtual int GetBone() const = 0;
    /// Shared by every part of one target; piercing shots hit each name once. Empty is never de-duplicated.
    virtual std::string GetName() const = 0;
    virtual EnemyType GetEnemyType() const = 0;
    /// The stage-task object behind the part, or nullptr.
    virtual SceneObject* GetMissionObject() const = 0;
    virtual bool CanKill(float damage, IPlayerHitAble& part) const = 0;
    virtual float GetMaxHp() const = 0;
    virtual float GetDefenPercent() const = 0;
    virtual void SetAimedByPlayer(bool aimed) = 0;
    /// The object reported as hurt.
    virtual SceneObject* CombinedObject() = 0;
};

/// A hit prepared now and applied later, when a sniper's bullet arrives.
struct WeaponHitInfo {
    DamageInfo dmg;
    Ref<IPlayerHitAble> hitObj;  ///< Reads as none once the target is gone.
};

}  // namespace mortwake
