#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Picking something up from the ground.
class PlayerPickUp : public PlayerState {
public:
    StateKey Key() const override { return StateKey::PICKUP; }
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
