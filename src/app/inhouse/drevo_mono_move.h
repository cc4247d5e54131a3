#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Moves its object at a constant velocity.
class DrevoMonoMove : public Component {
public:
    Vec3 moveSpeed{0};      ///< Metres per second.
    bool moveSpace = true;  ///< Along its own axes; else the world's.

protected:
    void OnFrame() override;
};

}  // namespace mortwake
