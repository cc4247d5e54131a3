/*
 * Checks two answers of the UiSystem against the state they depend on: the screen size, which
 * follows the application until one is set by hand, and the active canvases, which must equal a
 * fresh world search in content and order. Both tests change things after the systems exist, so an
 * answer fixed at creation would fail.
 */
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace mortwake {
namespace {

TEST(UiSystemTest, WithoutAWindowRenderAndUiTakeTheApplicationsScreen) {
    const Vec2i before = Application::ScreenSize();
    World world;
    RenderSystem& render = world.Get<RenderSystem>();
    UiSystem& ui = world.Get<UiSystem>();

    // The application's size outlives this test's World, so it is saved above and put back at the
    // end. EXPECT does not leave the test early, which lets that last line run after a failed
    // check.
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

TEST(UiSystemTest, TheCanvasesItKeepsAreThoseAWorldSearchFindsInTheSameOrder) {
    World world;
    UiSystem& ui = world.Get<UiSystem>();
    SceneObject& late = world.CreateObject("Late");
    SceneObject& early = world.CreateObject("Early");
    // Canvases are added to Late before Early and to a child before its parent, so a list kept in
    // order of adding would not match the search.
    late.AddComponent<Canvas>();
    SceneObject& inner = early.AddChild("Page");
    inner.AddComponent<Canvas>();
    early.AddComponent<Canvas>();
    SceneObject& hidden = early.AddChild("Hidden");
    hidden.AddComponent<Canvas>();
    SceneObject& gone = world.CreateObject("Gone");
    gone.AddComponent<Canvas>();
    // Moves after waking: the first root to the end, a page from one root to another and back before its sibling.
    late.SetAsLastSibling();
    SceneObject& moved = world.CreateObject("Moved");
    moved.AddComponent<Canvas>();
    moved.SetParent(&early);
    moved.SetSiblingIndex(0);
    hidden.SetActive(false);
    world.Destroy(gone);
    // Both lists must already agree before a step has run, with one canvas just hidden and another
    // just destroyed.
    EXPECT_EQ(ui.ActiveCanvases(), world.FindComponents<Canvas>());
    world.Step(0.02f);
    EXPECT_EQ(ui.ActiveCanvases(), world.FindComponents<Canvas>());
    EXPECT_EQ(ui.ActiveCanvases().size(), 4u) << "early, moved, its page and late";
    hidden.SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(ui.ActiveCanvases(), world.FindComponents<Canvas>());
    EXPECT_EQ(ui.ActiveCanvases().size(), 5u);
}

}  // namespace
}  // namespace mortwake
