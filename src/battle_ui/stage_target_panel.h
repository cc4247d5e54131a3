#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// The stage's target list on the fighting page, ticking off targets as they are met.
// TODO: the rows of the stage targets and their progress.
class StageTargetPanel : public Component {
public:
    void Init() {}
    void Refresh() {}
};

}  // namespace mortwake
