#pragma once

#include "app/game_page.h"

namespace mortwake {

class StageData;

/// A side mode's pop-up that goes into the mode's stage behind a fade to black. From the start until the screen is
/// black, Back, the close button and a second start do nothing: they would lose a paid attempt or charge twice.
class ModeStartPop : public GamePage {
public:
    void OnBack() override;
    void CloseClick();
    /// Between the start and the fade's end.
    bool Starting() const { return starting_; }

protected:
    /// Locks Back and fades to black; at black the pop-up and the map close and the stage loads. Does nothing while
    /// a start is already under way.
    void BeginStart();
    /// The stage to go into, asked once the screen is black; nullptr stays in the menu.
    virtual StageData* StageToEnter() = 0;

private:
    void EnterStage();

    bool starting_ = false;
};

}  // namespace mortwake
