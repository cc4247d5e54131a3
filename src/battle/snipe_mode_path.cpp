#include "battle/snipe_mode_path.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(PathMovePlayerAction, 换弹, 瞄准);
DESCRIBE_ENUM(PlayerContainerType, Truck, Copter);
DESCRIBE(TransInfo, void, FIELDS(position, rotation, localScale));
DESCRIBE(SnipeModePath, void,
         FIELDS(index, startPoint, endPoint, camerAnchor, actionID, onlyStart, snipeMode, aniName, lerpToAni,
                followPlayer, recoverControl, delayToChangePlayerPos, useSnipeDefaultZDis, snipeZdis,
                snipeCameraDistance, actionDelay, action, isRun, minAngleV, maxAngleV, minAngleH, maxAngleH, cannonMode,
                startAngelH, startAngelV, inContainer, containerType, pathName, ignorPointMoveType, hideContainer));

void SnipeModePath::Reset() {
    recoverControlCounter = recoverControl;
    delayToChangePlayerPosCounter = delayToChangePlayerPos;
}

}  // namespace mortwake
