#pragma once

#include "app/game_page.h"

namespace mortwake {

/// A bare overlay shown while the game waits; it takes no part in the stack, the queue or the bus.
class WaitPop : public GamePage {
public:
    void Show() override;
    void OnBack() override { Close(); }
    void Close() override;
};

}  // namespace mortwake
