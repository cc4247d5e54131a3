/*
 * Opens one SDL window with an OpenGL ES context and turns SDL's events into Input calls and
 * window signals. Open checks the options, starts the video subsystem, then makes the window and
 * context, handing them to a Native that undoes them on any early return. From then on PumpEvents
 * drives the rest: it translates keys, buttons and fingers, and converts positions to drawable
 * pixels with y pointing up. That conversion rests on size_, which UpdateSize refreshes at
 * construction and whenever SDL reports a new size.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"

namespace mortwake {
namespace {

// Set by the constructor and cleared by the destructor; Open refuses to run while it is set.
Window* current = nullptr;

constexpr int kEsMajor = 3;
constexpr int kEsMinor = 0;

// Logs first, because the move then leaves `text` without a dependable value. A null `error` is
// allowed, and the result is always false.
bool Fail(std::string* error, std::string text) {
    log::Error("{}", text);
    if (error) *error = std::move(text);
    return false;
}

// SDL reads these attributes when it creates the window and the context, so this has to run before
// both, and after the video subsystem has started. The bit sizes are minimums; the driver may give
// more.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kEsMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kEsMinor);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Works from scancodes, which name a key's position on the keyboard, not the letter the player's
// layout prints on it. The three ranges need Key to list its letters, Alpha1 to Alpha9 and F1 to
// F12 in unbroken runs, as SDL does: SDL_SCANCODE_D is 3 past A, so it becomes Key::A + 3.
// Reordering Key would silently remap the keyboard.
Key FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    // The keyboard's row runs 1..9, 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        // SDL numbers 0 after 9, so the range above cannot take it in.
        case SDL_SCANCODE_0: return Key::Alpha0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;  // a phone's back button
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
        case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return Key::Quote;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
        case SDL_SCANCODE_GRAVE: return Key::BackQuote;
        // PumpEvents drops a key that maps to None.
        default: return Key::None;
    }
}

// Extra buttons, such as those on a mouse's side, give nothing, and PumpEvents then sends no event
// for them.
std::optional<MouseButton> FromButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

/// False when SDL fell back on a driver with no screen that nobody asked for.
bool ChoseDisplay() {
    // Needs a running video subsystem: before that SDL returns null here, which a string_view
    // cannot be built from.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

}  // namespace

// Owns the SDL objects and one start of the video and events subsystems. It may therefore be
// created only after SDL_InitSubSystem has succeeded, since its destructor gives that start back.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Native() {
        // The order matters: the context goes before the window it draws to, and both before the
        // subsystem they live in. Either may be null when Open stopped halfway.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    if (current) {
        Fail(error, "a window is already open");
        return nullptr;
    }
    if (!options.fullScreen && (options.size.x <= 0 || options.size.y <= 0)) {
        Fail(error, fmt::format("bad window size {}x{}", options.size.x, options.size.y));
        return nullptr;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a display server SDL would try each driver in turn, and some of them print their own complaints.
    if (!options.offscreen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        Fail(error, "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)");
        return nullptr;
    }
#endif
    // The choice of driver is read when the video subsystem starts; without `offscreen` the environment decides.
    if (options.offscreen) {
        // Override priority makes the hint win even over an SDL_VIDEODRIVER set in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Hints outlast a window, so an earlier offscreen window would otherwise force its driver
        // on this one.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail(error, fmt::format("no display to open a window on ({})", SDL_GetError()));
        return nullptr;
    }
    // From here on, each early return destroys `native` and so shuts down what has been started.
    auto native = std::make_unique<Native>();
    if (!options.offscreen && !ChoseDisplay()) {
        Fail(error, "no display to open a window on (set DISPLAY, or run with an offscreen window)");
        return nullptr;
    }

    SetContextAttributes();
    // With high DPI allowed, the drawable area can have more pixels than the window has units,
    // which is why MousePixels has to scale.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    // Desktop full screen takes the display's own size, so 1x1 is merely a valid size to pass. An
    // offscreen window keeps options.size even when fullScreen is set.
    Vec2i size = options.fullScreen && !options.offscreen ? Vec2i{1, 1} : options.size;
    native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!native->window) {
        Fail(error, fmt::format("cannot open a window: {}", SDL_GetError()));
        return nullptr;
    }
    // SDL also makes the new context current on this thread.
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) {
        Fail(error, fmt::format("no OpenGL ES {}.{} context: {}", kEsMajor, kEsMinor, SDL_GetError()));
        return nullptr;
    }
    // The frame loop keeps its own pace; waiting for the display's refresh as well would make it stutter.
    SDL_GL_SetSwapInterval(0);

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Window> window(new Window(std::move(native), options.offscreen));
    log::Info("window {}x{} on the {} driver", window->size_.x, window->size_.y, SDL_GetCurrentVideoDriver());
    return window;
}

Window* Window::Current() {
    return current;
}

// `native` must already hold a window, because UpdateSize asks SDL for its drawable size at once.
Window::Window(std::unique_ptr<Native> native, bool offscreen) : native_(std::move(native)), offscreen_(offscreen) {
    current = this;
    UpdateSize();
}

Window::~Window() {
    // native_ is destroyed after this body, so Current() already gives nullptr while the context
    // and window are being torn down.
    if (current == this) current = nullptr;
}

void Window::UpdateSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(native_->window, &width, &height);
    size_ = {width, height};
    // Keeps the application's screen size in step with size_; on a resize this happens before
    // `resized` fires, so its listeners find both up to date.
    Application::SetScreenSize(size_);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(native_->window);
}

void* Window::ProcAddress(const char* name) const {
    return SDL_GL_GetProcAddress(name);
}

// Converts SDL's window units, with y down from the top, to drawable pixels with y up from the
// bottom. For a 1280x720 window with a 2560x1440 drawable the scale is 2, so (10, 20) becomes (20,
// 1440 - 1 - 40) = (20, 1399). A window size of zero falls back to a scale of 1 rather than
// dividing by it.
Vec2 Window::MousePixels(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(native_->window, &width, &height);
    Vec2 scale{width > 0 ? float(size_.x) / width : 1.0f, height > 0 ? float(size_.y) / height : 1.0f};
    return {x * scale.x, size_.y - 1 - y * scale.y};
}

// Gives a finger the same small id from its first event to its release. A new finger takes the
// lowest free id: with 1 and 2 down, lifting 1 frees it, and the next finger becomes 1 while the
// other stays 2.
int Window::FingerId(long long device, long long finger, bool release) {
    auto key = std::make_pair(device, finger);
    auto found = fingers_.find(key);
    if (found != fingers_.end()) {
        int id = found->second;
        if (release) fingers_.erase(found);
        return id;
    }
    std::set<int> taken;
    for (const auto& [_, used] : fingers_) taken.insert(used);
    int id = 1;  // 0 is the mouse's
    while (taken.contains(id)) ++id;
    // A release for a finger never seen still gets an id, but is not stored, or that id would stay
    // taken.
    if (!release) fingers_[key] = id;
    return id;
}

void Window::SetMouseCaptured(bool captured) {
    if (offscreen_ || captured == mouseCaptured_) return;
    if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0) {
        log::Warning("cannot hold the mouse: {}", SDL_GetError());
        return;
    }
    // Recorded only after SDL agrees, so a failed call can be tried again and PumpEvents keeps
    // reading positions.
    mouseCaptured_ = captured;
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped, so a held key reaches Input as one press.
                if (!event.key.repeat) {
                    Key key = FromScancode(event.key.keysym.scancode);
                    if (key != Key::None) Input::InjectKey(key, event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_MOUSEMOTION:
                // A finger also moves SDL's mouse; the finger itself arrives as a touch.
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                if (mouseCaptured_) {
                    // Subtracting the converted origin cancels the offset and leaves scale and
                    // flip. At a scale of 2, a movement of (3, 5) becomes (6, -10).
                    Vec2 moved = MousePixels(event.motion.xrel, event.motion.yrel) - MousePixels(0, 0);
                    Input::InjectMouseMotion(moved);
                } else {
                    Input::InjectMouseMove(MousePixels(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID) {
                    if (auto button = FromButton(event.button.button)) {
                        Input::InjectMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN,
                                                 MousePixels(event.button.x, event.button.y));
                    }
                }
                break;
            case SDL_MOUSEWHEEL:
                if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                    // May be a fraction on smooth wheels and touchpads. A flipped direction means
                    // the system has reversed the sign, so it is turned back.
                    float steps = event.wheel.preciseY;
                    Input::InjectScroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                bool up = event.type == SDL_FINGERUP;
                int id = FingerId(event.tfinger.touchId, event.tfinger.fingerId, up);
                // SDL gives touches as fractions of the window with y down: y = 0.25 on a height
                // of 720 lands at 540.
                Vec2 position{event.tfinger.x * size_.x, (1 - event.tfinger.y) * size_.y};
                auto action = event.type == SDL_FINGERDOWN ? Input::TouchAction::Down
                              : up                         ? Input::TouchAction::Up
                                                           : Input::TouchAction::Move;
                Input::InjectTouch(id, action, position);
                break;
            }
            // Only noted here; the window stays open until its owner destroys it.
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Vec2i before = size_;
                    UpdateSize();
                    // Stays quiet when the drawable size comes out the same as before.
                    if (size_ != before) resized(size_);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_RENDER_DEVICE_RESET: surfaceLost(); break;
            case SDL_APP_DIDENTERFOREGROUND: surfaceRestored(); break;
            default: break;
        }
    }
}

}  // namespace mortwake
