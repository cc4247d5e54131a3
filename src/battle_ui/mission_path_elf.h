#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// A small runner that goes along the guiding route once, seen only for the first seconds of its run, and rests
/// (inactive) at its end until the route sends it again.
class MissionPathElf : public Component {
public:
    static constexpr float kShowFrom = 0.5f;  ///< Seconds into the run the runner appears.
    static constexpr float kShowUntil = 3;    ///< And disappears, running on unseen.

    Ref<SceneObject> Child;  ///< The visible part.
    float Speed = 4;         ///< Metres a second.
    std::vector<Vec3> Path;  ///< None while at rest.
    int index = 0;           ///< The corner it runs to.
    float countdown = 0;     ///< Seconds since it started.

    void Show(std::vector<Vec3> _path);
    void Hide();
    /// One step towards the next corner.
    void MoveAsPath();

protected:
    void OnFrame() override;
};

}  // namespace mortwake
