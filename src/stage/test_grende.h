#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class LineRenderer;
class SceneObject;

/// The throw preview of the player's rig: the arc a thrown prop will fly, reaching one metre further for every full
/// ten degrees the camera looks up. Its range and height also shape the throw itself.
class TestGrende : public Component {
public:
    Ref<SceneObject> startPoint;
    Vec3 endPoint{0};
    float trapRange = 10;  ///< Metres of the throw now.
    float height = 3;      ///< Metres the arc's control point rises.
    int resolution = 20;   ///< Points of the drawn line.
    std::vector<Vec3> _path;
    Ref<LineRenderer> _lineRender;
    Vec3 bezierControlPoint{0};
    float changeValue = 0;
    float curRange = 0;  ///< The designer's throw distance.

    /// Recomputes the reach and draws the arc from the start point to its position plus `offset`.
    void Draw(const Vec3& offset);

protected:
    void OnWake() override { curRange = trapRange; }
};

}  // namespace mortwake
