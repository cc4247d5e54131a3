#pragma once

namespace mortwake {

/// The keys of the states that players, enemies and scene characters share; the player's upper states and its
/// lower (legs) states are among them.
// TODO: the full list with its stored values comes with the player states.
enum class StateKey {
    NONE = 0,
    APPEAR = 1,
    ATTACK = 2,
    DIE = 4,
    IDLE,
    MOVE,
    AIM,
    SHOOT,
    RELOAD,
    ROLL,
    CLIMB,
    PICKUP,
    PATHMOVE,
    DEAD,
    HURT,  // TODO: the player's states give the full list
    DOWN_IDLE,
    DOWN_WALK,
    DOWN_RUN,
};

}  // namespace mortwake
