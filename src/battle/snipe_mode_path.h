#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class PlayerCannon;
class PlayerContainer;
class SceneObject;
class SplinePath;

/// A position and Euler rotation (degrees) in the world, as level records store them.
struct TransInfo {
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 localScale{1};  ///< Not applied to the spawn point's objects.

    /// A new empty object `name` under `root`, at this pose locally or in the world; the scale is not applied.
    SceneObject& DoCreate(SceneObject& root, std::string name, bool isLocal) const;
};

/// What the player does during a path move once its delay has passed.
enum class PathMovePlayerAction { 换弹 = 1, 瞄准 = 2 };
/// The kind of moving container a path rides.
enum class PlayerContainerType { Truck = 0, Copter = 1 };

/// One station of a stage's route: the segment the player walks, runs or rides, and what waits at its end.
struct SnipeModePath {
    int index = -1;
    TransInfo startPoint;
    TransInfo endPoint;  ///< Not used when onlyStart.
    TransInfo camerAnchor;
    int actionID = 0;  ///< The animator's "ActionID" of the sniper pose.
    bool onlyStart = false;
    bool snipeMode = false;
    std::string aniName;
    bool lerpToAni = false;
    bool followPlayer = false;
    float recoverControl = 1;           ///< Seconds the player's control is held when the path starts.
    float delayToChangePlayerPos = -1;  ///< Seconds; negative: the player is not moved to the start.
    bool useSnipeDefaultZDis = true;
    float snipeZdis = 0;  ///< Not read.
    Vec3 snipeCameraDistance{0};
    float actionDelay = 0;  ///< Seconds; counts down in the record itself.
    PathMovePlayerAction action = static_cast<PathMovePlayerAction>(0);
    bool isRun = false;
    float minAngleV = 0;  ///< Degrees, like the three below.
    float maxAngleV = 0;
    float minAngleH = 0;
    float maxAngleH = 0;
    bool cannonMode = false;
    float startAngelH = 0;  ///< Degrees, like startAngelV.
    float startAngelV = 0;
    bool inContainer = false;
    PlayerContainerType containerType = PlayerContainerType::Truck;
    std::string pathName;
    bool ignorPointMoveType = false;
    bool hideContainer = false;

    // Made at run time, not stored.
    Ref<SceneObject> startTrans;
    Ref<SceneObject> endTrans;
    Ref<SceneObject> cameraTrans;
    Ref<PlayerCannon> playerCannon;
    Ref<SplinePath> containerPath;  ///< The container's route.
    Ref<PlayerContainer> playerContainer;
    float recoverControlCounter = 0;          ///< Seconds.
    float delayToChangePlayerPosCounter = 0;  ///< Seconds; counted down by the move.

    /// Sets both counters from their record values, when the player starts the path.
    void Reset();
};

}  // namespace mortwake
