#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Spins its object at a constant rate, by Euler angles or about one axis.
class DrevoMonoRotation : public Component {
public:
    bool rotSpace = true;  ///< About its own axes; else the world's.
    bool isAngle = false;  ///< About rotAxis at rotAngle; else by rotSpeed.
    Vec3 rotSpeed{0};      ///< Euler degrees per second.
    Vec3 rotAxis{0, 1, 0};
    float rotAngle = 0;  ///< Degrees per second.

protected:
    void OnFrame() override;
};

}  // namespace mortwake
