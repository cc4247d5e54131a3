#pragma once

namespace mortwake {

/// Something enemies may choose as their target and attack: the player, a scene NPC, a container.
// TODO: the queries enemies make of a target (position, aim point, health) come with the enemies.
class IEnemyHitAble {
public:
    virtual ~IEnemyHitAble() = default;
};

}  // namespace mortwake
