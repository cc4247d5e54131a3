/*
 * Notes when the object is hidden and, if it returns before its trail would have run out, cuts the
 * trail's time short for a moment.
 */
#include "app/inhouse/trail_renderer_clear.h"

#include "engine/core/describe.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(TrailRendererClear, Component);

void TrailRendererClear::OnWake() {
    if (auto* trail = GetComponent<TrailRenderer>())
        time_ = trail->time;
    else
        SetEnabled(false);
}

void TrailRendererClear::OnDisable() {
    hideTime_ = Time::Now();
    wasHidden_ = true;
}

void TrailRendererClear::OnEnable() {
    auto* trail = GetComponent<TrailRenderer>();
    // wasHidden_ keeps the first enabling from counting as a return, and isUpdate_ stops a second
    // cut while one is running.
    if (!trail || isUpdate_ || !wasHidden_ || Time::Now() - hideTime_ >= time_) return;
    trail->time = kClearTime;
    isUpdate_ = true;
    StartRoutine(Restore());
}

Routine TrailRendererClear::Restore() {
    co_await Seconds(kRestoreAfter);
    if (auto* trail = GetComponent<TrailRenderer>()) trail->time = time_;
    isUpdate_ = false;
}

}  // namespace mortwake
