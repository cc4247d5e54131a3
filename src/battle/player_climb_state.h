#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Climbing: locked from its start until an animation of the climb ends.
class PlayerClimbState : public PlayerState {
public:
    bool canBreak = true;

    bool CanBreak() const override { return canBreak; }
    void OnActionEnd() override { canBreak = true; }

    StateKey Key() const override { return StateKey::CLIMB; }
    void OnEnter(Player& player) override;
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
