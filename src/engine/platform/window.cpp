#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace mortwake {
namespace {

Window* current = nullptr;

constexpr int kEsMajor = 3;
constexpr int kEsMinor = 0;

bool Fail(std::string* error, std::string text) {
    log::Error("{}", text);
    if (error) *error = std::move(text);
    return false;
}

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

/// False when SDL fell back on a driver with no screen that nobody asked for.
bool ChoseDisplay() {
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Native() {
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
    // The choice of driver is read when the video subsystem starts; without `offscreen` the environment decides.
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail(error, fmt::format("no display to open a window on ({})", SDL_GetError()));
        return nullptr;
    }
    auto native = std::make_unique<Native>();
    if (!options.offscreen && !ChoseDisplay()) {
        Fail(error, "no display to open a window on (set DISPLAY, or run with an offscreen window)");
        return nullptr;
    }

    SetContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    Vec2i size = options.fullScreen && !options.offscreen ? Vec2i{1, 1} : options.size;
    native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!native->window) {
        Fail(error, fmt::format("cannot open a window: {}", SDL_GetError()));
        return nullptr;
    }
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) {
        Fail(error, fmt::format("no OpenGL ES {}.{} context: {}", kEsMajor, kEsMinor, SDL_GetError()));
        return nullptr;
    }
    // The frame loop keeps its own pace; waiting for the display's refresh as well would make it stutter.
    SDL_GL_SetSwapInterval(0);

    std::unique_ptr<Window> window(new Window(std::move(native), options.offscreen));
    log::Info("window {}x{} on the {} driver", window->size_.x, window->size_.y, SDL_GetCurrentVideoDriver());
    return window;
}

Window* Window::Current() {
    return current;
}

Window::Window(std::unique_ptr<Native> native, bool offscreen) : native_(std::move(native)), offscreen_(offscreen) {
    current = this;
    UpdateSize();
}

Window::~Window() {
    if (current == this) current = nullptr;
}

void Window::UpdateSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(native_->window, &width, &height);
    size_ = {width, height};
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(native_->window);
}

void* Window::ProcAddress(const char* name) const {
    return SDL_GL_GetProcAddress(name);
}

void Window::PumpEvents(Input* input) {
    (void)input;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Vec2i before = size_;
                    UpdateSize();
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
