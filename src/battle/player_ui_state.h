#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// A showroom pose; nothing moves the character.
class PlayerUIState : public PlayerState {
public:
    void NextState(Player&, float, InputInfo&) override {}

    StateKey Key() const override { return StateKey::UI; }
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
