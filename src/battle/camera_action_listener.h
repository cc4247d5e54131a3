#pragma once

#include "engine/anim/state_behaviour.h"

namespace mortwake {

/// Marks the states of the camera rig's animator; it reacts to none of their notices.
class CameraActionListener : public StateBehaviour {};

}  // namespace mortwake
