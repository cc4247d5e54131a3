#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Rolling in the direction of the move input; root motion carries it.
class PlayerRoll : public PlayerState {
public:
    StateKey Key() const override { return StateKey::ROLL; }
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
