#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// A pause button of its own, for pages that have no fighting page's pause.
class SpStageGate : public Component {
public:
    /// Opens the pause pop-up; the battle goes on meanwhile.
    void OnClick();
};

}  // namespace mortwake
