#pragma once
// The bot's fingers on the battle screen.

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace mortwake {

class Driver;
class InputController;
class SceneObject;

/// Touches the battle screen as a player's thumbs would, queuing them on the driver for its next frame: a joystick
/// thumb, a turning finger and a finger on the fire button. The game reads the first two touches, so the thumb
/// and the turning finger land first and stay down while the bot plays; the fire finger comes after them.
class BotFingers {
public:
    static constexpr int kJoystick = 20;  ///< Finger numbers of their own, above those a script uses.
    static constexpr int kTurn = 21;
    static constexpr int kFire = 22;
    /// How far the turning finger may wander from where it landed before it lands again, pixels.
    static constexpr float kTurnRoam = 250;

    explicit BotFingers(Driver& driver) : driver_(driver) {}

    /// Lands the thumb and the turning finger, on free points of the screen's two halves.
    void Land();
    /// Lifts every finger.
    void Lift();
    /// Once a frame: a finger that landed while the game read no touches (a plot held the controls) is not the
    /// game's, and never becomes it by moving; then every finger lifts, to land again.
    void Keep(const InputController* input);
    bool Landed() const { return thumb_.down; }
    /// Pushes the joystick this far from its centre, in ring radii (x right, y forward); zero rests it.
    void Push(Vec2 radii);
    /// Drags the turning finger this many pixels this frame (one axis at a time passes every drag whole).
    void Turn(Vec2 pixels);
    /// Holds or releases the fire button found at `button`; false when it cannot be pressed.
    bool Fire(bool hold, SceneObject* button);
    bool Firing() const { return fire_.down; }

    /// A point of the half of the screen (left or right) where no widget takes a press, near its usual place.
    std::optional<Vec2> FreePoint(bool right) const;

private:
    struct Finger {
        int id;
        bool down = false;
        Vec2 at{0};
        Vec2 home{0};
    };

    void Press(Finger& finger, Vec2 at);
    void MoveTo(Finger& finger, Vec2 at);
    void Release(Finger& finger);

    Driver& driver_;
    Finger thumb_{kJoystick};
    Finger turn_{kTurn};
    Finger fire_{kFire};
    int turnLandsIn_ = 0;   ///< Frames until the turning finger lands again; 0 while it is down.
    int landedFrames_ = 0;  ///< Frames since the fingers landed, counted by Keep.
    int restFrames_ = 0;    ///< Frames until lifted fingers may land again.
};

}  // namespace mortwake
