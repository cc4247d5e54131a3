#pragma once

#include "battle/player_state.h"

namespace mortwake {

/// Reloading: the reload animation runs; the gun takes its bullets when it ends.
class PlayerReloadState : public PlayerState {
public:
    StateKey Key() const override { return StateKey::RELOAD; }
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
};

}  // namespace mortwake
