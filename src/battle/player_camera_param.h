#pragma once

#include "battle/camera_param.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

/// An area of the street that gives the battle camera another set-up, and the guns another range, on entry.
class PlayerCameraParam : public Component, public TriggerListener {
public:
    bool repeat = false;      ///< Works on every entry, not only the first.
    bool useDefault = false;  ///< The rig's own set-up instead of `param`.
    CameraParam param;
    float weaponRange = 1;  ///< Factor on every carried gun's range; 1 leaves them.

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mortwake
