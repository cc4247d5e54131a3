#pragma once

#include <string>

#include "battle/control_mode.h"
#include "data/battle_kinds.h"
#include "enemies/i_enemy_hit_able.h"
#include "engine/scene/component.h"

namespace mortwake {

struct SnipeModePath;

/// The character model a player uses.
enum class PlayerType { Player1 = 0, Player2 = 1, Player3 = 2 };

/// The controllable character of a battle.
// TODO: the record, states, guns, actions, input, damage and path moves; here is what the battle root hands it
// and asks of it.
class Player : public Component, public IEnemyHitAble {
public:
    PlayerType playerType = PlayerType::Player1;
    /// The gun names Init received; an empty name is an empty slot.
    std::string firstGun;
    std::string secondGun;
    WeaponType forcedType = WeaponType::None;
    /// The path being followed, or nullptr.
    SnipeModePath* movePath = nullptr;

    /// 18001, 18002 and 18003 give Player1, Player2 and Player3; any other id Player1.
    static PlayerType GetPlayerType(int roleID);

    void Init(const std::string& first, const std::string& second, WeaponType forced);
    /// Starts following `path` from its start.
    void StartPathMove(SnipeModePath& path);
    /// Hands the mode to the touch input.
    void SetControlMode(ControlMode mode) { controlMode_ = mode; }
    ControlMode GetControlMode() const { return controlMode_; }
    /// Shows or hides every renderer of the character.
    void SetVisiable(bool visible);
    bool Visible() const { return visible_; }

private:
    ControlMode controlMode_ = ControlMode::NONE;
    bool visible_ = true;
};

}  // namespace mortwake
