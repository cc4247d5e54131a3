/*
 * Runs line and trail components inside a small world that is advanced by fixed steps. The line
 * test renders to an offscreen window and reads pixels back, while the trail test needs no window
 * because it only counts stored points. Components are set up first and take effect at the next
 * Step.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "render_fixture.h"

namespace mortwake {
namespace {

TEST(LineRenderer, DrawsAStripFacingTheCameraInWorldOrLocalSpace) {
    std::string error;
    // Declared before the world so that it is destroyed after it and outlives the components that
    // draw into it.
    auto window = Window::Open({.title = "line", .size = {64, 64}, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    World world;
    SceneObject& eye = world.CreateObject("Camera");
    eye.SetPosition({0, 0, -5});
    Camera& camera = eye.AddComponent<Camera>();
    camera.clearFlags = ClearMode::SolidColor;

    SceneObject& holder = world.CreateObject("Line");
    holder.SetPosition({0, 1, 0});
    LineRenderer& line = holder.AddComponent<LineRenderer>();
    line.positions = {{-3, 0, 0}, {3, 0, 0}};
    line.startWidth = line.endWidth = 0.3f;
    line.startColor = line.endColor = Color(0, 1, 0);
    world.Step(0.02f);
    RenderSystem& system = world.Get<RenderSystem>();
    ExpectColor(system.ReadFrame(), 32, 32, {0, 255, 0}, "world space ignores the object");
    EXPECT_NEAR(line.WorldBounds().center.y, 0, 1e-5f);

    line.useWorldSpace = false;
    world.Step(0.02f);
    Image moved = system.ReadFrame();
    ExpectColor(moved, 32, 32, {0, 0, 0});
    Vec3 up = camera.WorldToScreenPoint({0, 1, 0});
    // Screen y counts up from the bottom and image rows count down from the top, so in a 64 pixel
    // image row 63 - y is the same place.
    ExpectColor(moved, 32, 63 - static_cast<int>(up.y), {0, 255, 0}, "local space follows the object");
    world.DestroySceneObjects();
    world.Step(0.02f);
}

TEST(TrailRenderer, KeepsThePathOfTheLastSecondsOnly) {
    World world;
    SceneObject& bullet = world.CreateObject("Bullet");
    TrailRenderer& trail = bullet.AddComponent<TrailRenderer>();
    // At 0.02 s a step, a point lasts about five steps, so the four points laid below are all
    // still alive when counted.
    trail.time = 0.1f;
    trail.minVertexDistance = 0.5f;
    for (int frame = 0; frame < 4; ++frame) {
        bullet.SetPosition({0, 0, frame * 1.0f});
        world.Step(0.02f);
    }
    EXPECT_EQ(trail.PointCount(), 4);
    bullet.SetPosition({0, 0, 3.2f});  // Closer than the minimum to the last point.
    world.Step(0.02f);
    EXPECT_EQ(trail.PointCount(), 4);
    // Ten steps are 0.2 s, twice the trail's time, so the points from the flight have expired.
    for (int frame = 0; frame < 10; ++frame) world.Step(0.02f);
    EXPECT_EQ(trail.PointCount(), 1) << "only the point where it rests is young enough";
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace mortwake
