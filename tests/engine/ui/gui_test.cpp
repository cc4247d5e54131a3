#include "engine/ui/gui.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/gui_system.h"
#include "engine/ui/painted_page_fixture.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

/// Runs a function in its OnGui hook.
class Panel : public Component {
public:
    std::function<void()> draw;

protected:
    void OnGui() override {
        if (draw) draw();
    }
};

class GuiTest : public PaintedPageTest {
protected:
    void SetUp() override {
        PaintedPageTest::SetUp();
        Input::Reset();
        world.Get<RenderSystem>().SetScreenSize(kScreen);
        SceneObject& eye = world.CreateObject("Camera");
        Camera& camera = eye.AddComponent<Camera>();
        camera.clearFlags = ClearMode::SolidColor;
        panel = &world.CreateObject("Debug").AddComponent<Panel>();
    }
    void TearDown() override {
        Input::Reset();
        PaintedPageTest::TearDown();
    }

    /// Pixels from the top left, as the panels place things, to the colour read back (0..255).
    glm::ivec3 TopLeftPixel(const Image& image, int x, int y) {
        const glm::u8vec4 c = image.At(x, y);
        return {c.r, c.g, c.b};
    }
    Image Frame() {
        Input::BeginFrame();
        Step();
        EXPECT_TRUE(world.Get<RenderSystem>().DrawFrame());
        return world.Get<RenderSystem>().ReadFrame();
    }
    void Touch(Input::TouchAction action, Vec2 topLeftPixels) {
        Input::BeginFrame();
        Input::InjectTouch(1, action, {topLeftPixels.x, kScreen.y - topLeftPixels.y});
        Step();
    }

    Panel* panel = nullptr;
};

TEST_F(GuiTest, RectanglesAreDrawnFromTheTopLeftMirroredAndTinted) {
    Image ramp;
    ramp.size = {2, 1};
    ramp.pixels = {255, 0, 0, 255, 0, 0, 255, 255};  // red on the left, blue on the right
    auto texture = Texture::FromImage(ramp, {.mipmaps = false, .smooth = false});
    panel->draw = [&] {
        Gui::Box({10, 10, 100, 50}, Color(0, 1, 0));
        Gui::DrawTexture({200, 10, 100, 50}, texture, Color::White(), true);
        Gui::DrawTexture({400, 10, 100, 50}, texture, Color(1, 1, 1, 0.5f));
    };
    Frame();  // the hooks draw; the panels show from the next frame
    const Image image = Frame();
    EXPECT_EQ(TopLeftPixel(image, 20, 20), glm::ivec3(0, 255, 0));
    EXPECT_EQ(TopLeftPixel(image, 20, 70), glm::ivec3(0, 0, 0)) << "y grows downwards";
    EXPECT_EQ(TopLeftPixel(image, 210, 30).b, 255) << "mirrored: blue on the left";
    EXPECT_EQ(TopLeftPixel(image, 290, 30).r, 255);
    EXPECT_NEAR(TopLeftPixel(image, 410, 30).r, 128, 3) << "half tinted away";
}

TEST_F(GuiTest, WhatIsDrawnUnderThePagesLiesBelowAPanelAndShowsBesideIt) {
    // A page's opaque red panel in the middle of the top left quarter of the screen.
    SceneObject& cover = Add(page, "Cover", {200, 200}, {0.5f, 0.5f}, {-440, 160});
    cover.AddComponent<UiImage>().color = Color(1, 0, 0);
    panel->draw = [&] {
        Gui::BeginUnderPages();
        Gui::Box({100, 0, 300, 400}, Color(0, 0, 1));  // under the panel and past it
        Gui::EndUnderPages();
        Gui::Box({150, 150, 20, 20}, Color(0, 1, 0));  // over it
    };
    Frame();
    const Image image = Frame();
    EXPECT_EQ(TopLeftPixel(image, 200, 200), glm::ivec3(255, 0, 0)) << "the page covers what lies under it";
    EXPECT_EQ(TopLeftPixel(image, 200, 350), glm::ivec3(0, 0, 255)) << "and leaves it seen beside it";
    EXPECT_EQ(TopLeftPixel(image, 160, 160), glm::ivec3(0, 255, 0)) << "the rest still draws over the page";
    // The layer lasts one frame's hooks: a hook that forgets to end it leaves the next frame over the pages.
    panel->draw = [&] {
        Gui::Box({150, 150, 20, 20}, Color(0, 1, 0));
        Gui::BeginUnderPages();
    };
    Frame();
    EXPECT_EQ(TopLeftPixel(Frame(), 160, 160), glm::ivec3(0, 255, 0));
}

TEST_F(GuiTest, ButtonsTextFieldsAndScrollViewsReact) {
    int clicks = 0;
    std::string name = "mo";
    Vec2 scroll{0, 0};
    panel->draw = [&] {
        if (Gui::Button({10, 10, 120, 40}, "Spawn")) ++clicks;
        name = Gui::TextField({10, 60, 200, 30}, name);
        scroll = Gui::BeginScrollView({300, 10, 200, 100}, scroll, {200, 400});
        Gui::Label({0, 0, 200, 20}, "row");
        Gui::EndScrollView();
    };
    Frame();
    Touch(Input::TouchAction::Down, {50, 30});
    Touch(Input::TouchAction::Up, {50, 30});
    EXPECT_EQ(clicks, 1);
    Touch(Input::TouchAction::Down, {50, 30});
    Touch(Input::TouchAction::Up, {500, 300});  // lifted elsewhere
    EXPECT_EQ(clicks, 1);

    Touch(Input::TouchAction::Down, {50, 70});
    Touch(Input::TouchAction::Up, {50, 70});
    Input::BeginFrame();
    Input::InjectKey(Key::X, true);
    Step();
    EXPECT_EQ(name, "mox");

    Touch(Input::TouchAction::Down, {400, 100});
    Touch(Input::TouchAction::Move, {400, 40});  // the finger pulls the content up by 60
    EXPECT_FLOAT_EQ(scroll.y, 60);
    Touch(Input::TouchAction::Move, {400, -1000});
    EXPECT_FLOAT_EQ(scroll.y, 300) << "no further than the end";
    Touch(Input::TouchAction::Up, {400, -1000});
    EXPECT_FALSE(world.Get<GuiSystem>().Shown().batches.empty());
}

}  // namespace
}  // namespace mortwake::testing
