/*
 * Opens real windows through SDL, mostly offscreen, and checks the GL context, the events passed
 * on and the reasons given when opening fails. One window can be open at a time, so each test lets
 * its own go before the next begins. The display test also changes environment variables for the
 * whole process.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/application.h"

namespace mortwake {
namespace {

TEST(Window, OffscreenGivesAnEs3ContextOfTheAskedSize) {
    std::string error;
    auto window = Window::Open({.title = "test", .size = {320, 200}, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(Window::Current(), window.get());
    EXPECT_EQ(window->Size(), Vec2i(320, 200));

    std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // rfind with position 0 looks only at the start, so this tests for a prefix.
    EXPECT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;

    // What is drawn can be read back, which the render tests rely on.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    // Reads back one pixel of the red just cleared, so red is 255 and green 0.
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    window->SwapBuffers();
    window->PumpEvents();
    EXPECT_FALSE(window->CloseRequested());
    EXPECT_NE(window->ProcAddress("glDrawArrays"), nullptr);

    std::string second;
    EXPECT_FALSE(Window::Open({.offscreen = true}, &second));
    EXPECT_NE(second.find("already open"), std::string::npos);

    window.reset();
    EXPECT_EQ(Window::Current(), nullptr);
    // The window can be opened again once the first has closed.
    EXPECT_TRUE(Window::Open({.size = {64, 64}, .offscreen = true}));
}

TEST(Window, WithoutADisplayOpenFailsWithAReason) {
    // Either variable could lead SDL to another way of showing a window and hide the missing X
    // display.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // No display named at all; then one named that nobody serves, where the system would fall back on drawing
    // into memory unasked.
    for (const char* display : {static_cast<const char*>(nullptr), ":4711"}) {
        display ? setenv("DISPLAY", display, 1) : unsetenv("DISPLAY");
        std::string error;
        auto window = Window::Open({.size = {320, 200}}, &error);
        EXPECT_FALSE(window) << (display ? display : "none");
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
    }
}

TEST(Window, TellsOfResizesAndLostSurfaces) {
    auto window = Window::Open({.size = {320, 200}, .offscreen = true});
    ASSERT_TRUE(window);
    Vec2i told{0, 0};
    int lost = 0, restored = 0;
    window->resized.Add(Action<Vec2i>::Static([&](Vec2i size) { told = size; }));
    window->surfaceLost.Add(Action<>::Static([&] { ++lost; }));
    window->surfaceRestored.Add(Action<>::Static([&] { ++restored; }));

    // Resizes behind the window's back, as the system would. The new size is expected once
    // PumpEvents has handled the event.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 300);
    // These three events together must give two losses and one return, all told during the single
    // PumpEvents call.
    for (Uint32 type : {SDL_RENDER_DEVICE_RESET, SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }
    window->PumpEvents();
    EXPECT_EQ(told, Vec2i(400, 300));
    EXPECT_EQ(window->Size(), Vec2i(400, 300));
    // The application's screen size has to follow the window's.
    EXPECT_EQ(Application::ScreenSize(), Vec2i(400, 300));
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(restored, 1);
}

TEST(Window, RejectsABadSize) {
    std::string error;
    // One side of zero is enough for a refusal, and the message names the size as "0x200".
    EXPECT_FALSE(Window::Open({.size = {0, 200}, .offscreen = true}, &error));
    EXPECT_NE(error.find("0x200"), std::string::npos) << error;
}

}  // namespace
}  // namespace mortwake
