#include "battle/time_speed_ctrl.h"

#include "engine/core/describe.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(TimeSpeedCtrl, Component, FIELDS(timeCurve), METHODS(Test));

void TimeSpeedCtrl::DoSlowTime() {
    Begin(timeCurve);
}

void TimeSpeedCtrl::DoSlowTime(const Curve& curve) {
    tempCurve = curve;
    Begin(curve);
}

void TimeSpeedCtrl::Begin(const Curve& curve) {
    duration = 0;
    curveLength = curve.LastKeyTime();
    Time::SetScale(curve.Evaluate(0));
    curCurve = curve;
}

void TimeSpeedCtrl::OnFrame() {
    if (!Running()) return;
    // A curve never reaches 0, so a scale of 0 is the pause: the curve waits for it to end and leaves it alone.
    if (Time::Scale() == 0) return;
    duration += Time::Delta();
    Time::SetScale(curCurve.Evaluate(duration));
}

}  // namespace mortwake
