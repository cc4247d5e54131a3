// Renders a small dusk street to a PNG for looking at, and checks the parts of the look that can be measured.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

// The size of the window and so of the picture. The pixel positions in the test below, such as
// column 320 for the middle, are chosen for it.
constexpr Vec2i kPicture{640, 360};

/// A dusk palette: warm sun, cool fog the colour of the horizon's lower edge.
const Color kFog = Color::Hex(0x6d7390);

// Makes one object with a mesh and a Standard material of its own, named after it. The yaw is in
// degrees. Each call adds a material, so no two props share one, even when their colours are the
// same.
void Place(World& world, const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color, const Vec3& position,
           float yaw = 0) {
    SceneObject& object = world.CreateObject(name);
    object.SetPosition(position);
    object.SetEulerAngles({0, yaw, 0});
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    auto material = std::make_shared<Material>(Shader::Find("Standard"), name);
    material->SetColor("_Color", color);
    renderer.SetSharedMaterial(material);
}

// Fills the world with the mood, two lights, the props and one camera. The test measures fixed
// points in this street, so moving the crate, the houses, the fog or the camera means working
// those points out again.
void BuildStreet(World& world) {
    SceneObject& mood = world.CreateObject("Environment");
    Environment& environment = mood.AddComponent<Environment>();
    environment.ambient = Color::Hex(0x59618a);
    environment.fog = {.enabled = true, .color = kFog, .start = 8, .end = 60};
    environment.sky = {.top = Color::Hex(0x1f2547), .horizon = Color::Hex(0xd9875e), .bottom = kFog};

    SceneObject& sun = world.CreateObject("Sun");
    // The sun is pitched by 18 degrees, so a shadow on flat ground is about three times as long as
    // its caster is high: 1 / tan 18 is 3.08.
    sun.SetEulerAngles({18, -60, 0});
    Light& key = sun.AddComponent<Light>();
    key.color = Color::Hex(0xffb070);
    key.intensity = 1.4f;

    SceneObject& lamp = world.CreateObject("Lamp");
    // Stands at the upper end of the post placed below, which is 2.6 m high at the same x and z.
    lamp.SetPosition({1.8f, 2.6f, 7});
    Light& bulb = lamp.AddComponent<Light>();
    bulb.type = LightType::Point;
    bulb.color = Color::Hex(0xffc27a);
    bulb.intensity = 3;
    bulb.range = 8;

    Place(world, "Ground", Mesh::Plane({80, 120}), Color::Hex(0x5d5a55), {0, 0, 30});
    // One centimetre above the ground, because two surfaces at the same height would fight over
    // the same depth and flicker.
    Place(world, "Road", Mesh::Plane({6, 120}), Color::Hex(0x57555c), {0, 0.01f, 30});
    const Color walls[] = {Color::Hex(0xb8a48a), Color::Hex(0x9c8f84), Color::Hex(0xa3785f), Color::Hex(0x8e9aa0)};
    for (int i = 0; i < 8; ++i) {
        float z = 6 + i * 9.0f;
        // Varies the heights without random numbers, so each run gives the same street: 4, 6, 8,
        // 5, 7, 4, 6 and 8 m for i from 0 to 7.
        float height = 4 + (i * 7 % 5);
        for (float side : {-1.0f, 1.0f}) {
            // The right side is one colour ahead of the left, so houses that face each other
            // differ. At i = 3 the left takes the last colour and the right wraps round to the
            // first.
            const Color& wall = walls[(i + (side > 0)) % 4];
            Place(world, fmt::format("House{}{}", i, side > 0 ? "R" : "L"), Mesh::Box({5, height, 6}, Color::White()),
                  wall, {side * 7.5f, height / 2, z}, side * 3);
            // A cylinder of four sides with an upper radius of 0 is a pyramid. It is placed at the
            // wall's height, where the box below ends.
            Place(world, fmt::format("Roof{}{}", i, side > 0 ? "R" : "L"), Mesh::Cylinder(4.2f, 0, 2, 4),
                  Color::Hex(0x6b3f36), {side * 7.5f, height, z}, 45);
        }
    }
    // Boxes are placed by their middle, so they go at half their height: 0.45 for this crate of
    // 0.9. The cylinders below are placed by their foot, at 0.
    Place(world, "Crate", Mesh::Box(Vec3(0.9f)), Color::Hex(0x9a6b3f), {-1.6f, 0.45f, 5}, 20);
    Place(world, "Barrel", Mesh::Cylinder(0.35f, 0.35f, 1, 8), Color::Hex(0x556b4f), {-2.2f, 0, 6.2f});
    Place(world, "Post", Mesh::Cylinder(0.08f, 0.08f, 2.6f, 6), Color::Hex(0x2e2e33), {1.8f, 0, 7});
    Place(world, "Car", Mesh::Box({1.8f, 1.2f, 4}), Color::Hex(0x8c3b32), {1.6f, 0.6f, 14}, -4);
    for (int i = 0; i < 5; ++i) {
        Place(world, fmt::format("Tree{}", i), Mesh::Cylinder(1.1f, 0, 3.5f, 7), Color::Hex(0x3f5a4a),
              {(i % 2 ? 3.8f : -3.9f), 0, 20.0f + i * 8});
    }

    SceneObject& eye = world.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0.4f, 1.7f, -1});
    eye.SetEulerAngles({4, 3, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 55;
    camera.farClip = 200;
}

// Draws the street once at the current quality and once at the highest, writes both pictures out,
// and compares brightness and colour between places rather than exact values.
TEST(SampleScene, ADuskStreetHasSkyGradientFogAndGroundedProps) {
    std::string error;
    auto window = Window::Open({.title = "sample", .size = kPicture, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    {
        // The world has a block of its own, so it is gone before the window closes.
        World world;
        BuildStreet(world);
        world.Step(1 / 30.0f);
        RenderSystem& system = world.Get<RenderSystem>();
        Image picture = system.ReadFrame();
        // With the variable set, the pictures go to that folder and can be kept; otherwise they go
        // to the test's temporary folder, whose name already ends in a separator.
        const char* folder = std::getenv("MORTWAKE_PICTURES");
        std::string path = (folder ? std::string(folder) + "/" : testing::TempDir()) + "sample_scene.png";
        ASSERT_TRUE(picture.WritePng(path));
        std::printf("sample scene: %s, %d draws, %d triangles\n", path.c_str(), system.Stats().drawCalls,
                    system.Stats().triangles);

        // The sum of three bytes, from 0 to 765. The bytes are widened to int before they are
        // added, so the sum cannot wrap.
        auto brightness = [&](int x, int y) {
            glm::u8vec4 pixel = picture.At(x, y);
            return pixel.r + pixel.g + pixel.b;
        };
        // The sky grows lighter and warmer towards the horizon.
        glm::u8vec4 top = picture.At(320, 2);
        EXPECT_LT(brightness(320, 2), brightness(320, 120));
        EXPECT_GT(top.b, top.r) << "cool above";
        // A house far down the street has gone into the fog's colour.
        Camera* camera = Camera::Main();
        ASSERT_TRUE(camera);
        // A point on the street side of the left house at z = 6 + 6 * 9 = 60. The camera is at z
        // -1, so it is 61 m further on, just past the fog's end at 60.
        Vec3 house = camera->WorldToScreenPoint({-5.01f, 2, 60});
        // Screen points count y upwards and image rows count down, hence the flip: y 0 becomes row
        // 359.
        glm::u8vec4 far = picture.At(static_cast<int>(house.x), kPicture.y - 1 - static_cast<int>(house.y));
        glm::u8vec4 fog(kFog.r * 255, kFog.g * 255, kFog.b * 255, 255);
        EXPECT_LT(std::abs(far.r - fog.r) + std::abs(far.g - fog.g) + std::abs(far.b - fog.b), 60);
        // The crate sits on a patch of shade.
        Vec3 beside = camera->WorldToScreenPoint({-1.6f, 0.02f, 4.3f});
        // Both points are a centimetre above the road. Turned by 20 degrees, the crate reaches
        // 0.45 * (cos 20 + sin 20) = 0.58 m from its middle, to z 4.42, so the first point, at
        // 4.3, is road right in front of it. This one is well away from the crate.
        Vec3 open = camera->WorldToScreenPoint({-0.2f, 0.02f, 3.2f});
        EXPECT_LT(brightness(static_cast<int>(beside.x), kPicture.y - 1 - static_cast<int>(beside.y)),
                  brightness(static_cast<int>(open.x), kPicture.y - 1 - static_cast<int>(open.y)));

        // At the highest quality the key light casts real shadows.
        Quality::SetLevel(Quality::kHighest);
        // The picture changes only with a new step, so the level has to be set before it. It is
        // put back as soon as the picture is read, ahead of the ASSERT that could leave the test.
        world.Step(1 / 30.0f);
        Image shadowed = system.ReadFrame();
        Quality::SetLevel(Quality::kMedium);
        ASSERT_TRUE(shadowed.WritePng(path.substr(0, path.size() - 4) + "_highest.png"));
        // The low sun lays the houses' shadows across the street, so the ground is darker than with blobs only.
        auto ground = [](const Image& image) {
            // Adds up the red of the lower half of the picture, rows 180 to 359, which includes
            // the lower parts of houses and props as well as the road.
            long sum = 0;
            for (int y = kPicture.y / 2; y < kPicture.y; ++y) {
                for (int x = 0; x < kPicture.x; ++x) sum += image.At(x, y).r;
            }
            return sum;
        };
        // Asks for at least 5 percent less red, so small differences between two renderings do not
        // pass for shadows.
        EXPECT_LT(ground(shadowed), ground(picture) * 0.95);
        world.DestroySceneObjects();
        world.Step(0.02f);
    }
}

}  // namespace
}  // namespace mortwake
