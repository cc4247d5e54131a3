#pragma once

#include "battle/control_mode.h"
#include "battle/input_info.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Turns the player's touches into a move wish, a camera turn and the joystick's place, once a frame.
class InputController : public Component {
public:
    bool inTeach = false;               ///< A lesson holds the controls: touches on widgets do not stop the pass.
    Vec2 moveTouchPosition{0};          ///< The joystick's knob, pixels from the bottom left.
    bool containsMoveTouch = false;     ///< A joystick thumb is down this frame; the joystick is drawn only then.
    float cameraRotationXRatio = 0.3f;  ///< Turn per pixel of horizontal drag.
    float cameraRotationYRatio = 0.16f;
    float limitDegreeH = 40;  ///< Degrees: a drag this close to horizontal turns horizontally only.
    float limitDegreeV = 25;  ///< Degrees: a drag this close to vertical turns vertically only.
    Vec2 cameraRotation{0};   ///< This frame's turn: x yaw, y pitch, in scaled pixels.
    Vec2 thumbCenter{0};      ///< The joystick ring's centre, pixels.
    Vec2 thumbCenterToScreen{0};
    float touchX = 0;  ///< The joystick's deflection in ring radii.
    float touchY = 0;
    float thumbRadius = 100;      ///< Pixels; set from the screen's width when the controller wakes.
    int thumbTouchFingerId = -1;  ///< The joystick's touch, or -1.
    int moveTouchFingerId = -1;   ///< The turning touch, or -1.
    Vec3 moveDirection{0};        ///< The move wish before the final gate.
    ControlMode ctrlMode = ControlMode::NONE;

    /// Whether a widget lies under the screen point; false without an event system.
    virtual bool IsClickUI(Vec2 point) const;
    /// One pass over this frame's touches; writes the move into `inputInfo` and the turn into CameraRotation.
    virtual void ProcessInput(float deltaTime, InputInfo& inputInfo) = 0;

    /// TWO_SIDE moves and turns; ONLY_ROT and NONE also forget the joystick.
    void ChangeControlMode(ControlMode mode);
    ControlMode CtrlMode() const { return ctrlMode; }
    void SetCtrlMode(ControlMode mode) { ctrlMode = mode; }
    Vec2 CameraRotation() const { return cameraRotation; }
    void SetCameraRotation(Vec2 turn) { cameraRotation = turn; }
    Vec2 ThumbCenter() const { return thumbCenter; }
    float ThumbRadius() const { return thumbRadius; }
    bool EnableMoveInput() const { return enableMoveInput_; }
    void SetEnableMoveInput(bool enable) { enableMoveInput_ = enable; }
    bool EnableTurningAround() const { return enableTurningAround_; }
    void SetEnableTurningAround(bool enable) { enableTurningAround_ = enable; }
    /// The move wish before the gate asks to walk or run.
    bool IsMoving() const { return moveDirection.x != 0 || moveDirection.z != 0; }

    /// The ring's radius on a screen `screenWidth` pixels wide: 100 on the reference width of 1280.
    static float RadiusFor(int screenWidth) { return static_cast<float>(screenWidth * 100 / 1280); }

protected:
    void OnWake() override;
    void ForgetJoystick();

private:
    bool enableMoveInput_ = true;
    bool enableTurningAround_ = true;
};

}  // namespace mortwake
