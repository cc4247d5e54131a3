/*
 * Checks what a page turns into when drawn: the batches, vertices and stencil steps, and how often
 * that work is redone. The fixture builds a small scene under the page, steps the world through
 * Draw, then reads the canvas's draw list and counters. Later blocks add tweens that drive UI
 * colours over many steps, and a bare world that gains its UI systems from the components put on a
 * page.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/fade_group.h"
#include "engine/ui/fonts.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

class CanvasTest : public PageTest {
protected:
    // The default font is shared by labels across tests, so it is set here and cleared in
    // TearDown. A font that fails to load is a fatal failure, and the test body is then skipped.
    void SetUp() override {
        auto font = Font::Load(kBodyFont);
        ASSERT_TRUE(font);
        Label::SetDefaultFont(font);
    }
    void TearDown() override { Label::SetDefaultFont(nullptr); }

    UiImage& AddImage(SceneObject& parent, std::string name, Vec2 size, Color color, Vec2 at = {0, 0}) {
        UiImage& image = Add(parent, std::move(name), size, {0.5f, 0.5f}, at).AddComponent<UiImage>();
        image.color = color;
        return image;
    }
    Label& AddLabel(SceneObject& parent, std::string name, std::string text) {
        Label& label = Add(parent, std::move(name), {300, 40}).AddComponent<Label>();
        label.text = std::move(text);
        return label;
    }

    // Steps the world first so that scene changes since the last call reach the list. The result
    // is a reference, so copy out what must be compared across two calls.
    const CanvasDrawList& Draw() {
        Step();
        return canvas->DrawList();
    }
};

TEST_F(CanvasTest, SiblingsDrawInOrderAndTextShareADrawWithPlainPanels) {
    AddImage(page, "Back", {400, 300}, Color::Hex(0x223344));
    AddLabel(page, "Title", "Hello");
    AddImage(page, "Front", {100, 100}, Color::Hex(0xffaa00));
    const CanvasDrawList& list = Draw();
    ASSERT_EQ(list.batches.size(), 1u) << "solid panels and text need no second draw";
    ASSERT_EQ(canvas->DrawOrder().size(), 3u);
    EXPECT_EQ(canvas->DrawOrder()[0]->Owner().Name(), "Back");
    EXPECT_EQ(canvas->DrawOrder()[2]->Owner().Name(), "Front");
    // The front image's vertices come last, so it covers the text.
    EXPECT_EQ(list.vertices.back().color, Color::Hex(0xffaa00));
    // The first vertex belongs to Back and the last to Front, so order inside the single batch is
    // what decides which covers which.
    EXPECT_EQ(list.vertices.front().color, Color::Hex(0x223344));
    EXPECT_FALSE(list.usesStencil);
}

TEST_F(CanvasTest, AnUnchangedPageIsNeitherLaidOutNorCollectedAgain) {
    AddImage(page, "Back", {400, 300}, Color::White());
    Label& label = AddLabel(page, "Title", "Quiet at dusk");
    Draw();
    // Read after the first Draw, which does the initial layout and collection. The later
    // expectations are offsets from these two numbers.
    const int collects = canvas->CollectCount(), builds = label.BuildCount();
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(canvas->CollectCount(), collects);
    EXPECT_EQ(label.BuildCount(), builds);

    label.text = "Night";
    Draw();
    EXPECT_EQ(label.BuildCount(), builds + 1);
    EXPECT_EQ(canvas->CollectCount(), collects + 1);

    label.Owner().SetLocalPosition({0, 50, 0});
    label.Owner().GetComponent<Placement>()->offset = {0, 50};
    Draw();
    EXPECT_EQ(label.BuildCount(), builds + 1) << "moving is not laying out";
    // Two collections since the baseline: one for the new text, one for the move.
    EXPECT_EQ(canvas->CollectCount(), collects + 2);

    // Growing a little (a pop-up scaling in) keeps the text; doubling sets it again at twice the pixels.
    label.Owner().SetLocalScale(Vec3(1.05f));
    Draw();
    EXPECT_EQ(label.BuildCount(), builds + 1);
    // Taken while the glyphs laid out before any scaling are still in use, so it is the height to
    // compare with after the rebuild.
    const float height = label.Layout().Glyphs().front().rect.height;
    label.Owner().SetLocalScale(Vec3(2));
    Draw();
    EXPECT_EQ(label.BuildCount(), builds + 2);
    EXPECT_FLOAT_EQ(label.PixelsPerUnit(), 2);
    EXPECT_NEAR(label.Layout().Glyphs().front().rect.height, height, 0.5f) << "the same size in units, sharper";
}

TEST_F(CanvasTest, FadeGroupsMultiplyAlphaDownTheTree) {
    SceneObject& panel = Add(page, "Panel", {400, 300});
    panel.AddComponent<FadeGroup>().alpha = 0.5f;
    SceneObject& inner = Add(panel, "Inner", {100, 100});
    inner.AddComponent<FadeGroup>().alpha = 0.5f;
    AddImage(inner, "Dot", {10, 10}, Color(1, 1, 1, 0.8f));
    // The dot's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(Draw().vertices.front().color.a, 0.2f);
    inner.GetComponent<FadeGroup>()->ignoreParentGroups = true;
    // With the panel's group ignored only the inner one counts: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Draw().vertices.front().color.a, 0.4f);
    panel.GetComponent<FadeGroup>()->alpha = 0;
    // The flag has to go back to false, or the inner group would skip the panel's zero and the dot
    // would still be drawn.
    inner.GetComponent<FadeGroup>()->ignoreParentGroups = false;
    EXPECT_TRUE(Draw().vertices.empty()) << "nothing left to see is not drawn";
}

TEST_F(CanvasTest, MasksBracketTheirSubtreeWithStencilDraws) {
    UiImage& window = AddImage(page, "Window", {200, 200}, Color::White());
    window.Owner().AddComponent<Mask>().showGraphic = false;
    AddImage(window.Owner(), "Inside", {400, 400}, Color::Hex(0xff0000));
    AddImage(page, "After", {10, 10}, Color::Hex(0x00ff00));
    const CanvasDrawList& list = Draw();
    // In order: the window's shape raises the stencil, Inside draws at depth 1, the shape lowers
    // it again, and After draws at depth 0. The first batch writes no colour because showGraphic
    // is false.
    ASSERT_EQ(list.batches.size(), 4u);
    EXPECT_EQ(list.batches[0].stencil, StencilWrite::Increment);
    EXPECT_FALSE(list.batches[0].writesColor);
    EXPECT_EQ(list.batches[1].stencilRef, 1);
    EXPECT_EQ(list.batches[2].stencil, StencilWrite::Decrement);
    EXPECT_EQ(list.batches[2].stencilRef, 1);
    EXPECT_EQ(list.batches[3].stencilRef, 0);
    EXPECT_TRUE(list.usesStencil);

    window.Owner().GetComponent<Mask>()->inverted = true;
    const CanvasDrawList& inverted = Draw();
    // The fifth batch is After, drawn once the stencil is back down.
    ASSERT_EQ(inverted.batches.size(), 5u);
    // Raise the whole page, lower the shape again, draw at the raised depth, lower the page back.
    EXPECT_EQ(inverted.batches[0].stencil, StencilWrite::Increment);
    EXPECT_EQ(inverted.batches[1].stencil, StencilWrite::Decrement);
    EXPECT_EQ(inverted.batches[1].stencilRef, 1);
    EXPECT_EQ(inverted.batches[2].stencilRef, 1);
    EXPECT_EQ(inverted.batches[3].stencil, StencilWrite::Decrement);
}

TEST_F(CanvasTest, AnInnerCanvasThatOverridesSortingIsAPageOfItsOwn) {
    AddImage(page, "Back", {100, 100}, Color::White());
    SceneObject& popup = Add(page, "Popup", {300, 200});
    Canvas& inner = popup.AddComponent<Canvas>();
    AddImage(popup, "Frame", {300, 200}, Color::Black());
    // Four vertices for each of the two images, both in the outer canvas's list while the inner
    // one does not override sorting.
    EXPECT_EQ(Draw().vertices.size(), 8u) << "part of the page";
    inner.overrideSorting = true;
    inner.sortOrder = 5;
    EXPECT_EQ(Draw().vertices.size(), 4u);
    EXPECT_EQ(inner.DrawList().vertices.size(), 4u);
    const auto pages = ui().PageCanvases();
    ASSERT_EQ(pages.size(), 2u);
    // The popup's sort order of 5 puts it after the outer page.
    EXPECT_EQ(pages[1], &inner);
    EXPECT_FLOAT_EQ(inner.Scale(), canvas->Scale());
}

}  // namespace
}  // namespace mortwake::testing

#include "engine/scene/tween.h"

namespace mortwake::testing {
namespace {

TEST_F(CanvasTest, TweensFadeGroupsAndTintImages) {
    SceneObject& panel = Add(page, "Panel", {100, 100});
    FadeGroup& group = panel.AddComponent<FadeGroup>();
    UiImage& image = panel.AddComponent<UiImage>();
    Tween::Fade(Ref<IColorTarget>(&group), 0, 0.5f);
    Tween::Tint(Ref<IColorTarget>(&image), Color(1, 0, 0), 0.5f);
    // Both tweens last 0.5, so 45 steps finish them only if a step advances time by at least 0.5 /
    // 45, about 0.011.
    for (int i = 0; i < 45; ++i) Step();
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(image.color, Color(1, 0, 0));
}

}  // namespace
}  // namespace mortwake::testing

#include "engine/ui/event_system.h"

namespace mortwake::testing {
namespace {

TEST(CanvasSystems, APageBringsTheSystemsThatLayItOutAndHearPointers) {
    // A world of its own, since the point is to see it without the systems first. No step is
    // taken: adding the components is enough.
    World fresh;
    EXPECT_FALSE(fresh.TryGet<UiSystem>());
    SceneObject& object = fresh.CreateObject("Page");
    object.AddComponent<Placement>();
    object.AddComponent<Canvas>();
    EXPECT_TRUE(fresh.TryGet<UiSystem>());
    EXPECT_TRUE(fresh.TryGet<EventSystem>());
}

}  // namespace
}  // namespace mortwake::testing
