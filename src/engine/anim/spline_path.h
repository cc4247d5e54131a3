#pragma once
// A spline laid out by scene objects.

#include <vector>

#include "engine/anim/spline.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A spline whose nodes are this object's children in order, at their local poses, placed by this object's
/// transform: a designer moves a node object and the path follows.
class SplinePath : public Component {
public:
    bool closed = false;
    Spline::DistanceType distance = Spline::DistanceType::Length;
    std::vector<float> values;  ///< A value for each node, in order; nodes beyond the list have 0.
    std::vector<int> marks;     ///< A designer's mark for each node, in order; nodes beyond the list have 0.

    int MarkAt(int node) const { return node >= 0 && node < static_cast<int>(marks.size()) ? marks.at(node) : 0; }

    /// The path, rebuilt first when a node, this object or a field has changed since the last call.
    const Spline& Path();

private:
    Spline spline_;
    std::vector<uint64_t> versions_;  ///< This object's transform version, then each node's.
    std::vector<float> builtValues_;
    bool builtClosed_ = false;
    Spline::DistanceType builtDistance_ = Spline::DistanceType::Length;
    bool built_ = false;
};

}  // namespace mortwake
