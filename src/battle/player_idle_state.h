#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Standing ready: looks for fire and for sniper mode, and zooms the camera to the stance.
class PlayerIdleState : public PlayerState {
public:
    StateKey Key() const override { return StateKey::IDLE; }
    void OnEnter(Player& player) override;
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
};

}  // namespace mortwake
