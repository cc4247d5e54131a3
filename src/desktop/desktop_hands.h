#pragma once
// The desktop's keys and mouse as the fingers a phone's player would put on the battle screen.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace mortwake {

class Json;
class SceneObject;
class Window;
class World;

/// Plays a battle with keys and mouse by touching the screen as a thumb would: a joystick thumb for the move keys,
/// a turning finger for the held mouse, and fingers on the HUD's own fire button, zoom slider and buttons. The game
/// sees only touches. While a battle is played with no other page on the screen the mouse is held; whenever
/// another page needs the pointer, or a free-pointer key is held, the mouse is a finger again as everywhere else.
class DesktopHands {
public:
    static constexpr const char* kConfigResource = "Desktop/Hands";
    /// The first of the numbers of its own fingers, above any a screen hands out.
    static constexpr int kFirstFinger = 100;
    /// Pixels of a deferred turn on the lesser axis that make it a step of its own.
    static constexpr float kTurnFlushPixels = 3;

    /// A key that presses one of the HUD's buttons while held.
    struct KeyButton {
        Key key = Key::None;
        std::string widget;
    };

    /// What the keys stand for; read from Desktop/Hands.keys.
    struct Config {
        Key forward = Key::W, back = Key::S, left = Key::A, right = Key::D;
        std::vector<Key> run{Key::LeftShift, Key::RightShift};
        std::vector<Key> freePointer{Key::LeftAlt, Key::RightAlt};
        std::string battlePage = "FightingPage";
        std::vector<std::string> pagesWithoutPointer{"BlackPanel"};  ///< Shown beside the battle, they take no touch.
        Vec2 joystick{0.16f, 0.3f};                                  ///< Shares of the screen from the bottom left.
        float walkReach = 0.8f;                                      ///< Ring radii.
        float runReach = 1.6f;
        float mouseScale = 1;  ///< Finger pixels per mouse pixel.
        float lockDegreesH = 40;
        float lockDegreesV = 25;
        std::string fire;
        std::string zoomSlider;
        float zoomPixelsPerStep = 24;
        float zoomReleaseSeconds = 0.3f;
        std::vector<KeyButton> buttons;
    };

    /// Reads a configuration; what does not parse keeps its default and is described in `errors`.
    static Config Parse(const Json& json, std::vector<std::string>& errors);
    /// The configuration of the resources, or the defaults (logged) when it is missing or broken.
    static Config Load();

    /// `window` may be null (no mouse is held then, but the fingers are the same).
    DesktopHands(Config config, Window* window);

    /// Turns this frame's keys and mouse into touches; call it after the window's events, before the world's step.
    void Frame(World& world, float realSeconds);
    /// Lifts every finger of its own and lets the mouse go.
    void Release();
    bool Captured() const { return captured_; }
    const Config& GetConfig() const { return config_; }

private:
    struct Finger {
        int id = 0;
        bool down = false;
        Vec2 at{0};
        int frames = 0;      ///< Frames it has been down.
        bool rests = false;  ///< Lifted to land again: not in the frame it lifted, so that it begins anew.
    };

    /// Whether a shown page other than the battle's needs the pointer; finds the battle page on the way.
    bool PointerNeeded(World& world, SceneObject*& battlePage) const;
    bool WantsCapture(World& world, SceneObject*& page) const;
    void SetCaptured(bool captured);
    void KeepFingersTaken();
    void Turn();
    /// Where the turning finger rests: off the screen to the right, where it crosses no widget.
    static Vec2 OffScreenRight();
    void Move(World& world);
    void Fire(SceneObject& page, World& world);
    void Zoom(SceneObject& page, World& world, float realSeconds);
    void Buttons(SceneObject& page, World& world);
    /// The page's widget named by `widget`: a name at any depth, a path with "/", or "Row#N", the Nth shown child.
    static SceneObject* Find(SceneObject& page, const std::string& widget);
    /// The point where a finger presses the page's widget, when it is shown and nothing covers it.
    static std::optional<Vec2> PointOf(SceneObject& page, World& world, const std::string& widget);
    /// The part of the deferred turn to send this frame, fed so that the game's axis locks drop none of it.
    Vec2 NextTurnStep();
    bool AnyHeld(const std::vector<Key>& keys) const;
    static void Press(Finger& finger, Vec2 at);
    static void Drag(Finger& finger, Vec2 to);
    static void Lift(Finger& finger);

    Config config_;
    Window* window_;
    bool captured_ = false;
    Finger turn_{kFirstFinger};
    Finger joystick_{kFirstFinger + 1};
    Finger fire_{kFirstFinger + 2};
    Finger zoom_{kFirstFinger + 3};
    std::vector<Finger> buttons_;
    Vec2 joystickCentre_{0};
    bool fireWaits_ = false;   ///< Lifted so that the joystick's thumb comes first; pressed again behind it.
    bool thumbWaits_ = false;  ///< The thumb lands once the lifted fire finger has gone.
    Vec2 turnCarry_{0};
    float zoomIdle_ = 0;
};

}  // namespace mortwake
