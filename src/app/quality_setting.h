#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// Sets the frame rate and the lowest quality level when its scene wakes.
class QualitySetting : public Component {
public:
    static constexpr int kFrameRate = 60;

    /// Always the lowest level, whatever `index` says.
    void SetQuality(int index);

protected:
    void OnWake() override;
};

}  // namespace mortwake
