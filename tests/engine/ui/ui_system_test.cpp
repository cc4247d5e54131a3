#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

TEST(UiSystemTest, WithoutAWindowRenderAndUiTakeTheApplicationsScreen) {
    const Vec2i before = Application::ScreenSize();
    World world;
    RenderSystem& render = world.Get<RenderSystem>();
    UiSystem& ui = world.Get<UiSystem>();

    Application::SetScreenSize({0, 0});
    EXPECT_EQ(render.ScreenSize(), RenderSystem::kDefaultScreenSize) << "no size anywhere";
    EXPECT_EQ(ui.ScreenSize(), RenderSystem::kDefaultScreenSize);

    Application::SetScreenSize({2340, 1080});
    EXPECT_EQ(render.ScreenSize(), Vec2i(2340, 1080));
    EXPECT_EQ(ui.ScreenSize(), Vec2i(2340, 1080));

    render.SetScreenSize({320, 200});
    ui.SetScreenSize(Vec2i{640, 400});
    EXPECT_EQ(render.ScreenSize(), Vec2i(320, 200)) << "a size set by hand wins";
    EXPECT_EQ(ui.ScreenSize(), Vec2i(640, 400));
    Application::SetScreenSize(before);
}

}  // namespace
}  // namespace mortwake
