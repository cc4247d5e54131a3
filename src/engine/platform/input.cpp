/*
 * Keeps one shared State of touches, keys, mouse buttons and pointer, which the Inject methods
 * change and the query methods read. An injected event acts on it at once; BeginFrame opens the
 * next frame by dropping finished touches, clearing edges and deltas, and letting in presses that
 * had to wait. While the mouse drives touch, left button and move events are also passed on as
 * events of touch 0. Callers read touches from a flat copy, `view`, which is rebuilt when the
 * touches change, so a span or reference into it holds only until then.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/log.h"

namespace mortwake {

// Data files name keys, buttons and phases as written here.
// clang-format off
DESCRIBE_ENUM(Key, None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, BackQuote);
// clang-format on
DESCRIBE_ENUM(MouseButton, Left, Right, Middle);
DESCRIBE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

namespace {

constexpr int kMouseTouchId = 0;
// MouseButton values index the array directly: Left is 0, Right 1, Middle 2.
constexpr int kButtonCount = 3;

/// Held state and this frame's edges of one key or button.
struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;

    // A repeated press of a key already held makes no second `down` edge. The edges stay set until
    // BeginFrame clears them, even if the key changes again.
    void Press() {
        if (held) return;
        held = down = true;
    }
    void Release() {
        if (!held) return;
        held = false;
        up = true;
    }
};

struct TrackedTouch {
    Touch touch;
    /// Released in the frame it began: it shows as Began now and ends next frame, so no tap is lost.
    std::optional<TouchPhase> endNextFrame;
};

struct State {
    std::vector<TrackedTouch> touches;
    /// Pressed in a frame in which an earlier touch of the same number began and was released: that one shows as
    /// Began in this frame, so these begin in the next, beside its Ended.
    std::vector<TrackedTouch> waiting;
    std::vector<Touch> view;  // what Touches() hands out, rebuilt when the touches change
    std::array<Switch, static_cast<size_t>(Key::Count)> keys{};
    std::array<Switch, kButtonCount> buttons{};
    Vec2 mouse{0, 0};
    bool mouseSeen = false;  // the first position is a place, not a movement
    Vec2 mouseDelta{0, 0};
    float scroll = 0;
    bool mouseIsTouch = true;
};

State& Now() {
    static State state;
    return state;
}

void RebuildView() {
    State& state = Now();
    state.view.clear();
    for (const TrackedTouch& tracked : state.touches) state.view.push_back(tracked.touch);
}

// Finds the touch that an event with this number belongs to. Waiting touches come first, because
// the earlier press of the same number still sits in `touches` with its end pending. Ended and
// cancelled touches are passed over, so their number can go down again in the same frame as a new
// touch.
TrackedTouch* Find(int id) {
    for (TrackedTouch& tracked : Now().waiting) {
        if (tracked.touch.id == id) return &tracked;
    }
    for (TrackedTouch& tracked : Now().touches) {
        if (tracked.touch.id == id && tracked.touch.phase != TouchPhase::Ended &&
            tracked.touch.phase != TouchPhase::Canceled) {
            return &tracked;
        }
    }
    return nullptr;
}

// Key::None and Key::Count are refused and logged like any value outside the list, which keeps the
// index within `keys`.
bool ValidKey(Key key) {
    if (key > Key::None && key < Key::Count) return true;
    log::Warning("no such key: {}", static_cast<int>(key));
    return false;
}

Switch* Button(MouseButton button) {
    int index = static_cast<int>(button);
    if (index >= 0 && index < kButtonCount) return &Now().buttons[index];
    log::Warning("no such mouse button: {}", index);
    return nullptr;
}

}  // namespace

void Input::BeginFrame() {
    State& state = Now();
    // Erasing comes before the loop below: a touch that the loop turns to Ended must stay visible
    // for this frame and goes at the next call.
    std::erase_if(state.touches, [](const TrackedTouch& tracked) {
        return tracked.touch.phase == TouchPhase::Ended || tracked.touch.phase == TouchPhase::Canceled;
    });
    for (TrackedTouch& tracked : state.touches) {
        tracked.touch.delta = {0, 0};
        if (tracked.endNextFrame) {
            tracked.touch.phase = *tracked.endNextFrame;
            tracked.endNextFrame.reset();
        } else {
            tracked.touch.phase = TouchPhase::Stationary;
        }
    }
    // Added after the loop, which would otherwise turn them Stationary. For a tap and a second
    // press of one number in frame 1, frame 1 shows the first as Began, frame 2 shows it Ended
    // beside the second's Began, and frame 3 has only the second, Stationary if still down.
    for (TrackedTouch& tracked : state.waiting) state.touches.push_back(tracked);
    state.waiting.clear();
    for (Switch& key : state.keys) key.down = key.up = false;
    for (Switch& button : state.buttons) button.down = button.up = false;
    state.mouseDelta = {0, 0};
    state.scroll = 0;
    RebuildView();
}

void Input::Reset() {
    // This also makes the mouse drive touch 0 again and lets the next mouse position count as the
    // first.
    Now() = State{};
}

int Input::TouchCount() {
    return static_cast<int>(Now().view.size());
}

const Touch& Input::GetTouch(int index) {
    // at() throws std::out_of_range for a bad index; a negative one converts to a huge unsigned
    // value and throws as well.
    return Now().view.at(index);
}

std::span<const Touch> Input::Touches() {
    return Now().view;
}

// Hands out a copy, which outlives the next rebuild of the view, unlike what GetTouch and Touches
// return.
std::optional<Touch> Input::FindTouch(int id) {
    for (const Touch& touch : Now().view) {
        if (touch.id == id) return touch;
    }
    return std::nullopt;
}

bool Input::KeyDown(Key key) {
    return ValidKey(key) && Now().keys[static_cast<size_t>(key)].down;
}

bool Input::KeyHeld(Key key) {
    return ValidKey(key) && Now().keys[static_cast<size_t>(key)].held;
}

bool Input::KeyUp(Key key) {
    return ValidKey(key) && Now().keys[static_cast<size_t>(key)].up;
}

bool Input::MouseButtonDown(MouseButton button) {
    Switch* state = Button(button);
    return state && state->down;
}

bool Input::MouseButtonHeld(MouseButton button) {
    Switch* state = Button(button);
    return state && state->held;
}

bool Input::MouseButtonUp(MouseButton button) {
    Switch* state = Button(button);
    return state && state->up;
}

Vec2 Input::MousePosition() {
    return Now().mouse;
}

float Input::Axis(std::string_view name) {
    const State& state = Now();
    if (name == "Mouse X") return state.mouseDelta.x;
    if (name == "Mouse Y") return state.mouseDelta.y;
    if (name == "Mouse ScrollWheel") return state.scroll;
    log::Warning("no such input axis: \"{}\"", name);
    return 0;
}

std::string_view Input::KeyName(Key key) {
    const std::string* name = Types::EnumOf<Key>()->NameOf(static_cast<int64_t>(key));
    return name ? std::string_view(*name) : "None";
}

Key Input::ParseKey(std::string_view name) {
    auto value = Types::EnumOf<Key>()->ValueOf(name);
    // The name "None" and an unknown name give the same answer, so a caller cannot tell them
    // apart.
    return value ? static_cast<Key>(*value) : Key::None;
}

void Input::InjectTouch(int id, TouchAction action, Vec2 position) {
    State& state = Now();
    TrackedTouch* tracked = Find(id);
    switch (action) {
        case TouchAction::Down:
            if (tracked && tracked->endNextFrame) {
                state.waiting.push_back({Touch{id, TouchPhase::Began, position, {0, 0}}, std::nullopt});
                return;  // not in this frame's view
            }
            if (tracked) {
                log::Warning("touch {} went down twice; the first is taken as moved", id);
                // Taking it as a move keeps a single live entry for the number.
                InjectTouch(id, TouchAction::Move, position);
                return;
            }
            state.touches.push_back({Touch{id, TouchPhase::Began, position, {0, 0}}, std::nullopt});
            break;
        case TouchAction::Move:
            if (!tracked) return;  // a move without a finger down, such as the mouse hovering
            // Deltas add up over the events of a frame: moves from x = 10 to 14 and then to 20
            // give 4 + 6 = 10.
            tracked->touch.delta += position - tracked->touch.position;
            tracked->touch.position = position;
            // A touch in its first frame stays Began although it moves; only its delta shows the
            // movement.
            if (tracked->touch.phase == TouchPhase::Stationary) tracked->touch.phase = TouchPhase::Moved;
            break;
        case TouchAction::Up:
        case TouchAction::Cancel: {
            if (!tracked) return;
            TouchPhase end = action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            tracked->touch.delta += position - tracked->touch.position;
            tracked->touch.position = position;
            // Setting the end here would overwrite a Began that the game has not yet seen, so it
            // is put off. A touch from an earlier frame can show its end at once.
            if (tracked->touch.phase == TouchPhase::Began) {
                tracked->endNextFrame = end;
            } else {
                tracked->touch.phase = end;
            }
            break;
        }
    }
    RebuildView();
}

void Input::InjectKey(Key key, bool down) {
    if (!ValidKey(key)) return;
    Switch& state = Now().keys[static_cast<size_t>(key)];
    down ? state.Press() : state.Release();
}

void Input::InjectMouseButton(MouseButton button, bool down, Vec2 position) {
    Switch* state = Button(button);
    if (!state) return;
    // The move comes before the button changes. On a press the button is not yet held, so touch 0
    // gets no move ahead of its Down; on a release it is still held, so touch 0 reaches the final
    // position before its Up.
    InjectMouseMove(position);
    down ? state->Press() : state->Release();
    if (button == MouseButton::Left && Now().mouseIsTouch) {
        InjectTouch(kMouseTouchId, down ? TouchAction::Down : TouchAction::Up, position);
    }
}

void Input::InjectMouseMove(Vec2 position) {
    State& state = Now();
    if (state.mouseSeen) state.mouseDelta += position - state.mouse;
    state.mouse = position;
    state.mouseSeen = true;
    if (state.mouseIsTouch && state.buttons[static_cast<size_t>(MouseButton::Left)].held) {
        InjectTouch(kMouseTouchId, TouchAction::Move, position);
    }
}

void Input::InjectMouseMotion(Vec2 delta) {
    Now().mouseDelta += delta;
}

void Input::SetMouseDrivesTouch(bool drives) {
    State& state = Now();
    if (state.mouseIsTouch == drives) return;
    // The last mouse position is used, so the cancelled touch does not jump. Without a live touch
    // 0 this does nothing.
    if (!drives) InjectTouch(kMouseTouchId, TouchAction::Cancel, state.mouse);
    // Switching on while the button is already held starts no touch; touch 0 begins with the next
    // press.
    state.mouseIsTouch = drives;
}

void Input::InjectScroll(float steps) {
    Now().scroll += steps;
}

}  // namespace mortwake
