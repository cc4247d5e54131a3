#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Using a battle prop: throwing, laying or applying it.
class PlayerPropState : public PlayerState {
public:
    StateKey Key() const override { return StateKey::Prop; }
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
