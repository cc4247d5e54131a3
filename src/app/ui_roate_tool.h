#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Swings its object's rotation along a curve for a number of passes, back and forth or again from the start.
class UIRoateTool : public Component {
public:
    enum class RotateType { YOYO = 0, ReStart = 1 };

    Vec3 rotateRate{0};    ///< Added to the rest rotation's x, y and z at the curve's full value.
    float rotateTime = 1;  ///< Seconds a pass.
    int loops = 0;         ///< Passes after the first.
    RotateType rotateType = RotateType::YOYO;
    Curve curve = Curve::Line(1, 0, 1);

    bool IsWork() const { return isWork_; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Quat initRate_{1, 0, 0, 0};
    Vec3 rate_{0};
    float time_ = 0;
    int loop_ = 0;
    bool isWork_ = false;
};

}  // namespace mortwake
