/*
 * Builds a spline from a scene object's children, on demand. Path() compares the transform
 * versions and field copies kept from its last build with the current ones and returns the cached
 * spline when none differ. Otherwise it gathers the nodes afresh, passes them on and records what
 * it built from.
 */
#include "engine/anim/spline_path.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE_ENUM(Spline::DistanceType, Length, Nodes);
DESCRIBE(SplinePath, Component, FIELDS(closed, distance, values, marks));

const Spline& SplinePath::Path() {
    const SceneObject& owner = Owner();
    bool changed = !built_ || closed != builtClosed_ || distance != builtDistance_ || values != builtValues_ ||
                   versions_.size() != owner.Children().size() + 1 || versions_[0] != owner.TransformVersion();
    // The sizes were found equal above, so i + 1 is in range; slot 0 belongs to the owner.
    for (size_t i = 0; !changed && i < owner.Children().size(); ++i) {
        changed = versions_[i + 1] != owner.Children()[i]->TransformVersion();
    }
    if (!changed) return spline_;

    std::vector<Spline::Node> nodes;
    versions_.assign(1, owner.TransformVersion());
    for (size_t i = 0; i < owner.Children().size(); ++i) {
        const SceneObject& node = *owner.Children()[i];
        nodes.push_back({node.LocalPosition(), node.LocalRotation(), i < values.size() ? values[i] : 0.0f});
        versions_.push_back(node.TransformVersion());
    }
    spline_.SetNodes(std::move(nodes));
    spline_.SetClosed(closed);
    spline_.SetDistance(distance);
    spline_.SetTransform(owner.Position(), owner.Rotation(), owner.LossyScale());
    builtClosed_ = closed;
    builtDistance_ = distance;
    builtValues_ = values;
    built_ = true;
    return spline_;
}

}  // namespace mortwake
