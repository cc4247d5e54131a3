#pragma once

#include "battle/input_controller.h"
#include "engine/platform/input.h"

namespace mortwake {

/// A touch as the turning finger last left it.
struct TouchInfo {
    Vec2 position{0};  ///< Pixels from the bottom left.
    TouchPhase phase = TouchPhase::Began;
};

/// The third-person controls: a floating joystick where a thumb lands on the left half, and a turning drag
/// anywhere else (on the whole screen in the turning-only mode).
class TPSInputController : public InputController {
public:
    /// Touches beyond these are left alone.
    static constexpr int kTouchesRead = 2;

    TouchInfo lastMoveTouch;

    void ProcessInput(float deltaTime, InputInfo& inputInfo) override;

private:
    enum class Pass { Done, Abandoned };

    /// Forgets a finger that has lifted unseen (a pause, a held control) or whose number a new finger took.
    void ForgetLostFingers();
    void ForgetTurningFinger();
    Pass ReadTouch(const Touch& touch);
    void OnBegan(Vec2 p, int finger);
    void OnMoved(Vec2 p, int finger);
    void Turn(Vec2 p);
    bool InRing(Vec2 p, int finger) const;
    void Deflect(Vec2 p);
    void Stop(InputInfo& inputInfo);
    /// Whether the battle's fire button is held.
    static bool FireHeld();
};

}  // namespace mortwake
