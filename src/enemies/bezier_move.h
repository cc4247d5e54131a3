#pragma once

#include "app/three_point_bezier.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Animator;
class Collider;
class SceneObject;

/// Carries its object along a quadratic curve from start to end in `bezierTime` seconds of game time. A rigid
/// body on the object leaves the curve with the speed it had on it, so a released throw falls on naturally.
class BezierMove : public Component {
public:
    float bezierTime = 1;        ///< Seconds from start to end.
    bool isStart = false;        ///< Clear it to let go of the curve.
    Ref<Animator> animator;      ///< Plays "BOSS1JIAZI" in flight when set.
    Ref<Collider> trapCollider;  ///< The trap's working volume: off in flight, on from arrival.
    Ref<SceneObject> effect;     ///< Hidden in flight, shown on arrival with the trap's volume.

    void Init(const ThreePointBezier& curve);

protected:
    void OnFrame() override;

private:
    void Arrive();
    ThreePointBezier curve_;
    float elapsed_ = 0;
};

}  // namespace mortwake
