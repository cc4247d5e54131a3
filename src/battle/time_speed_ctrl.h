#pragma once

#include <limits>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Slow motion: drives the game's time scale along a curve of scale over seconds of scaled time.
class TimeSpeedCtrl : public Component {
public:
    Curve timeCurve;  ///< The default curve; its values stay above 0 and it ends at 1.
    /// Seconds of scaled time spent on the running curve; infinity while none runs.
    float duration = std::numeric_limits<float>::infinity();
    float curveLength = 0;  ///< Seconds: the running curve's last key.
    Curve tempCurve;        ///< The last curve a caller handed in.
    Curve curCurve;         ///< The curve being followed.

    void DoSlowTime();
    void DoSlowTime(const Curve& curve);
    /// An editor operation: DoSlowTime().
    void Test() { DoSlowTime(); }
    /// Whether a curve is still being followed.
    bool Running() const { return duration < curveLength; }

private:
    void Begin(const Curve& curve);
    void OnFrame() override;
};

}  // namespace mortwake
