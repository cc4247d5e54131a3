/*
 * Declares the standing leg state, which supplies just its key and its transition check.
 */
#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// The legs stand.
class PlayerDownIdle : public PlayerState {
public:
    StateKey Key() const override { return StateKey::DOWN_IDLE; }
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
};

}  // namespace mortwake
