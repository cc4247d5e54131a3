/*
 * Paints small pages and compares single pixels of the frame with the colours that drawing order,
 * fills, masks, glyphs and cameras should leave there. A test builds its page with AddImage, gets
 * a picture from the fixture's Paint or, in the last two tests, from Step, DrawFrame and ReadFrame
 * in that order, and probes it through At and ExpectColor. Points are page units from the centre,
 * so each expected colour follows from the sizes and offsets given to AddImage.
 */
#include "engine/ui/ui_painter.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/painted_page_fixture.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

using UiPainterTest = PaintedPageTest;

// Compares on the 0 to 255 scale with EXPECT rather than ASSERT, so one wrong channel still lets
// the other two report.
void ExpectColor(glm::ivec3 expected, glm::ivec3 actual, std::string_view what = "", int tolerance = 8) {
    EXPECT_NEAR(expected.r, actual.r, tolerance) << what;
    EXPECT_NEAR(expected.g, actual.g, tolerance) << what;
    EXPECT_NEAR(expected.b, actual.b, tolerance) << what;
}

// Places the child's centre `at` units from the parent's centre, so offsets add up down the tree.
// Callers reach the new object through Owner() of the returned image to hang a Mask or children on
// it.
UiImage& AddImage(PageTest& test, SceneObject& parent, std::string name, Vec2 size, Vec2 at, Color color) {
    (void)test;
    SceneObject& object = parent.AddChild(std::move(name));
    object.AddComponent<Placement>().Pin({0.5f, 0.5f}, size, at);
    UiImage& image = object.AddComponent<UiImage>();
    image.color = color;
    return image;
}

TEST_F(UiPainterTest, LaterSiblingsCoverEarlierOnesAndPagesSortByOrder) {
    AddImage(*this, page, "Back", {200, 200}, {0, 0}, Color(1, 0, 0));
    AddImage(*this, page, "Front", {100, 100}, {50, 50}, Color(0, 0, 1));
    SceneObject& popup = page.AddChild("Popup");
    popup.AddComponent<Placement>().Pin({0.5f, 0.5f}, {40, 40});
    Canvas& over = popup.AddComponent<Canvas>();
    // These two fields set the nested page's place apart from the tree, where SetSiblingIndex
    // below puts it first.
    over.overrideSorting = true;
    over.sortOrder = 1;
    AddImage(*this, popup, "Top", {40, 40}, {0, 0}, Color(0, 1, 0));
    popup.SetSiblingIndex(0);  // first in the tree, but its page draws last
    const Image image = Paint();
    // Back spans -100 to 100, Front 0 to 100 and Top -20 to 20 on both axes, so (10, 10) lies in
    // all three and shows which is drawn last.
    ExpectColor({255, 0, 0}, At(image, {-50, -50}));
    ExpectColor({0, 0, 255}, At(image, {60, 60}));
    ExpectColor({0, 255, 0}, At(image, {10, 10}));
    ExpectColor({0, 0, 0}, At(image, {300, 0}));
}

TEST_F(UiPainterTest, FillsCutTheImage) {
    UiImage& bar = AddImage(*this, page, "Bar", {200, 40}, {0, 100}, Color(1, 1, 1));
    bar.look.type = ImageType::Filled;
    // The bar starts at -100 and a quarter of its 200 units ends at -50; the probes at -60 and -40
    // stand on either side of that edge.
    bar.SetFillAmount(0.25f);
    UiImage& dial = AddImage(*this, page, "Dial", {100, 100}, {0, -100}, Color(1, 1, 1));
    dial.look.type = ImageType::Filled;
    dial.look.fillMethod = FillMethod::Radial;
    dial.look.fillAmount = 0.5f;  // the right half, from the top clockwise
    const Image image = Paint();
    ExpectColor({255, 255, 255}, At(image, {-60, 100}));
    ExpectColor({0, 0, 0}, At(image, {-40, 100}));
    ExpectColor({255, 255, 255}, At(image, {30, -100}));
    ExpectColor({0, 0, 0}, At(image, {-30, -100}));
}

TEST_F(UiPainterTest, MasksClipAndTheInvertedMaskDarkensAllButItsShape) {
    UiImage& window = AddImage(*this, page, "Window", {100, 100}, {-300, 0}, Color(1, 1, 1));
    // The mask goes on the image's own object and cuts that object's children; with showGraphic
    // off the white square itself stays out of the picture.
    window.Owner().AddComponent<Mask>().showGraphic = false;
    AddImage(*this, window.Owner(), "Wide", {400, 50}, {0, 0}, Color(1, 0, 0));

    UiImage& hole = AddImage(*this, page, "Hole", {100, 100}, {300, 0}, Color(1, 1, 1));
    Mask& inverted = hole.Owner().AddComponent<Mask>();
    inverted.inverted = true;
    inverted.showGraphic = false;
    // Centred on the hole, the veil spans 0 to 600 across and -200 to 200 in height, so (150, 0)
    // is under it and (300, 250) is past it. Under it a quarter of the grey remains: 102 * 0.25 =
    // 25.5, checked as 26.
    UiImage& veil = AddImage(*this, hole.Owner(), "Veil", {600, 400}, {0, 0}, Color(0, 0, 0, 0.75f));
    (void)veil;
    const Image image = Paint(Color(0.4f, 0.4f, 0.4f));
    ExpectColor({255, 0, 0}, At(image, {-300, 0}));
    // The bar reaches from -500 to -100 but the window only from -350 to -250, so -180 would be
    // red without the mask.
    ExpectColor({102, 102, 102}, At(image, {-180, 0}), "the wide bar is cut at the window's edge");
    ExpectColor({102, 102, 102}, At(image, {300, 0}), "the hole stays clear");
    ExpectColor({26, 26, 26}, At(image, {150, 0}), "around it the veil darkens", 10);
    ExpectColor({102, 102, 102}, At(image, {300, 250}), "beyond the veil");
}

TEST_F(UiPainterTest, AMaskTakesItsPicturesShapeNotItsRectangle) {
    // A white disc on clear, 64 pixels across.
    Image disc = Image::Filled({64, 64}, Color(1, 1, 1, 0));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The half pixel measures from pixel centres. Only the fourth byte, the alpha, is
            // raised, so the colour is white everywhere and alpha alone carries the shape.
            if (glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(32)) < 30) disc.pixels[(y * 64 + x) * 4 + 3] = 255;
        }
    }
    auto round = std::make_shared<Sprite>();
    round->texture = Texture::FromImage(std::move(disc));
    round->cut.size = {64, 64};

    // An alpha of 0.004 is about 1 of 255: the image is next to invisible, yet its mask must work
    // in full, so the shape has to come from the picture's alpha and not from the tinted result.
    UiImage& hole = AddImage(*this, page, "Hole", {200, 200}, {-250, 0}, Color(1, 1, 1, 0.004f));
    hole.sprite = round;
    Mask& inverted = hole.Owner().AddComponent<Mask>();
    inverted.inverted = true;
    inverted.showGraphic = false;
    AddImage(*this, hole.Owner(), "Veil", {400, 400}, {0, 0}, Color(0, 0, 0, 0.75f));

    UiImage& window = AddImage(*this, page, "Window", {200, 200}, {250, 0}, Color(1, 1, 1, 0.004f));
    window.sprite = round;
    window.Owner().AddComponent<Mask>().showGraphic = false;
    AddImage(*this, window.Owner(), "Inside", {400, 400}, {0, 0}, Color(1, 0, 0));

    const Image image = Paint(Color(0.4f, 0.4f, 0.4f));
    ExpectColor({102, 102, 102}, At(image, {-250, 0}), "the round hole is clear");
    // At 200 units across, the disc's radius is 30 * 200 / 64 = 93.75. The probe is 85 off on each
    // axis, inside the square's half size of 100 but about 120 from the centre, so a mask by
    // rectangle would fail here.
    ExpectColor({26, 26, 26}, At(image, {-250 + 85, 85}), "the veil covers the hole's corners", 10);
    ExpectColor({255, 0, 0}, At(image, {250, 0}), "inside the round window");
    ExpectColor({102, 102, 102}, At(image, {250 + 85, -85}), "the window's corners clip");
}

TEST_F(UiPainterTest, AMaskInsideAnotherClipsByBothShapes) {
    UiImage& outer = AddImage(*this, page, "Outer", {200, 200}, {0, 0}, Color(1, 1, 1));
    outer.Owner().AddComponent<Mask>().showGraphic = false;
    // Half of the inner mask hangs out of the outer one, to the right.
    UiImage& inner = AddImage(*this, outer.Owner(), "Inner", {200, 200}, {100, 0}, Color(1, 1, 1));
    inner.Owner().AddComponent<Mask>().showGraphic = false;
    // Inner's centre is at 100, so Bar, set 100 back from it, is centred on 0 and spans -300 to
    // 300. Outer covers -100 to 100 and Inner 0 to 200, which leaves 0 to 100 in both.
    AddImage(*this, inner.Owner(), "Bar", {600, 40}, {-100, 0}, Color(1, 0, 0));
    // This square lies at y 180 to 220 while both masks end at 100, so a mask left in force would
    // swallow it.
    AddImage(*this, page, "After", {40, 40}, {0, 200}, Color(0, 0, 1));
    const Image image = Paint(Color(0.4f, 0.4f, 0.4f));
    ExpectColor({255, 0, 0}, At(image, {50, 0}), "inside both masks");
    ExpectColor({102, 102, 102}, At(image, {150, 0}), "inside the inner mask only");
    ExpectColor({102, 102, 102}, At(image, {-50, 0}), "inside the outer mask only");
    ExpectColor({0, 0, 255}, At(image, {0, 200}), "the masks are undone after them");
}

TEST_F(UiPainterTest, ChineseGlyphsOfBothScriptsLeaveInkAndAPageIsOneDraw) {
    for (int i = 0; i < 4; ++i)
        AddImage(*this, page, "Panel" + std::to_string(i), {60, 60}, {-300.0f + 70 * i, 200}, Color(0.2f, 0.3f, 0.4f));
    SceneObject& object = page.AddChild("Text");
    object.AddComponent<Placement>().Pin({0.5f, 0.5f}, {400, 100});
    Label& label = object.AddComponent<Label>();
    // The space falls near the middle of the centred text, which leaves one glyph on each side of
    // x = 0 for the two counters below.
    label.text = "门 門";
    label.style.size = 64;
    label.style.horizontal = HorizontalAlign::Center;
    label.style.vertical = VerticalAlign::Middle;
    const Image image = Paint();
    // Four images and a label have to share one draw, so a change that splits the batch between
    // images and glyphs shows up here.
    EXPECT_EQ(ui().DrawCount(), 1);
    int simplified = 0, traditional = 0;
    for (int y = -50; y < 50; ++y) {
        for (int x = -200; x < 200; ++x) {
            // The conditional picks the counter of the point's side and the bool adds 0 or 1 to
            // it. The panels start at y 170, outside the scanned rows.
            const bool ink = At(image, {float(x), float(y)}).r > 128;
            (x < 0 ? simplified : traditional) += ink;
        }
    }
    EXPECT_GT(simplified, 300);
    EXPECT_GT(traditional, simplified) << "門 has more strokes than 门";
}

}  // namespace
}  // namespace mortwake::testing

namespace mortwake::testing {
namespace {

TEST_F(UiPainterTest, CamerasDrawThePagesWithPageRootsAtThreeDepths) {
    world.Get<RenderSystem>().SetScreenSize(kScreen);
    SceneObject& eye = world.CreateObject("UiCamera");
    // The eye stands kDepthReach from the page's plane and sees twice as far, which puts depth 0
    // in the middle of its range.
    eye.SetPosition({0, 0, -UiPainter::kDepthReach});
    Camera& camera = eye.AddComponent<Camera>();
    camera.clearFlags = ClearMode::SolidColor;
    camera.farClip = 2 * UiPainter::kDepthReach;
    canvas->camera = Ref<Camera>(&camera);
    const float depths[] = {0, -1000, -2000};
    const Color colors[] = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        SceneObject& root = page.AddChild("Root" + std::to_string(i));
        root.AddComponent<Placement>().Stretch();
        root.SetLocalPosition({0, 0, depths[i]});
        // Squares of 100 at a spacing of 60 span -50 to 50, 10 to 110 and 70 to 170, so neighbours
        // overlap by 40 while -30 lies in the first alone and 160 in the last alone.
        AddImage(*this, root, "Square", {100, 100}, {60.0f * i, 0}, colors[i]);
    }
    // A second page with no camera of its own goes over everything.
    SceneObject& overlay = world.CreateObject("Overlay");
    overlay.AddComponent<Placement>();
    overlay.AddComponent<Canvas>();
    AddImage(*this, overlay, "Badge", {20, 20}, {-300, 0}, Color(1, 1, 1));
    Step();
    ASSERT_TRUE(world.Get<RenderSystem>().DrawFrame());
    const Image image = world.Get<RenderSystem>().ReadFrame();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 360);
    ExpectColor({255, 0, 0}, At(image, {-30, 0}));
    ExpectColor({0, 255, 0}, At(image, {50, 0}), "later in the tree covers, whatever the depth");
    ExpectColor({0, 0, 255}, At(image, {160, 0}));
    ExpectColor({255, 255, 255}, At(image, {-300, 0}));
}

}  // namespace
}  // namespace mortwake::testing

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace mortwake::testing {
namespace {

TEST_F(UiPainterTest, AModelInsideAPageDrawsInTheTreesOrder) {
    world.Get<RenderSystem>().SetScreenSize(kScreen);
    constexpr int kPageLayer = 5, kModelLayer = 6;  // the camera draws pages, not the model's own layer
    Camera& camera = world.CreateObject("Eye").AddComponent<Camera>();
    camera.clearFlags = ClearMode::SolidColor;
    // The mask 1 << 5 leaves out layer 6, so a box seen in the frame was drawn for its place in
    // the page and not for its own layer.
    camera.cullingMask = 1u << kPageLayer;
    page.SetLayer(kPageLayer);
    AddImage(*this, page, "Back", {300, 300}, {0, 0}, Color(1, 0, 0));
    SceneObject& model = page.AddChild("Model");
    model.SetLayer(kModelLayer);
    model.SetLocalScale(Vec3(200));  // a unit box, 200 units on the page
    MeshRenderer& renderer = model.AddComponent<MeshRenderer>();
    renderer.mesh = Mesh::Box(Vec3(1), Color(0, 1, 0));
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    renderer.SetSharedMaterial(material);
    AddImage(*this, page, "Front", {100, 100}, {80, 80}, Color(0, 0, 1));
    Step();
    ASSERT_TRUE(world.Get<RenderSystem>().DrawFrame());
    const Image image = world.Get<RenderSystem>().ReadFrame();
    // Back spans -150 to 150, the box -100 to 100 and Front 30 to 130 on both axes, so each probe
    // in turn has one more layer over it.
    ExpectColor({255, 0, 0}, At(image, {-130, -130}), "the back image");
    ExpectColor({0, 255, 0}, At(image, {-50, -50}), "the box, over the back image");
    ExpectColor({0, 0, 255}, At(image, {60, 60}), "the front image, over the box");
}

}  // namespace
}  // namespace mortwake::testing
