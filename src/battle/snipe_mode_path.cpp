/*
 * Describes the route records' stored fields for loading and turns stored poses into scene
 * objects. The run-time Refs and counters are left out of the description, so Reset must fill the
 * counters whenever a path starts.
 */
#include "battle/snipe_mode_path.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(PathMovePlayerAction, 换弹, 瞄准);
DESCRIBE_ENUM(PlayerContainerType, Truck, Copter);
DESCRIBE(TransInfo, void, FIELDS(position, rotation, localScale));
DESCRIBE(SnipeModePath, void,
         FIELDS(index, startPoint, endPoint, camerAnchor, actionID, onlyStart, snipeMode, aniName, lerpToAni,
                followPlayer, recoverControl, delayToChangePlayerPos, useSnipeDefaultZDis, snipeZdis,
                snipeCameraDistance, actionDelay, action, isRun, minAngleV, maxAngleV, minAngleH, maxAngleH, cannonMode,
                startAngelH, startAngelV, inContainer, containerType, pathName, ignorPointMoveType, hideContainer));

SceneObject& TransInfo::DoCreate(SceneObject& root, std::string name, bool isLocal) const {
    // The new object is a child of `root` in both cases; `isLocal` decides whether the stored pose
    // is read relative to that parent or to the world.
    SceneObject& object = root.GetWorld().CreateObject(std::move(name), &root);
    if (isLocal)
        object.SetLocalPose(position, math::FromEuler(rotation));
    else
        object.SetPose(position, math::FromEuler(rotation));
    return object;
}

void SnipeModePath::Reset() {
    // The counters are copies, so counting them down leaves the record's own values intact for the
    // next start.
    recoverControlCounter = recoverControl;
    delayToChangePlayerPosCounter = delayToChangePlayerPos;
}

}  // namespace mortwake
