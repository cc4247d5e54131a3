/*
 * Keeps keys sorted by time however they arrive, so that evaluation can find the pair around a
 * time by binary search. Between two straight keys the value is a line; if either is smooth it is
 * a cubic Hermite blend.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

namespace mortwake {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Line(float seconds, float from, float to) {
    Curve curve;
    curve.AddKey(0, from);
    curve.AddKey(seconds, to);
    return curve;
}

void Curve::AddKey(float time, float value) {
    Insert({time, value, 0, 0, false});
}

void Curve::AddKey(float time, float value, float inSlope, float outSlope) {
    Insert({time, value, inSlope, outSlope, true});
}

void Curve::Insert(CurveKey key) {
    // Lands after keys of equal time, matching the stable sort in the constructor.
    auto after = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                  [](float time, const CurveKey& k) { return time < k.time; });
    keys_.insert(after, key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN fails each comparison below, so the search would give end().
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    // Here a.time <= time < b.time, so the span is above zero even where keys share a time.
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float span = b.time - a.time;
    float u = (time - a.time) / span;
    if (!a.smooth && !b.smooth) return a.value + (b.value - a.value) * u;

    // A straight side takes the slope of the line between the two keys.
    float secant = (b.value - a.value) / span;
    float leave = a.smooth ? a.outSlope : secant;
    float arrive = b.smooth ? b.inSlope : secant;
    // Infinity times a zero weight would make the blend NaN.
    if (std::isinf(leave) || std::isinf(arrive)) return a.value;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1;
    float h10 = u3 - 2 * u2 + u;
    float h01 = -2 * u3 + 3 * u2;
    float h11 = u3 - u2;
    // Slopes are per second but u runs from 0 to 1, hence the span factor. From (0, 0) leaving at
    // slope 0 to a straight (2, 10), time 1 gives 5 - 0.125 * 2 * 5 = 3.75.
    return h00 * a.value + h10 * span * leave + h01 * b.value + h11 * span * arrive;
}

float Curve::LastKeyTime() const {
    return keys_.empty() ? 0 : keys_.back().time;
}

}  // namespace mortwake
