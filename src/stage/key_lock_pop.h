#pragma once

#include "app/game_page.h"
#include "engine/core/action.h"

namespace mortwake {

/// The key lock's pop-up: the lock scene over the battle, which keeps running; it closes only when the lock opens.
class KeyLockPop : public GamePage {
public:
    void Show() override;
    /// The back key cannot leave the lock.
    void OnBack() override {}
    /// `length` pins; `success` runs when the lock opens, then the pop-up closes.
    void SetInit(int length, Action<> success);
    /// Closes the lock without a result, as when the battle is lost meanwhile.
    void Abandon();
};

}  // namespace mortwake
