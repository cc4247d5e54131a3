#pragma once
// A smooth path through nodes, with orientation and a value at each node, measured by length or by node.

#include <vector>

#include "engine/core/math.h"

namespace mortwake {

/// A Catmull-Rom path through nodes in its own space, placed in the world by a transform. Vehicles ride it by
/// parameter: 0 at the first node, 1 at the last (or back at the first, when closed).
class Spline {
public:
    /// How the parameter spreads over the path: evenly by length, or an equal share for each segment.
    enum class DistanceType { Length, Nodes };

    struct Node {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float value = 0;  ///< A designer's number, such as a speed, interpolated along the path.
    };

    void SetNodes(std::vector<Node> nodes);
    const std::vector<Node>& Nodes() const { return nodes_; }
    bool Closed() const { return closed_; }
    void SetClosed(bool closed);
    DistanceType Distance() const { return distanceType_; }
    void SetDistance(DistanceType type);
    /// Places the path in the world; lengths are measured after scaling.
    void SetTransform(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1));

    int SegmentCount() const;
    /// Metres of the segment that starts at node `index`.
    float SegmentLength(int index) const;
    float Length() const { return length_; }
    /// The parameter at node `index`.
    float NodeParameter(int index) const;

    /// World position at a parameter, which wraps on a closed path and is clamped on an open one.
    Vec3 PositionAt(float t) const;
    /// The world direction of travel at a parameter, of unit length.
    Vec3 TangentAt(float t) const;
    /// The nodes' rotations interpolated and turned by the transform.
    Quat RotationAt(float t) const;
    float ValueAt(float t) const;
    /// The parameter of the point of the path nearest to a world position. Exact to well under a centimetre,
    /// and 1 itself past the end of an open path.
    float ClosestParameter(const Vec3& worldPosition) const;

private:
    // Where on the path: the segment and the fraction of it, in the curve's own terms.
    struct Place {
        int segment = 0;
        float u = 0;
    };
    static constexpr int kSamplesPerSegment = 64;

    void Rebuild();
    Vec3 LocalPoint(const Place& place) const;
    Vec3 LocalDerivative(const Place& place) const;
    const Vec3& ControlPoint(int index) const;
    Place PlaceOf(float t) const;
    float ParameterOf(const Place& place) const;

    std::vector<Node> nodes_;
    std::vector<Vec3> controls_;  ///< The nodes with one extra point before and after.
    bool closed_ = false;
    DistanceType distanceType_ = DistanceType::Length;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    /// Per segment, kSamplesPerSegment + 1 distances from the start of the path, in metres.
    std::vector<float> distances_;
    float length_ = 0;
};

}  // namespace mortwake
