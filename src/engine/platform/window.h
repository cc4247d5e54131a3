#pragma once
// The game's window and its OpenGL ES 3 drawing context.

#include <map>
#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/core/math.h"

namespace mortwake {

/// How to open the window.
struct WindowOptions {
    std::string title = "Mortwake";
    Vec2i size{1280, 720};  ///< Pixels; ignored when fullScreen is set.
    bool fullScreen = false;
    /// Draws into memory with no display or X server, for tests and the playtest.
    bool offscreen = false;
};

/// The one window of the process, with a current OpenGL ES 3 context; it also gathers the system's events.
class Window {
public:
    /// Opens the window and makes its context current. Returns nullptr and says why in `error` (and the log)
    /// when there is no display, or no OpenGL ES 3 context to be had. Only one window may be open at a time.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    /// The open window, or nullptr.
    static Window* Current();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable area in pixels, which may exceed the window's size on a dense screen.
    Vec2i Size() const { return size_; }
    bool Offscreen() const { return offscreen_; }
    /// Shows the frame drawn into the back buffer.
    void SwapBuffers();
    /// Handles every waiting system event, passing touches, mouse and keys on to Input. Call it after
    /// Input::BeginFrame.
    void PumpEvents();
    /// Holds the mouse: its pointer is hidden and kept in the window, and its movements reach Input as motion
    /// without a place (Input::InjectMouseMotion). Ignored offscreen.
    void SetMouseCaptured(bool captured);
    bool MouseCaptured() const { return mouseCaptured_; }
    /// True once the player asked to close the window (or the system asked the game to quit).
    bool CloseRequested() const { return closeRequested_; }
    /// The address of an OpenGL ES function, or nullptr.
    void* ProcAddress(const char* name) const;

    /// Fires with the new drawable size in pixels.
    Event<Vec2i> resized;
    /// Fires when the system takes the drawing surface away (sent to the background, device reset): GPU
    /// objects may be gone and must be made again on `surfaceRestored`.
    Event<> surfaceLost;
    Event<> surfaceRestored;

private:
    struct Native;
    explicit Window(std::unique_ptr<Native> native, bool offscreen);
    void UpdateSize();
    Vec2 MousePixels(int x, int y) const;
    int FingerId(long long device, long long finger, bool release);

    std::unique_ptr<Native> native_;
    Vec2i size_{0, 0};
    bool offscreen_ = false;
    bool closeRequested_ = false;
    bool mouseCaptured_ = false;
    /// The system's finger numbers, by (device, finger), beside the small ids that Input hands out.
    std::map<std::pair<long long, long long>, int> fingers_;
};

}  // namespace mortwake
