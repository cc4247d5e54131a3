/*
 * Builds small scenes in a World and checks what RenderSystem makes of them: the colours of the
 * finished picture, the draw and triangle counts, and whether renderers were told that they are
 * seen. Most tests put coloured boxes in front of the fixture's camera, call Frame to step the
 * world and read the picture back, then change one setting and call it again. The blue background
 * tells a culled box from a drawn one. The window, the world and the camera are shared by a test's
 * steps, so each check starts from the state that the one before it left.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_target.h"
#include "engine/render/static_batching.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "render_fixture.h"

namespace mortwake {
namespace {

/// A world with a camera at -5 z looking along +z, over a 64 x 64 offscreen window.
class RenderSystemTest : public testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once, before the camera exists. GoogleTest then skips the
    // test body but still runs TearDown, which therefore does not touch camera_.
    void SetUp() override {
        std::string error;
        window_ = Window::Open({.title = "render test", .size = {64, 64}, .offscreen = true}, &error);
        ASSERT_TRUE(window_) << error;
        SceneObject& eye = world_.CreateObject("Camera");
        eye.SetPosition({0, 0, -5});
        camera_ = &eye.AddComponent<Camera>();
        camera_->clearFlags = ClearMode::SolidColor;
        camera_->backgroundColor = Color(0, 0, 1);
    }
    // The step after DestroySceneObjects runs here, in TearDown, because the members are still
    // alive: window_ and world_ are destroyed only with the fixture object.
    void TearDown() override {
        world_.DestroySceneObjects();
        world_.Step(0.02f);
    }

    // Gives each box a material of its own, so recolouring one leaves the others alone. Shadow
    // casting is off because a blob patch would add to the draw and triangle counts; the tests
    // that count patches turn it on again. The box is centred on the position and reaches 0.5 m to
    // each side.
    MeshRenderer& AddBox(const std::string& name, const Vec3& position, const Color& color, int layer = 0) {
        SceneObject& object = world_.CreateObject(name);
        object.SetPosition(position);
        object.SetLayer(layer);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Box(Vec3(1));
        renderer.shadowCasting = ShadowCasting::Off;
        auto material = std::make_shared<Material>(Shader::Find("Unlit"));
        material->SetColor("_Color", color);
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    // Steps before it reads, so whatever a test changed since the last call is in the returned
    // picture. Each call also moves the world's time on by 0.02 s.
    Image Frame() {
        world_.Step(0.02f);
        return world_.Get<RenderSystem>().ReadFrame();
    }

    // Declared before world_, and members are destroyed in reverse order, so the world and the
    // renderers in it go while the window is still open.
    std::unique_ptr<Window> window_;
    World world_;
    // Points into an object that world_ owns, so it must not be used once DestroySceneObjects has
    // run.
    Camera* camera_ = nullptr;
};

// Takes one box in and out of view by layer mask, by layer distance and by position, and follows
// the two notices along with the pixels. A notice marks a change of state, not a frame, so the
// counts show how often the box crossed over.
TEST_F(RenderSystemTest, LayerMaskAndLayerDistanceCullAndTellTheRenderer) {
    MeshRenderer& near = AddBox("Near", {0, 0, 0}, Color(1, 0, 0), 3);
    int visible = 0, invisible = 0;
    near.becameVisible.Add(Action<>::Static([&] { ++visible; }));
    near.becameInvisible.Add(Action<>::Static([&] { ++invisible; }));

    ExpectColor(Frame(), 32, 32, {255, 0, 0});
    EXPECT_TRUE(near.IsVisible());
    EXPECT_EQ(visible, 1);

    // Clears bit 3 alone, the bit of the box's layer: 1u << 3 is 8, and its complement leaves the
    // other layers in. The centre pixel falls back to the blue background.
    camera_->cullingMask = ~(1u << 3);
    ExpectColor(Frame(), 32, 32, {0, 0, 255});
    EXPECT_FALSE(near.IsVisible());
    EXPECT_EQ(invisible, 1);

    camera_->cullingMask = ~0u;
    camera_->layerCullDistances[3] = 4;  // The box's near face is 4.5 m away.
    ExpectColor(Frame(), 32, 32, {0, 0, 255});
    camera_->layerCullDistances[3] = 5;
    ExpectColor(Frame(), 32, 32, {255, 0, 0});
    // The box was seen in the first frame, hidden in the next two and seen again in the fourth.
    // That is two changes to visible, so the count is 2 although four frames were made.
    EXPECT_EQ(visible, 2);

    near.Owner().SetPosition({0, 0, -20});  // Behind the camera: the frustum, not the GPU, decides.
    Frame();
    EXPECT_FALSE(near.IsVisible());
}

// Culling is worked out on the CPU in the step, so visibility has to stay right with no window at
// all. Only the picture is missing then, and ReadFrame answers with an empty image.
TEST_F(RenderSystemTest, VisibilityNeedsNoWindow) {
    MeshRenderer& box = AddBox("Box", {0, 0, 0}, Color(1, 0, 0));
    window_.reset();
    world_.Step(0.02f);
    EXPECT_TRUE(box.IsVisible());
    EXPECT_TRUE(world_.Get<RenderSystem>().ReadFrame().Empty());
    // The camera is 5 m back, so 50 m to the side lies about 84 degrees off its line of sight,
    // well outside the frustum.
    box.Owner().SetPosition({50, 0, 0});
    world_.Step(0.02f);
    EXPECT_FALSE(box.IsVisible());
}

// Separates the two halves of a frame: with drawing off the culling still runs, while the picture
// and the camera's beforeRender notice stay as they were.
TEST_F(RenderSystemTest, AFrameThatIsNotToBeDrawnIsCulledButNotDrawn) {
    MeshRenderer& box = AddBox("Box", {0, 0, 0}, Color(1, 0, 0));
    int drawn = 0;
    camera_->beforeRender.Add(Action<>::Static([&] { ++drawn; }));
    ExpectColor(Frame(), 32, 32, {255, 0, 0});
    EXPECT_EQ(drawn, 1);

    // The playtest draws only the frames it photographs, with a window open from the first shot on.
    Application::SetDrawing(false);
    // Both changes fall in the frame that is not drawn. The picture therefore keeps the old red
    // box in the middle, yet IsVisible already answers for the new place.
    box.GetMaterial().SetColor("_Color", Color(0, 1, 0));
    box.Owner().SetPosition({50, 0, 0});
    Image skipped = Frame();
    // The switch is static and outlives this test's world, so it goes back on before the checks.
    Application::SetDrawing(true);
    ExpectColor(skipped, 32, 32, {255, 0, 0}, "the last drawn picture stays");
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(box.IsVisible());

    // The green was set while nothing was drawn, and it must show in the first frame that is. The
    // count goes from 1 to 2, since the skipped frame added nothing.
    box.Owner().SetPosition({0, 0, 0});
    ExpectColor(Frame(), 32, 32, {0, 255, 0});
    EXPECT_EQ(drawn, 2);
}

// With no depth test the last box drawn covers the other, so the colour in the middle tells the
// drawing order directly.
TEST_F(RenderSystemTest, QueuesAndSortingOrderDecideWhatIsOnTop) {
    // Two boxes in one place: the later queue, or the higher order in one queue, is drawn last and wins.
    MeshRenderer& red = AddBox("Red", {0, 0, 0}, Color(1, 0, 0));
    MeshRenderer& green = AddBox("Green", {0, 0, 0}, Color(0, 1, 0));
    auto overlay = std::make_shared<Material>(Shader::Find("UI"));  // No depth test, blended.
    overlay->SetColor("_Color", Color(1, 0, 0));
    red.SetSharedMaterial(overlay);
    // A clone has the same shader and so the same queue, but a colour of its own. That leaves
    // sortingOrder as the only thing to part the two boxes.
    auto overlayGreen = overlay->Clone();
    overlayGreen->SetColor("_Color", Color(0, 1, 0));
    green.SetSharedMaterial(overlayGreen);

    red.sortingOrder = 1;
    ExpectColor(Frame(), 32, 32, {255, 0, 0});
    red.sortingOrder = 0;
    green.sortingOrder = 1;
    ExpectColor(Frame(), 32, 32, {0, 255, 0});
    // Red now has order 0 against green's 1 and would lose within one queue. The renderer's own
    // queue is compared first, so red is drawn last after all.
    red.renderQueue = queue::kOverlay;
    ExpectColor(Frame(), 32, 32, {255, 0, 0}, "queue before sorting order");
}

// The far box is created first and the near one second; the depth test, not the order of creation,
// has to settle which one shows.
TEST_F(RenderSystemTest, OpaqueDepthHidesFarThingsWhateverTheOrder) {
    AddBox("Far", {0, 0, 3}, Color(0, 1, 0));
    AddBox("Near", {0, 0, 0}, Color(1, 0, 0));
    ExpectColor(Frame(), 32, 32, {255, 0, 0});
    // Both boxes count, because culling goes by the frustum and not by what hides what: the far
    // box is still submitted although the near one covers the middle.
    EXPECT_EQ(world_.Get<RenderSystem>().Stats().drawCalls, 2);
}

// Fog grows from nothing at start to its full colour at end, measured from the camera. The test
// looks at a box past the end, at the same box with the camera's fog off, and at one exactly half
// way.
TEST_F(RenderSystemTest, FogReachesItsColourAtTheEndAndCanBeSwitchedOffPerCamera) {
    SceneObject& scene = world_.CreateObject("Environment");
    Environment& environment = scene.AddComponent<Environment>();
    // The face of a box at z 20 is at 19.5, which is 24.5 m from the camera and far past the end
    // at 10, so none of the box's red is left.
    environment.fog = {.enabled = true, .color = Color(0, 1, 0), .start = 1, .end = 10};
    AddBox("Far", {0, 0, 20}, Color(1, 0, 0));
    ExpectColor(Frame(), 32, 32, {0, 255, 0});
    camera_->fog = false;
    ExpectColor(Frame(), 32, 32, {255, 0, 0});
    // Half way through the fog: 7.5 m from the camera to the box's face.
    camera_->fog = true;
    // Black fog adds no light of its own, so the red channel alone gives the share of the box that
    // comes through: 1 - 7.5 / 15 = 0.5.
    environment.fog = {.enabled = true, .color = Color(0, 0, 0), .start = 0, .end = 15};
    world_.Find("Far")->SetPosition({0, 0, 3});
    glm::u8vec4 half = Frame().At(32, 32);
    // Mixed in linear light, then shown: 0.5 linear is about 186 on screen.
    EXPECT_NEAR(half.r, 186, 6);
}

// A camera has fog settings of its own and a separate switch for them. While the switch is on they
// stand in for the Environment's fog, and they need no Environment in the world.
TEST_F(RenderSystemTest, ACamerasOwnFogReplacesTheScenesAndShowsWithoutIt) {
    AddBox("Far", {0, 0, 20}, Color(1, 0, 0));
    camera_->ownFogSettings = {.enabled = true, .color = Color(0, 0, 1), .start = 1, .end = 10};
    camera_->ownFog = true;
    ExpectColor(Frame(), 32, 32, {0, 0, 255}, "a scene without fog");
    SceneObject& scene = world_.CreateObject("Environment");
    scene.AddComponent<Environment>().fog = {.enabled = true, .color = Color(0, 1, 0), .start = 1, .end = 10};
    ExpectColor(Frame(), 32, 32, {0, 0, 255}, "the scene's fog gives way");
    // The camera's settings are left as they are; turning the switch off is enough to bring the
    // scene's green fog back.
    camera_->ownFog = false;
    ExpectColor(Frame(), 32, 32, {0, 255, 0}, "switched off, the scene's fog is back");
}

// Two cameras look from the same place. The second sees no layer, so its mark on the picture is
// the yellow background, and that shows where its rectangle lies and when it was drawn.
TEST_F(RenderSystemTest, CamerasDrawByDepthAndOnlyTheirRectangle) {
    AddBox("Box", {0, 0, 0}, Color(1, 0, 0));
    SceneObject& second = world_.CreateObject("Second");
    second.SetPosition({0, 0, -5});
    Camera& overlay = second.AddComponent<Camera>();
    overlay.depth = 1;
    overlay.clearFlags = ClearMode::SolidColor;
    overlay.backgroundColor = Color(1, 1, 0);
    overlay.cullingMask = 0;
    // The rectangle is in shares of the window and counts y upwards from the bottom, while Image
    // rows count down from the top. It covers columns 0 to 31 and rows 32 to 63, so pixel (10, 54)
    // is inside and (32, 10) is outside.
    overlay.rect = {0, 0, 0.5f, 0.5f};
    Image image = Frame();
    ExpectColor(image, 10, 54, {255, 255, 0}, "bottom left is the second camera's");
    ExpectColor(image, 32, 10, {0, 0, 255}, "the rest is the first camera's");
    // Cameras draw in rising depth. Below the first camera's depth this one goes first, and the
    // first camera's clear of the full window then paints over it.
    overlay.depth = -1;
    ExpectColor(Frame(), 10, 54, {0, 0, 255}, "drawn first, then covered");
}

TEST_F(RenderSystemTest, DrawingGoesOnAfterALostSurfaceAndThroughAPostEffect) {
    AddBox("Box", {0, 0, 0}, Color(1, 0, 0));
    ExpectColor(Frame(), 32, 32, {255, 0, 0});
    // Raises the window's notice by hand, with no real loss behind it. The next frame has to show
    // the same picture as the one before.
    window_->surfaceLost();
    ExpectColor(Frame(), 32, 32, {255, 0, 0});
    // Brightness scales the value as shown on screen: 255 * 0.5 is about 128. Halving in linear
    // light would give about 186, as in the fog test, which is outside the tolerance of 8.
    camera_->Effect("ColorAdjust").floats["_Brightness"] = 0.5f;
    ExpectColor(Frame(), 32, 32, {128, 0, 0}, "through a post effect", 8);
}

// SharedMaterial hands out the material that several renderers may hold, while GetMaterial gives
// the renderer a copy of its own the first time it is needed. After that copy the two boxes no
// longer affect each other.
TEST_F(RenderSystemTest, SharedMaterialsChangeForAllAndInstancesForOne) {
    MeshRenderer& a = AddBox("A", {-1, 0, 0}, Color(1, 0, 0));
    MeshRenderer& b = AddBox("B", {1, 0, 0}, Color(1, 0, 0));
    b.SetSharedMaterial(a.SharedMaterial());
    // This call parts the boxes: a now holds a copy and b keeps the original, so turning b white
    // below must leave a green.
    a.GetMaterial().SetColor("_Color", Color(0, 1, 0));
    EXPECT_NE(a.SharedMaterial(), b.SharedMaterial());
    b.SharedMaterial()->SetColor("_Color", Color(1, 1, 1));
    EXPECT_EQ(a.GetMaterial().GetColor("_Color"), Color(0, 1, 0));
    a.GetMaterial().SetShader(Shader::Find("Standard"));
    EXPECT_EQ(a.GetMaterial().GetColor("_Color"), Color(0, 1, 0)) << "a new shader keeps the values";
    Material copy(Shader::Find("Unlit"));
    // The two materials have different shaders, Unlit and Standard; the values are copied by
    // property and the shader of the target plays no part.
    copy.CopyPropertiesFrom(a.GetMaterial());
    EXPECT_EQ(copy.GetColor("_Color"), Color(0, 1, 0));
}

// Sends the picture through a PNG file and back, so the size, the row order and the colours must
// survive both writing and loading.
TEST_F(RenderSystemTest, ScreenshotWritesThePicture) {
    AddBox("Box", {0, 0, 0}, Color(1, 0, 0));
    world_.Step(0.02f);
    std::string path = testing::TempDir() + "shot.png";
    ASSERT_TRUE(world_.Get<RenderSystem>().Screenshot(path));
    std::optional<Image> image = Image::Load(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, Vec2i(64, 64));
    ExpectColor(*image, 32, 32, {255, 0, 0});
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// Joining may change the number of draws but not one pixel. The boxes that were joined no longer
// draw themselves, yet they are still told whether they are seen.
TEST_F(RenderSystemTest, StaticBatchingJoinsByMaterialAndKeepsThePicture) {
    SceneObject& street = world_.CreateObject("Street");
    auto red = std::make_shared<Material>(Shader::Find("Unlit"));
    red->SetColor("_Color", Color(1, 0, 0));
    auto green = red->Clone();
    green->SetColor("_Color", Color(0, 1, 0));
    for (int i = 0; i < 4; ++i) {
        // The centres are at -1.8, -0.6, 0.6 and 1.8, so 1 m boxes stand 0.2 m apart and never
        // overlap. Three share the red material and one has the green, which is why four draws
        // become two batches.
        MeshRenderer& box = AddBox(fmt::format("Box{}", i), {i * 1.2f - 1.8f, 0, 0}, Color::White());
        box.Owner().SetParent(&street);
        box.SetSharedMaterial(i < 3 ? red : green);
    }
    // Moves the root away from the origin before joining. Vertices gathered under it must allow
    // for that offset, or the batches would show in another place than the boxes did.
    street.SetPosition({0, -0.5f, 0});
    Image before = Frame();
    EXPECT_EQ(world_.Get<RenderSystem>().Stats().drawCalls, 4);

    std::vector<MeshRenderer*> batches = StaticBatching::Combine(street);
    ASSERT_EQ(batches.size(), 2u);
    Image after = Frame();
    EXPECT_EQ(world_.Get<RenderSystem>().Stats().drawCalls, 2);
    EXPECT_EQ(before.pixels, after.pixels);
    EXPECT_TRUE(world_.Find("Street/Box0")->GetComponent<MeshRenderer>()->IsVisible()) << "notices go on";
}

// Given a list of sources, Combine joins those and leaves other renderers below the root alone:
// the house is batched, while the door next to it keeps drawing itself.
TEST_F(RenderSystemTest, StaticBatchingOfChosenSourcesLeavesTheRestBelowTheRootDrawingItself) {
    SceneObject& level = world_.CreateObject("Level");
    MeshRenderer& house = AddBox("House", {-1, 0, 0}, Color::White());
    MeshRenderer& door = AddBox("Door", {1, 0, 0}, Color::White());
    house.Owner().SetParent(&level);
    door.Owner().SetParent(&level);
    SceneObject* const still[] = {&house.Owner()};
    ASSERT_EQ(StaticBatching::Combine(level, still).size(), 1u);
    EXPECT_TRUE(house.Batched());
    EXPECT_FALSE(door.Batched());
    EXPECT_EQ(&level, world_.Find("Level/Static Batch 0")->Parent()) << "the batch draws under the root";
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// Builds an object from JSON and checks that each component took its values, including enums given
// by name, a colour given as hex and effects found again by their kind.
TEST_F(RenderSystemTest, TemplatesDescribeCamerasWithNamedPostEffectsAndRenderers) {
    std::vector<std::string> errors;
    std::optional<Json> json = Json::Parse(R"({
        "Camera": {"depth": 3, "cullingMask": 5, "clearFlags": "DepthOnly", "rect": {"x": 0.5, "width": 0.5},
                   "postEffects": [{"kind": "RadialBlur", "floats": {"_Strength": 0.2}, "colors": {"_Tint": "#ff0000"}}]},
        "LineRenderer": {"positions": [[0, 0, 0], [1, 0, 0]], "startWidth": 0.5, "sortingOrder": 2},
        "ParticleSystem": {"duration": 2, "bursts": [{"time": 0, "count": 30}], "shape": "Sphere"}})");
    ASSERT_TRUE(json);
    SceneObject* made = Template::InstantiateJson(*json, "Cameras/Overlay.json", nullptr, &errors);
    ASSERT_TRUE(made);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Camera* camera = made->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->cullingMask, 5u);
    EXPECT_EQ(camera->clearFlags, ClearMode::DepthOnly);
    // The JSON names x and width only. The left-out y and height must come out as 0 and 1, a
    // rectangle of full height over the right half.
    EXPECT_EQ(camera->rect, (ViewportRect{0.5f, 0, 0.5f, 1}));
    PostEffect* blur = camera->FindEffect("RadialBlur");
    ASSERT_TRUE(blur);
    EXPECT_FLOAT_EQ(blur->floats.at("_Strength"), 0.2f);
    EXPECT_EQ(blur->colors.at("_Tint"), Color(1, 0, 0));
    EXPECT_EQ(made->GetComponent<LineRenderer>()->sortingOrder, 2);
    EXPECT_EQ(made->GetComponent<ParticleSystem>()->bursts.at(0).count, 30);
    EXPECT_EQ(made->GetComponent<ParticleSystem>()->shape, ParticleShape::Sphere);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// Counts patches through the statistics, as a patch is two triangles and a box twelve. A narrow
// group such as a person shares one patch, while a wide one gets a patch for each part that stands
// on its ground.
TEST_F(RenderSystemTest, APersonOfManyPartsCastsOneBlobAndAStreetOneForEachProp) {
    SceneObject& person = world_.CreateObject("Person");
    for (float height : {0.5f, 1.6f}) {
        MeshRenderer& part = AddBox("Part", {0, height, 4}, Color(1, 0, 0));
        part.shadowCasting = ShadowCasting::On;
        part.Owner().SetParent(&person);
    }
    Frame();
    EXPECT_EQ(world_.Get<RenderSystem>().Stats().drawCalls, 3) << "two parts and one patch under both";
    constexpr int kBoxTriangles = 12, kPatchTriangles = 2;
    EXPECT_EQ(world_.Get<RenderSystem>().Stats().triangles, 2 * kBoxTriangles + kPatchTriangles);

    SceneObject& street = world_.CreateObject("Street");
    // Now the person belongs to a larger group. With the props at x -3 and 3, the boxes under the
    // street span 7 m.
    person.SetParent(&street);
    for (float x : {-3.0f, 3.0f}) {
        MeshRenderer& prop = AddBox("Prop", {x, 0.5f, 6}, Color(0, 1, 0));
        prop.shadowCasting = ShadowCasting::On;
        prop.Owner().SetParent(&street);
    }
    MeshRenderer& sign = AddBox("Sign", {0, 3, 6}, Color(0, 1, 0));  // Up in the air: no patch of its own.
    sign.shadowCasting = ShadowCasting::On;
    sign.Owner().SetParent(&street);
    Frame();
    // The street is too wide for one patch: the props and the person's legs stand on its ground, the head does not.
    // The patches are one draw.
    EXPECT_EQ(world_.Get<RenderSystem>().Stats().drawCalls, 5 + 1);
    // The five boxes are the person's two parts, the two props and the sign. Patches lie under the
    // props and the person's lower part, so the sum is 5 * 12 + 3 * 2 = 66.
    EXPECT_EQ(world_.Get<RenderSystem>().Stats().triangles, 5 * kBoxTriangles + 3 * kPatchTriangles);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// The overlay camera clears depth only and draws no layer, so it starts from the colours that the
// first camera left. Its effect has to work on those, over the box and the background alike.
TEST_F(RenderSystemTest, ACameraOverOthersAppliesItsEffectsToTheWholePicture) {
    AddBox("Box", {0, 0, 0}, Color(1, 0, 0));
    SceneObject& interface = world_.CreateObject("Interface");
    Camera& overlay = interface.AddComponent<Camera>();
    overlay.depth = 10;
    overlay.clearFlags = ClearMode::DepthOnly;
    overlay.cullingMask = 0;
    overlay.SetEffectFloat("ColorAdjust", "_Brightness", 0.5f);
    ExpectColor(Frame(), 32, 32, {128, 0, 0}, "the scene below, darkened", 8);
    ExpectColor(Frame(), 2, 2, {0, 0, 128}, "its background too", 8);
}

}  // namespace
}  // namespace mortwake
