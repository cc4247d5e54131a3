#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Firing: the shooting animation fires the gun; the state decides when to stop.
class PlayerShootState : public PlayerState {
public:
    StateKey Key() const override { return StateKey::SHOOT; }
    void OnEnter(Player& player) override;
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
