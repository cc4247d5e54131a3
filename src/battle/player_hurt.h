#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Hurt: a hurt animation of the blow's kind plays over the whole body.
class PlayerHurt : public PlayerState {
public:
    StateKey Key() const override { return StateKey::HURT; }
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
