#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// One cover point of a level: where a soldier may stand with a wall between it and the player.
struct HidePoint {
    Vec3 position{0};
    Vec3 rot{0};               ///< Euler degrees.
    bool placeHolder = false;  ///< Not stored: taken by an enemy.
    bool valid = false;        ///< Not stored: a wall stood between it and the player at the last check.
    Ref<SceneObject> trans;    ///< Not stored.

    /// Makes its object "HidePoint<index>" under `root` at its world pose.
    void Init(SceneObject& root, int index);
    /// A new point with the position and rotation only.
    std::shared_ptr<HidePoint> Copy() const;
};

/// The level's cover points, made once by the level builder.
// TODO: the once-a-second exposure checks, handing points to soldiers and telling them when a point is exposed,
// which come with the soldiers that take cover.
class EnemyHidePoints : public Component {
public:
    std::vector<std::shared_ptr<HidePoint>> scenePoints;
    float pointsUpdateInterval = 0;

    /// The object "EnemyHidePoints" with a copy of each record point and its object.
    static EnemyHidePoints& CreatFromAsset(const std::vector<std::shared_ptr<HidePoint>>& points);
    void Init();
};

}  // namespace mortwake
