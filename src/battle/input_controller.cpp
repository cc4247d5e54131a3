/*
 * Supplies what concrete touch controllers share: the joystick ring's radius, taken from the
 * screen's width on waking, the widget test, and mode changes that forget the joystick.
 */
#include "battle/input_controller.h"

#include "engine/core/describe.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace mortwake {

DESCRIBE(InputController, Component, FIELDS(cameraRotationXRatio, cameraRotationYRatio, limitDegreeH, limitDegreeV));

void InputController::OnWake() {
    thumbRadius = RadiusFor(Application::ScreenSize().x);
}

bool InputController::IsClickUI(Vec2 point) const {
    const EventSystem* events = GetWorld().TryGet<EventSystem>();
    return events && events->IsOverPage(point);
}

void InputController::ChangeControlMode(ControlMode mode) {
    ctrlMode = mode;
    if (mode == ControlMode::ONLY_ROT || mode == ControlMode::NONE) ForgetJoystick();
}

// The direction is cleared along with the finger, so IsMoving() reads false at once.
void InputController::ForgetJoystick() {
    thumbTouchFingerId = -1;
    moveTouchPosition = Vec2(0);
    moveDirection = Vec3(0);
}

}  // namespace mortwake
