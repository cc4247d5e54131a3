#pragma once

namespace mortwake {

/// The keys of the states that players, enemies and scene characters share. Animator states report one of the
/// first group when their animation ends; the second group names the player's own states that no animation
/// reports, so that the camera and the interface can ask what the player is doing.
enum class StateKey {
    IDLE = 0,
    APPEAR = 1,
    ATTACK = 2,
    CLIMB = 3,
    DIE = 4,
    HURT = 5,
    MOVE = 6,
    PATROL = 7,
    RUN = 8,
    WAIT = 9,
    WAKEUP = 10,
    SPECIAL = 11,
    SNIPE = 12,
    RELOAD = 13,
    REBIRTH = 14,
    ESCAPE = 15,
    CHANGEGUN = 16,
    SKILL = 17,
    SHOW = 18,
    JUMP = 19,
    SPRINT = 20,
    WALK_HIDE = 21,
    COVER = 22,
    HIDE_ATTACK = 23,
    PICKUP = 24,
    ROLL = 25,
    Prop = 26,
    STUN = 27,
    DOUBLE1 = 28,
    DOUBLE2 = 29,
    DOUBLE3 = 30,
    SINGLE = 31,
    ROOT = 32,
    QTE = 33,
    QTEWAIT_STATE = 34,
    PASSIVESKILL = 35,
    HURTWAIT = 36,

    // The player's states without an animation key of their own.
    NONE = 100,
    AIM = 101,
    SHOOT = 102,
    DEAD = 103,
    PATHMOVE = 104,
    UI = 105,
    DOWN_IDLE = 106,
    DOWN_WALK = 107,
    DOWN_RUN = 108,
};

}  // namespace mortwake
