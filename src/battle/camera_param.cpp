/*
 * Describes a camera preset and copies it onto a rig, where it replaces the values the zoom calls
 * aim for. BaseCameraScript keeps its own defaults in the same struct, so restoring them takes
 * this same path.
 */
#include "battle/camera_param.h"

#include "battle/base_camera_script.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(CameraParam, void,
         FIELDS(cameraDistanceFromPlayerWhenIdle, cameraDistanceFromPlayerWhenAimed, cameraDistanceFromPlayerWhenRun,
                CAMERA_RUN_FOV, CAMERA_AIM_FOV, CAMERA_NORMAL_FOV));

void CameraParam::SetParamToCamera(BaseCameraScript& camera) const {
    camera.cameraDistanceFromPlayerWhenIdle = cameraDistanceFromPlayerWhenIdle;
    camera.cameraDistanceFromPlayerWhenAimed = cameraDistanceFromPlayerWhenAimed;
    camera.cameraDistanceFromPlayerWhenRun = cameraDistanceFromPlayerWhenRun;
    camera.CAMERA_RUN_FOV = CAMERA_RUN_FOV;
    camera.CAMERA_AIM_FOV = CAMERA_AIM_FOV;
    camera.CAMERA_NORMAL_FOV = CAMERA_NORMAL_FOV;
}

}  // namespace mortwake
