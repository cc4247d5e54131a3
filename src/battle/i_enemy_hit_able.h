#pragma once

#include <memory>

#include "engine/core/math.h"

namespace mortwake {

class SceneObject;
struct PlayerDot;

/// How a blow on the player lands.
enum class PlayerHurtType { Normal = 0, Critical = 1, HitBack = 2, HitDown = 3 };
/// The effect a blow on the player starts.
enum class HurtEffect { NONE = 0, MUCUS = 1, RADIATE = 2 };

/// Whatever enemies' blows, bullets, blasts and traps can hurt: the player, its containers, scene characters and
/// decoys.
class IEnemyHitAble {
public:
    virtual ~IEnemyHitAble() = default;
    /// Metres within which this target draws enemies' attention.
    virtual float GetDisturbRadius() const = 0;
    /// The object enemies go for.
    virtual SceneObject* GetTransform() = 0;
    /// `origion`: the attacker's world position, or zero for a hit without a direction.
    virtual void OnHit(float damage, PlayerHurtType hurtType, const Vec3& origion, HurtEffect hurtEffect) = 0;
    virtual bool IsDead() const = 0;
    /// Starts a damage-over-time effect, or renews the one of its kind.
    virtual void OnGetDot(std::shared_ptr<PlayerDot> dot) = 0;
    virtual float GetMaxHP() const = 0;
    /// The target stands in (or leaves) a radiating enemy's area.
    virtual void OnGetDotArea(bool enable) = 0;
    /// What enemies aim their shots at.
    virtual SceneObject* GetAimPoint() = 0;
};

}  // namespace mortwake
