#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Following a stage path: the path writes the move direction.
class PlayerPathMove : public PlayerState {
public:
    void OnHit(Player&, float, bool) override {}

    StateKey Key() const override { return StateKey::PATHMOVE; }
    void OnEnter(Player& player) override;
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
};

}  // namespace mortwake
