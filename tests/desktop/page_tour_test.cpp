// The page tour's checks, which every later page relies on to catch what a player would see wrong.
#include "driver/page_tour.h"

#include <gtest/gtest.h>

#include "app/ui_text.h"
#include "desktop/system_fonts.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace mortwake {
namespace {

// Builds a small page widget by widget, lays it out and returns what the tour reports about it.
// Each test adds its widgets first and then calls Errors once.
class PageTourCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SystemFonts::Use());
        // The application and the UI system each hold a screen size, and both are set to the same
        // one so that layout and bounds agree.
        Application::SetScreenSize({1280, 720});
        world.Get<UiSystem>().SetScreenSize(Vec2i(1280, 720));
        page = &world.CreateObject("Page");
        page->AddComponent<Canvas>();
        page->AddComponent<Placement>();
    }
    // Creates the widget under the page with a placement only; the caller adds the label, button
    // or image that gives the tour something to check.
    SceneObject& Widget(const char* name, Vec2 offset, Vec2 size) {
        SceneObject& object = world.CreateObject(name, page);
        auto& placement = object.AddComponent<Placement>();
        placement.offset = offset;
        placement.size = size;
        return object;
    }
    // A new tour is made on each call, so errors don't carry over from an earlier check.
    std::vector<std::string> Errors() {
        Input::BeginFrame();
        world.Step(0.02f);  // lays the page out
        PageTour tour;
        tour.Check("Test", *page);
        return tour.Errors();
    }
    World world;
    SceneObject* page = nullptr;
};

TEST_F(PageTourCheck, ACleanPageHasNoErrors) {
    SceneObject& title = Widget("Title", {0, 0}, {400, 60});
    title.AddComponent<Label>();
    title.AddComponent<UIText>().key = "Confirm";
    Widget("Ok", {0, -100}, {200, 60}).AddComponent<Button>();
    EXPECT_EQ(std::vector<std::string>{}, Errors());
}

// Each widget has one thing wrong, and the boxes are otherwise roomy and on screen, so an error
// points at one widget.
TEST_F(PageTourCheck, FindsWhatAPlayerWouldSeeWrong) {
    SceneObject& key = Widget("Key", {0, 0}, {400, 60});
    key.AddComponent<Label>();
    key.AddComponent<UIText>().key = "NO_SUCH_KEY";
    Widget("Long", {0, 100}, {40, 20}).AddComponent<Label>().text = "far too long a text for so small a box";
    // A runic letter, in a box wide enough that only the missing glyph can be reported.
    Widget("Glyph", {0, 200}, {400, 60}).AddComponent<Label>().text = "\u16A0";
    // The screen reaches 640 from its centre; a button 200 wide at offset 900 starts at 800,
    // wholly outside.
    Widget("Away", {900, 0}, {200, 60}).AddComponent<Button>();
    Widget("Picture", {0, -200}, {60, 60}).AddComponent<UiImage>().look.type = ImageType::Sliced;
    std::vector<std::string> errors = Errors();
    std::string all;
    // The messages are joined so that a failed search prints everything the tour found.
    for (const std::string& error : errors) all += error + "\n";
    for (const char* expected : {"untranslated key \"NO_SUCH_KEY\"", "overflows its box", "no glyph U+16A0",
                                 "Away: off the screen", "a sliced image without a sprite"})
        EXPECT_NE(std::string::npos, all.find(expected)) << expected << " in\n" << all;
    // The exact count also catches a widget that sets off a second, unwanted error.
    EXPECT_EQ(5u, errors.size()) << all;
}

}  // namespace
}  // namespace mortwake
