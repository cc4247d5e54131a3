#pragma once

#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

struct LevelInfoAsset;
class SceneObject;

/// One cover point of a level: where a soldier may stand with a wall between it and the player.
struct HidePoint {
    Vec3 position{0};
    Vec3 rot{0};               ///< Euler degrees.
    Action<> onPointExpose;    ///< Not stored: set by the soldier holding the point.
    bool placeHolder = false;  ///< Not stored: taken by an enemy.
    bool valid = false;        ///< Not stored: a wall stood between it and the player at the last check.
    Ref<SceneObject> trans;    ///< Not stored.

    /// Makes its object "HidePoint<index>" under `root` at its world pose.
    void Init(SceneObject& root, int index);
    /// A new point with the position and rotation only.
    std::shared_ptr<HidePoint> Copy() const;
    /// The player came to see the point.
    void OnExpose();
};

/// The level's cover points, made once by the level builder: once a second it checks which points a wall hides
/// from the player, hands a free hidden point near a soldier to the soldier that asks, and tells the soldier
/// holding a point when the player comes to see it.
class EnemyHidePoints : public Component {
public:
    static constexpr float kCheckInterval = 1;  ///< Seconds between two exposure checks.
    static constexpr float kSameFloor = 1;      ///< Metres of height between a soldier and a point it may take.
    static constexpr float kFloorSearch = 10;   ///< Metres searched for the walkable surface under a point.

    std::vector<std::shared_ptr<HidePoint>> scenePoints;
    float pointsUpdateInterval = 0;  ///< Seconds until the next check; the first comes in the first frame.

    /// The object "EnemyHidePoints" with a copy of each record point and its object.
    static EnemyHidePoints& CreatFromAsset(const std::vector<std::shared_ptr<HidePoint>>& points);
    void Init();
    /// The first free point hidden from the player, on the soldier's floor, nearer `from` than the square root of
    /// `sqrtRadius` (a squared radius) and not behind it as seen towards `to`; it is taken. Nullptr when none is.
    std::shared_ptr<HidePoint> GetHidePoint(const Vec3& from, const Vec3& to, float sqrtRadius);
    /// The exposure check, when its interval has run out.
    void UpdatePoints(float dt);

    // Authoring.
    /// Takes each point's pose from its object, standing it on the walkable surface below.
    void RefreshSerializeInfo();
    void CopyToAsset(LevelInfoAsset& asset);
    HidePoint& AddPoint();

private:
    void OnFrame() override;
};

}  // namespace mortwake
