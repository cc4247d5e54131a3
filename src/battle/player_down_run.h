#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// The legs run; running stops aiming and the aim probe.
class PlayerDownRun : public PlayerState {
public:
    StateKey Key() const override { return StateKey::DOWN_RUN; }
    void OnEnter(Player& player) override;
    void NextState(Player& player, float deltaTime, InputInfo& inputInfo) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
