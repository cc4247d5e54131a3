#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Dead: the death pose holds until a revive plays the get-up.
class PlayerDeadState : public PlayerState {
public:
    StateKey Key() const override { return StateKey::DEAD; }
    void OnEnter(Player& player) override;
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
