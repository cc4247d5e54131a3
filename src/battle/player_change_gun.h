#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Changing guns: the change animation swaps them at its swap frame.
class PlayerChangeGun : public PlayerState {
public:
    StateKey Key() const override { return StateKey::CHANGEGUN; }
    void OnEnter(Player& player) override;
    /// A change left before its animation ends (a blow, a roll) stops that animation, so that its late end does
    /// not cut the next action short.
    void OnExit(Player& player) override;
};

}  // namespace mortwake
