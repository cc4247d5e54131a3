#pragma once
// Touches, mouse and keys as the game reads them, frame by frame.

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace mortwake {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as it stands this frame.
struct Touch {
    /// Stays the same from Began to Ended. The left mouse button is touch 0; fingers are numbered from 1, each
    /// taking the lowest number that no finger on the screen holds.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};  ///< Pixels from the bottom left.
    Vec2 delta{0, 0};     ///< Pixels moved since the last frame, y up.
};

enum class MouseButton { Left, Right, Middle };

/// A key by its place on the keyboard, named in data files as written here ("A", "Alpha1", "Escape").
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, BackQuote,
    Count
};
// clang-format on

/// The input of the current frame. Events (from the window, or injected by tests and the playtest) arrive between
/// two calls of BeginFrame; what they change is seen until the next BeginFrame. A press and a release within
/// one frame both show: a key is then down and up in that frame, a touch begins in it and ends in the next.
class Input {
public:
    /// Turns last frame's edges into held states, ends finished touches and clears the per-frame deltas.
    static void BeginFrame();
    /// Forgets everything, as if no key, button or finger had ever been pressed.
    static void Reset();

    static int TouchCount();
    /// The touches in the order they began; `index` must be below TouchCount().
    static const Touch& GetTouch(int index);
    static std::span<const Touch> Touches();
    static std::optional<Touch> FindTouch(int id);

    static bool KeyDown(Key key);  ///< Pressed this frame.
    static bool KeyHeld(Key key);  ///< Pressed now, whenever it went down.
    static bool KeyUp(Key key);    ///< Released this frame.

    static bool MouseButtonDown(MouseButton button);
    static bool MouseButtonHeld(MouseButton button);
    static bool MouseButtonUp(MouseButton button);
    /// Pixels from the bottom left.
    static Vec2 MousePosition();
    /// "Mouse X" and "Mouse Y": pixels moved this frame (y up); "Mouse ScrollWheel": wheel steps this frame,
    /// positive away from the player. An unknown name is logged and reads 0.
    static float Axis(std::string_view name);

    /// The name of a key as data files write it, and back; an unknown name gives Key::None.
    static std::string_view KeyName(Key key);
    static Key ParseKey(std::string_view name);

    enum class TouchAction { Down, Move, Up, Cancel };
    /// A finger event at `position` (pixels from the bottom left).
    static void InjectTouch(int id, TouchAction action, Vec2 position);
    static void InjectKey(Key key, bool down);
    /// A button event at `position`; the left button also drives touch 0.
    static void InjectMouseButton(MouseButton button, bool down, Vec2 position);
    static void InjectMouseMove(Vec2 position);
    /// A movement of a mouse that has no place, such as one the window holds captured: only the axes see it.
    static void InjectMouseMotion(Vec2 delta);
    static void InjectScroll(float steps);

    /// Whether the left mouse button is touch 0 (it is, unless told otherwise). Switching it off lifts touch 0 as
    /// cancelled; the button and the axes go on reporting.
    static void SetMouseDrivesTouch(bool drives);
};

}  // namespace mortwake
