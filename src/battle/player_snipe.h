#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// The sniper pose at a sniper station: the body turns towards the station's end point.
class PlayerSnipe : public PlayerState {
public:
    StateKey Key() const override { return StateKey::SNIPE; }
    void OnEnter(Player& player) override;
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
