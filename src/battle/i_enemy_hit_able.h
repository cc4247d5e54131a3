#pragma once

#include "engine/core/math.h"

namespace mortwake {

/// How a blow on the player lands.
// TODO: every kind comes with the player's damage.
enum class PlayerHurtType { Normal = 0 };
/// The effect a blow on the player starts.
enum class HurtEffect { NONE = 0 };

/// Whatever enemies' blows can hurt: the player and its stations.
class IEnemyHitAble {
public:
    virtual ~IEnemyHitAble() = default;
    virtual void OnHit(int damage, PlayerHurtType type, const Vec3& position, HurtEffect effect) = 0;
};

}  // namespace mortwake
