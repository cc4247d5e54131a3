#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class LineRenderer;
class Material;

/// A three-point curve from its object over a raised midpoint to `target`, drawn dashed; it can carry an object
/// along at one curve per second.
class Bezier : public Component {
public:
    static constexpr int kSamples = 100;  ///< Points drawn, pairs of which make the dashes.

    Ref<SceneObject> target;
    float deltaY = 0;  ///< Metres of the control point above the midpoint.
    Ref<SceneObject> moveObject;
    bool reset = false;  ///< Puts moveObject back at the start, then clears itself.
    Vec3 control{0};     ///< The last control point.
    float percent = 0;   ///< How far moveObject has travelled; beyond 1 it follows the curve's extension.

    /// The curve at `t` (0 its object, 1 the target), as last built.
    Vec3 Evaluate(float t) const;
    bool Built() const { return built_; }

private:
    void OnFrame() override;
    void OnAfterFrame() override;
    void Build();
    void Draw();

    Vec3 start_{0};
    Vec3 end_{0};
    bool built_ = false;
    std::vector<Vec3> points_;
    std::vector<Ref<LineRenderer>> dashes_;
    std::shared_ptr<Material> lineMaterial_;  ///< Made once, never saved.
};

}  // namespace mortwake
