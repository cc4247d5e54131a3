#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A pooled tracer: flies from 7 m along a shot towards 2 m short of its end, then goes back to its pool.
class FireLine : public Component {
public:
    static constexpr float kStartAhead = 7;  ///< Metres from the muzzle where the tracer appears.
    static constexpr float kStopShort = 2;   ///< Metres before the shot's end where it stops.

    float flySpeed = 10;    ///< Metres a second.
    float lifeTime = 0.1f;  ///< Seconds at most.
    Vec3 startPos{0};
    Vec3 endPos{0};
    Vec3 dir{0};
    bool canStart = false;
    double startLifeTime = 0;

    void Init(const Vec3& start, const Vec3& end);
    void OnEnd();

private:
    void OnFrame() override;
};

}  // namespace mortwake
