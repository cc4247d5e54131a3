#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Aiming: fires when it may, and falls back to standing after a while without fire.
class PlayerAimState : public PlayerState {
public:
    float lastDuration = 0;  ///< Seconds left before standing again without fire.

    StateKey Key() const override { return StateKey::AIM; }
    void OnEnter(Player& player) override;
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
};

}  // namespace mortwake
