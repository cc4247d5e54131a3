#include "battle/action_controller.h"

#include "battle/input_info.h"
#include "battle/player.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(ActionController, Component,
         FIELDS(animator, minAngleX, maxAngleX, minAngleY, maxAngleY, curWeaponOffsetSpine, player, distanceToLook,
                smooth, headLookWeight));

// TODO: the animation driver's bodies.
void ActionController::OnAfterFrame() {}

}  // namespace mortwake
