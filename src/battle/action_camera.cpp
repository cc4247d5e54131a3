/*
 * On waking, passes its camera to BaseCameraScript's culling setup; without a camera it does
 * nothing.
 */
#include "battle/action_camera.h"

#include "battle/base_camera_script.h"
#include "engine/core/describe.h"
#include "engine/render/camera.h"

namespace mortwake {

DESCRIBE(ActionCamera, Component, FIELDS(camera));

void ActionCamera::OnWake() {
    if (Camera* own = camera.TryGet()) BaseCameraScript::SetCullDistances(*own);
}

}  // namespace mortwake
