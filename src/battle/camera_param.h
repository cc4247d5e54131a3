#pragma once

#include "engine/core/math.h"

namespace mortwake {

class BaseCameraScript;

/// A set of stance offsets and fields of view that a scene trigger gives the battle camera.
struct CameraParam {
    Vec3 cameraDistanceFromPlayerWhenIdle{0};
    Vec3 cameraDistanceFromPlayerWhenAimed{0};
    Vec3 cameraDistanceFromPlayerWhenRun{0};
    float CAMERA_RUN_FOV = 45;
    float CAMERA_AIM_FOV = 45;
    float CAMERA_NORMAL_FOV = 60;

    /// Copies the offsets and fields of view onto the rig; its current offset glides there with the next zooms.
    void SetParamToCamera(BaseCameraScript& camera) const;
};

}  // namespace mortwake
