#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// The role skill: a blast around the player at its hit frame.
class PlayerSkillState : public PlayerState {
public:
    StateKey Key() const override { return StateKey::SKILL; }
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
