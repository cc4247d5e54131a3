/*
 * Turns up to two touches a frame into a walking direction and a camera turn. ProcessInput first
 * drops fingers that are gone, then clears the frame's values and lets each touch refill them
 * according to its phase. One finger id holds the joystick and another the turning drag, and both
 * persist between frames. The walking direction leaves through `inputInfo`, while the turn stays
 * in `cameraRotation` for the camera to read.
 */
#include "battle/tps_input_controller.h"

#include <cmath>

#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/platform/application.h"

namespace mortwake {

DESCRIBE(TPSInputController, InputController);

namespace {

/// The angle in degrees of a drag of `along` beside `across`, measured from the `along` axis.
float DegreesOff(float along, float across) {
    // Equal lengths give 45 degrees, and a drag purely along the axis gives 0. Turn checks that
    // `along` is not 0 before calling.
    return std::atan(std::abs(across) / std::abs(along)) * math::kRadToDeg;
}

}  // namespace

bool TPSInputController::FireHeld() {
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    return player && player->ShootBtnPressed();
}

// Both outputs are zeroed so that a held control does not leave the player walking or the view
// turning on the last frame's values.
void TPSInputController::Stop(InputInfo& inputInfo) {
    inputInfo.moveDirection = Vec3(0);
    cameraRotation = Vec2(0);
}

void TPSInputController::ProcessInput(float, InputInfo& inputInfo) {
    // Comes before the playing check, so a finger lifted during a pause is forgotten even while
    // input is stopped.
    ForgetLostFingers();
    GameScene* scene = GameScene::Self();
    if (!scene || scene->PlayingState() != GamePlayingState::Playing || ctrlMode == ControlMode::NONE) {
        Stop(inputInfo);
        return;
    }

    touchX = touchY = 0;
    cameraRotation = Vec2(0);
    if (Input::TouchCount() == 0) thumbTouchFingerId = -1;
    // Set again by a joystick touch in this frame; the camera script draws the stick while it is
    // true.
    containsMoveTouch = false;
    int read = std::min(Input::TouchCount(), kTouchesRead);
    for (int i = 0; i < read; ++i) {
        // The widget that took this press acts on its own; the move of last frame holds for this one, and no
        // turn is taken from a finger read before the press.
        if (ReadTouch(Input::GetTouch(i)) == Pass::Abandoned) {
            cameraRotation = Vec2(0);
            return;
        }
    }

    moveDirection = Vec3(touchX, 0, touchY);
    // Inside the ring's height only the direction matters: (0.3, 0.4) becomes (0.6, 0.8). Above it
    // Deflect has zeroed the sideways part, and the length over 1 is kept, so 1.4 stays 1.4.
    if (touchY <= 1) moveDirection = math::Normalize(moveDirection);

    if (EnableMoveInput() && ctrlMode != ControlMode::ONLY_ROT) {
        inputInfo.moveDirection = moveDirection;
    } else {
        moveDirection = Vec3(0);
        inputInfo.moveDirection = Vec3(0);
    }
}

void TPSInputController::ForgetLostFingers() {
    auto lost = [](int finger) {
        if (finger < 0) return false;
        std::optional<Touch> touch = Input::FindTouch(finger);
        // A known finger in its Began phase is a new press that reuses the number, so the old role
        // must not pass to it.
        return !touch || touch->phase == TouchPhase::Began;
    };
    if (lost(thumbTouchFingerId)) {
        thumbTouchFingerId = -1;
        moveTouchPosition = Vec2(0);
    }
    if (lost(moveTouchFingerId)) ForgetTurningFinger();
}

void TPSInputController::ForgetTurningFinger() {
    moveTouchFingerId = -1;
    // Any phase but Moved keeps Turn from measuring a drag against the forgotten finger's
    // position.
    lastMoveTouch.phase = TouchPhase::Ended;
}

TPSInputController::Pass TPSInputController::ReadTouch(const Touch& touch) {
    Vec2 p = touch.position;
    int finger = touch.id;
    switch (touch.phase) {
        case TouchPhase::Began:
            // A press on the interface stops the reading of this frame's touches, except during
            // teaching or while fire is held, when it is handled like any other press.
            if (!inTeach && IsClickUI(p) && !FireHeld()) return Pass::Abandoned;
            OnBegan(p, finger);
            break;
        case TouchPhase::Stationary:
            // A resting thumb must deflect the stick again each frame, because `touchX` and
            // `touchY` were zeroed before the touches were read.
            if (InRing(p, finger) || finger == thumbTouchFingerId) {
                Deflect(p);
                if (finger != moveTouchFingerId) {
                    thumbTouchFingerId = finger;
                    moveTouchPosition = p;
                }
                containsMoveTouch = true;
            }
            break;
        case TouchPhase::Moved: OnMoved(p, finger); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (finger == thumbTouchFingerId) {
                thumbTouchFingerId = -1;
                moveTouchPosition = Vec2(0);
            }
            if (finger == moveTouchFingerId) ForgetTurningFinger();
            break;
    }
    return Pass::Done;
}

void TPSInputController::OnBegan(Vec2 p, int finger) {
    int half = Application::ScreenSize().x / 2;
    if (ctrlMode == ControlMode::TWO_SIDE && p.x < static_cast<float>(half)) {
        // A new thumb on the left half always takes the joystick over.
        moveTouchPosition = thumbCenter = thumbCenterToScreen = p;
        thumbTouchFingerId = finger;
        containsMoveTouch = true;
        if (finger == moveTouchFingerId) ForgetTurningFinger();
    } else if (moveTouchFingerId == -1) {
        // The first finger that is not on the joystick side takes the turn; later ones are ignored
        // until it is released.
        moveTouchFingerId = finger;
        lastMoveTouch.phase = TouchPhase::Began;
    }
}

void TPSInputController::OnMoved(Vec2 p, int finger) {
    if (InRing(p, finger) || finger == thumbTouchFingerId) {
        Deflect(p);
        moveTouchPosition = p;
        thumbTouchFingerId = finger;
        containsMoveTouch = true;
        return;
    }
    // By now the touch is not the joystick's, so it can turn the view only if it is the finger
    // that began the drag.
    if (!EnableTurningAround() || finger != moveTouchFingerId) return;
    if (lastMoveTouch.phase == TouchPhase::Moved) Turn(p);
    // The first moving frame of a turning finger only notes where it is.
    lastMoveTouch = {p, TouchPhase::Moved};
}

// A drag close to one axis loses its small part on the other. For dx 20 and dy 2 the drag is about
// 5.7 degrees off horizontal, so with a larger `limitDegreeH` the vertical turn becomes 0.
void TPSInputController::Turn(Vec2 p) {
    float dx = p.x - lastMoveTouch.position.x;
    float dy = p.y - lastMoveTouch.position.y;
    bool horizontalOnly = dx != 0 && DegreesOff(dx, dy) < limitDegreeH;
    bool verticalOnly = dy != 0 && DegreesOff(dy, dx) < limitDegreeV;
    cameraRotation = Vec2(verticalOnly ? 0 : dx * cameraRotationXRatio, horizontalOnly ? 0 : dy * cameraRotationYRatio);
}

bool TPSInputController::InRing(Vec2 p, int finger) const {
    // Only a free thumb in the two-sided controls can pick the joystick up again; a turning drag crossing the old
    // ring keeps turning.
    if (ctrlMode != ControlMode::TWO_SIDE || finger == moveTouchFingerId) return false;
    Vec2 d = p - thumbCenterToScreen;
    // Compares squared lengths, which gives the same answer without a square root.
    return glm::dot(d, d) < thumbRadius * thumbRadius;
}

// Offsets are in ring radii: with a radius of 100, a thumb 50 right and 30 up gives (0.5, 0.3). At
// 150 up, `touchY` is 1.5 and the sideways part is dropped, so the push is straight ahead.
void TPSInputController::Deflect(Vec2 p) {
    touchX = (p.x - thumbCenter.x) / thumbRadius;
    touchY = (p.y - thumbCenter.y) / thumbRadius;
    if (touchY > 1) touchX = 0;
}

}  // namespace mortwake
