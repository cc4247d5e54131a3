#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Changing guns: the change animation swaps them at its swap frame.
class PlayerChangeGun : public PlayerState {
public:
    StateKey Key() const override { return StateKey::CHANGEGUN; }
    void OnEnter(Player& player) override;
};

}  // namespace mortwake
