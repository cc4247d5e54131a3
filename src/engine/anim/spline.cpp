/*
 * Evaluates a smooth curve through nodes and converts between a parameter from 0 to 1 and a spot
 * on the curve. Changes to the nodes, the closed flag or the transform go through Rebuild, which
 * derives the control points and a table of running distances. A query turns its parameter into a
 * segment and a fraction with PlaceOf, evaluates there and applies the transform; ParameterOf goes
 * the other way, and ClosestParameter ends in it. With fewer than two nodes there are no segments,
 * and the queries fall back to the single node or to defaults.
 */
#include "engine/anim/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mortwake {
namespace {

// Uniform Catmull-Rom between p1 and p2.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

// Differentiates CatmullRom by u. It gives (p2 - p0) / 2 at u = 0 and (p3 - p1) / 2 at u = 1, so
// neighbouring segments share the same derivative at their common node.
Vec3 CatmullRomDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    float u2 = u * u;
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u2);
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Spline::SetNodes(std::vector<Node> nodes) {
    // The nodes are all checked before one is stored, so a single bad position or value leaves the
    // whole path untouched.
    for (const Node& node : nodes) {
        if (!Finite(node.position) || !std::isfinite(node.value)) {
            log::Error("Spline: a node that is not a finite number was given; the nodes are left as they were");
            return;
        }
    }
    nodes_ = std::move(nodes);
    for (Node& node : nodes_) {
        node.rotation =
            glm::dot(node.rotation, node.rotation) > math::kEpsilon ? glm::normalize(node.rotation) : Quat(1, 0, 0, 0);
    }
    Rebuild();
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    Rebuild();
}

// Needs no Rebuild: the distance table does not depend on the type, which only PlaceOf and
// ParameterOf look at.
void Spline::SetDistance(DistanceType type) {
    distanceType_ = type;
}

void Spline::SetTransform(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    if (!Finite(position) || !Finite(scale)) {
        log::Error("Spline: transform that is not finite ignored");
        return;
    }
    position_ = position;
    rotation_ = glm::normalize(rotation);
    scale_ = scale;
    // Scale changes the measured lengths, which is why the table is made again; position and
    // rotation alone would not alter them.
    Rebuild();
}

int Spline::SegmentCount() const {
    int count = static_cast<int>(nodes_.size());
    if (count < 2) return 0;
    return closed_ ? count : count - 1;
}

// Shifts by one because controls_ starts with node -1. Valid indices run from -1 to the node count
// + 1, and only after Rebuild with at least one node.
const Vec3& Spline::ControlPoint(int index) const {
    return controls_[index + 1];
}

void Spline::Rebuild() {
    controls_.clear();
    distances_.clear();
    length_ = 0;
    const int count = static_cast<int>(nodes_.size());
    if (count == 0) return;
    // Controls hold node -1 .. node count + 1: wrapped when closed, mirrored past the ends when open.
    controls_.resize(count + 3);
    for (int i = 0; i < count; ++i) controls_[i + 1] = nodes_[i].position;
    if (closed_) {
        controls_[0] = nodes_[count - 1].position;
        controls_[count + 1] = nodes_[0].position;
        controls_[count + 2] = nodes_[count > 1 ? 1 : 0].position;
    } else {
        const Vec3& first = nodes_[0].position;
        const Vec3& last = nodes_[count - 1].position;
        // Mirroring puts the missing neighbour as far beyond the end as the next node lies before
        // it: nodes at x = 0 and 3 give a control at -3, so the derivative at the start is (3 + 3)
        // / 2 = 3.
        controls_[0] = count > 1 ? 2.0f * first - nodes_[1].position : first;
        controls_[count + 1] = count > 1 ? 2.0f * last - nodes_[count - 2].position : last;
        controls_[count + 2] = controls_[count + 1];
    }

    const int segments = SegmentCount();
    distances_.reserve(static_cast<size_t>(segments) * (kSamplesPerSegment + 1));
    Vec3 previous = LocalPoint({0, 0}) * scale_;
    for (int segment = 0; segment < segments; ++segment) {
        // Both ends of a segment are sampled, so each owns 65 entries, and the start of one
        // repeats the distance at the end of the one before. Lengths are sums of 64 straight
        // chords between scaled points.
        for (int sample = 0; sample <= kSamplesPerSegment; ++sample) {
            Vec3 point = LocalPoint({segment, float(sample) / kSamplesPerSegment}) * scale_;
            length_ += glm::length(point - previous);
            distances_.push_back(length_);
            previous = point;
        }
    }
}

Vec3 Spline::LocalPoint(const Place& place) const {
    if (nodes_.empty()) return Vec3(0);
    if (SegmentCount() == 0) return nodes_[0].position;
    int i = place.segment;
    return CatmullRom(ControlPoint(i - 1), ControlPoint(i), ControlPoint(i + 1), ControlPoint(i + 2), place.u);
}

Vec3 Spline::LocalDerivative(const Place& place) const {
    if (SegmentCount() == 0) return math::kForward;
    int i = place.segment;
    return CatmullRomDerivative(ControlPoint(i - 1), ControlPoint(i), ControlPoint(i + 1), ControlPoint(i + 2),
                                place.u);
}

float Spline::SegmentLength(int index) const {
    if (index < 0 || index >= SegmentCount()) return 0;
    const size_t first = static_cast<size_t>(index) * (kSamplesPerSegment + 1);
    return distances_[first + kSamplesPerSegment] - distances_[first];
}

float Spline::NodeParameter(int index) const {
    const int segments = SegmentCount();
    if (segments == 0 || index <= 0) return 0;
    if (index >= segments) return 1;
    return ParameterOf({index, 0});
}

float Spline::ParameterOf(const Place& place) const {
    const int segments = SegmentCount();
    if (segments == 0) return 0;
    if (place.segment >= segments - 1 && place.u >= 1) return 1;
    // With equal shares, segment 2 of 4 at u = 0.5 gives 2.5 / 4 = 0.625. A path of no length
    // takes this branch too, which avoids dividing by zero below.
    if (distanceType_ == DistanceType::Nodes || length_ <= 0) return (place.segment + place.u) / segments;
    // Distance along the samples, straight between two of them.
    const float scaled = place.u * kSamplesPerSegment;
    // At u = 1 scaled is 64; capping the sample at 63 keeps at + 1 inside the segment, with a
    // fraction of 1. Segment 2 at u = 0.25 gives scaled 16 and entry 2 * 65 + 16 = 146.
    const int sample = std::min(static_cast<int>(scaled), kSamplesPerSegment - 1);
    const size_t at = static_cast<size_t>(place.segment) * (kSamplesPerSegment + 1) + sample;
    const float distance = distances_[at] + (distances_[at + 1] - distances_[at]) * (scaled - sample);
    return std::min(1.0f, distance / length_);
}

Spline::Place Spline::PlaceOf(float t) const {
    const int segments = SegmentCount();
    if (segments == 0 || !std::isfinite(t)) return {};
    if (closed_) {
        // Works for negative values as well: -0.25 becomes 0.75. An exact 1 becomes 0, the same
        // point on a closed path.
        t = t - std::floor(t);
    } else {
        t = std::clamp(t, 0.0f, 1.0f);
    }
    if (t >= 1) return {segments - 1, 1};
    if (distanceType_ == DistanceType::Nodes || length_ <= 0) {
        float scaled = t * segments;
        int segment = std::min(static_cast<int>(scaled), segments - 1);
        return {segment, scaled - segment};
    }
    // The first sample at or past the distance, then back to the curve's own fraction between two samples.
    const float distance = t * length_;
    auto it = std::lower_bound(distances_.begin(), distances_.end(), distance);
    // The interpolation below reads the entry before this one, so entry 0 moves up to 1; the cap
    // keeps the index inside the table.
    size_t at = std::max<size_t>(1, static_cast<size_t>(it - distances_.begin()));
    at = std::min(at, distances_.size() - 1);
    if (at % (kSamplesPerSegment + 1) == 0) ++at;  // the first sample of a segment repeats the last of the one before
    const int segment = static_cast<int>(at / (kSamplesPerSegment + 1));
    const int sample = static_cast<int>(at % (kSamplesPerSegment + 1));
    const float before = distances_[at - 1], after = distances_[at];
    // Equal distances mean coincident points, where the fraction is 0 instead of a division by
    // zero. Entry 146 is sample 16 of segment 2; halfway to it from the entry before, u is 15.5 /
    // 64, about 0.242.
    const float within = after > before ? (distance - before) / (after - before) : 0;
    return {segment, (sample - 1 + std::clamp(within, 0.0f, 1.0f)) / kSamplesPerSegment};
}

Vec3 Spline::PositionAt(float t) const {
    return position_ + rotation_ * (scale_ * LocalPoint(PlaceOf(t)));
}

Vec3 Spline::TangentAt(float t) const {
    Vec3 direction = math::Normalize(rotation_ * (scale_ * LocalDerivative(PlaceOf(t))));
    return direction == Vec3(0) ? rotation_ * math::kForward : direction;
}

Quat Spline::RotationAt(float t) const {
    if (nodes_.empty()) return rotation_;
    Place place = PlaceOf(t);
    if (SegmentCount() == 0) return rotation_ * nodes_[0].rotation;
    const Node& from = nodes_[place.segment];
    const Node& to = nodes_[(place.segment + 1) % nodes_.size()];
    return rotation_ * math::Slerp(from.rotation, to.rotation, place.u);
}

float Spline::ValueAt(float t) const {
    if (nodes_.empty()) return 0;
    Place place = PlaceOf(t);
    if (SegmentCount() == 0) return nodes_[0].value;
    const Node& from = nodes_[place.segment];
    const Node& to = nodes_[(place.segment + 1) % nodes_.size()];
    return from.value + (to.value - from.value) * place.u;
}

float Spline::ClosestParameter(const Vec3& worldPosition) const {
    const int segments = SegmentCount();
    if (segments == 0 || !Finite(worldPosition)) return 0;
    // Work in the path's own space, scaled, so that distances are metres.
    const Vec3 target = glm::inverse(rotation_) * (worldPosition - position_);
    auto distanceSquared = [&](const Place& place) {
        Vec3 offset = scale_ * LocalPoint(place) - target;
        return glm::dot(offset, offset);
    };

    // The nearest sample, then a golden-section search over the samples on either side of it.
    Place best{0, 0};
    float bestDistance = distanceSquared(best);
    for (int segment = 0; segment < segments; ++segment) {
        for (int sample = 1; sample <= kSamplesPerSegment; ++sample) {
            Place place{segment, float(sample) / kSamplesPerSegment};
            float d = distanceSquared(place);
            if (d < bestDistance) {
                bestDistance = d;
                best = place;
            }
        }
    }
    // Search on a global coordinate (segment + u) so the bracket may cross into the next segment.
    auto placeAt = [&](double s) {
        int segment = std::clamp(static_cast<int>(std::floor(s)), 0, segments - 1);
        return Place{segment, static_cast<float>(s - segment)};
    };
    const double step = 1.0 / kSamplesPerSegment;
    const double centre = best.segment + double(best.u);
    double low = centre - step, high = centre + step;
    if (!closed_) {
        low = std::max(low, 0.0);
        high = std::min(high, double(segments));
    }
    // On a closed path of 4 segments, -0.01 wraps to 3.99, so a bracket around node 0 reaches back
    // into the last segment.
    auto wrapped = [&](double s) { return closed_ ? s - std::floor(s / segments) * segments : s; };
    auto cost = [&](double s) { return double(distanceSquared(placeAt(wrapped(s)))); };
    constexpr double kGolden = 0.6180339887498949;
    double a = high - kGolden * (high - low), b = low + kGolden * (high - low);
    double costA = cost(a), costB = cost(b);
    // Each round keeps 0.618 of the bracket: 60 rounds bring two samples' width to far below a micrometre.
    for (int round = 0; round < 60; ++round) {
        // The golden ratio makes one inner point of the old bracket fall on an inner point of the
        // new one, so a round evaluates the curve only once.
        if (costA < costB) {
            high = b;
            b = a;
            costB = costA;
            a = high - kGolden * (high - low);
            costA = cost(a);
        } else {
            low = a;
            a = b;
            costA = costB;
            b = low + kGolden * (high - low);
            costB = cost(b);
        }
    }
    double s = wrapped(0.5 * (low + high));
    // The ends of the bracket are candidates too: that is how the end of an open path is reached exactly.
    for (double end : {centre - step, centre + step}) {
        double clamped = closed_ ? wrapped(end) : std::clamp(end, 0.0, double(segments));
        if (cost(clamped) < cost(s)) s = clamped;
    }
    if (!closed_ && s >= segments) return 1;
    return ParameterOf(placeAt(s));
}

}  // namespace mortwake
