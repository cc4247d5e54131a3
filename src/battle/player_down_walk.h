/*
 * Declares the walking leg state, which supplies just its key and its transition check.
 */
#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// The legs walk.
class PlayerDownWalk : public PlayerState {
public:
    StateKey Key() const override { return StateKey::DOWN_WALK; }
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
};

}  // namespace mortwake
