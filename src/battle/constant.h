#pragma once

#include <array>
#include <vector>

namespace mortwake {

/// Battle-wide values that guns, cameras and stages share.
struct Constant {
    static constexpr float WEAPON_RANDOM_MIN = 0.95f;  ///< Bounds of a shot's random damage factor.
    static constexpr float WEAPON_RANDOM_MAX = 1.1f;
    static constexpr float DMG_OUTRANGE = 0;    ///< Damage factor beyond a gun's range.
    static constexpr float MIN_ANGLE_H = -360;  ///< Camera yaw limits, degrees.
    static constexpr float MAX_ANGLE_H = 360;
    static constexpr float MIN_ANGLE_V = -40;  ///< Camera pitch limits, degrees.
    static constexpr float MAX_ANGLE_V = 40;
    static constexpr float SNIPE_CAMERA_Z_DISTANCE = -1.63f;
    static constexpr int SNIPE_BASE_SCOPE = 1;
    static constexpr float PLAYER_REVIVE_INVINCIBLE = 5;  ///< Seconds.
    static constexpr int DAROVE_WEAPON_NUM = 5;
    static constexpr float RAY_CHECK_COLLIDER_TIME = 0.2f;  ///< Seconds between two aim probes.
    /// Field of view per scope index 0..22, degrees.
    static constexpr std::array<float, 23> SNIPE_FOV = {40,   30, 20, 15,   12, 11,   10.5f, 10,   9.5f, 9,    8.5f, 8,
                                                        7.5f, 7,  7,  6.5f, 6,  5.9f, 5.8f,  5.7f, 5.6f, 5.5f, 5.4f};
    /// Enemy level offset per wave of the endless sniper mode.
    static constexpr std::array<int, 15> INFINITI_SNIPER_LEVEL = {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    /// Hurt action ids to choose from, per hit group 0..5.
    static const std::vector<std::vector<int>>& ENEMY_HURT_ID();
};

}  // namespace mortwake
