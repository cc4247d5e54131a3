#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

/// An effect made for one moment (a footstep's dust, a strike's burst, a warning): it removes its object
/// `lifetime` seconds of game time after it appears.
class TimedEffect : public Component {
public:
    float lifetime = 2;  ///< Seconds; 0 or less keeps it until someone else removes it.

protected:
    void OnEnable() override;

private:
    Routine RemoveLater(float seconds);
};

}  // namespace mortwake
