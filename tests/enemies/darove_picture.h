/*
 * Builds a scene that is rendered offscreen and saves frames of it as PNG files. SetUp opens the
 * window, builds the stage, then adds the environment, sun, street and camera; a test places its
 * enemies and calls Shoot with a file name. The window, the application and the render system are
 * all given the size in kPicture, so they must be changed together.
 */
#pragma once
// The Outskirts street with its light and a camera at head height looking down the road, for drawing enemies from
// their real templates to PNGs for looking at (MORTWAKE_PICTURES names the folder).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "enemy_stage.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace mortwake::testing {

constexpr Vec2i kPicture{1280, 720};

/// The street, its light and a camera at head height looking down the road.
class DarovePicture : public EnemyStage {
protected:
    void SetUp() override {
        std::string error;
        window = Window::Open({.title = "daroves", .size = kPicture, .offscreen = true}, &error);
        // A fatal failure in SetUp keeps the test body from running, so where no window can be
        // opened the test stops here with the reason.
        ASSERT_TRUE(window) << error;
        Application::SetScreenSize(kPicture);
        EnemyStage::SetUp();
        world.Get<RenderSystem>().SetScreenSize(kPicture);
        Environment& mood = world.CreateObject("Environment").AddComponent<Environment>();
        mood.ambient = Color::Hex(0x6a7088);
        mood.fog = {.enabled = true, .color = Color::Hex(0x9aa3ad), .start = 15, .end = 90};
        mood.sky = {.top = Color::Hex(0x56708f), .horizon = Color::Hex(0xc9c2b0), .bottom = Color::Hex(0x9aa3ad)};
        SceneObject& sun = world.CreateObject("Sun");
        sun.SetEulerAngles({35, -40, 0});
        sun.AddComponent<Light>().intensity = 1.2f;
        std::vector<std::string> errors;
        ASSERT_TRUE(Template::InstantiateJson(*Json::Parse(R"({"extends": "Models/Places/Outskirts/Street"})"),
                                              "Street.json", nullptr, &errors));
        SceneObject& eye = world.CreateObject("Eye");
        eye.SetPosition({6.5f, 1.7f, 0});
        eye.SetEulerAngles({8, 270, 0});
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 50;
    }

    void Shoot(const std::string& name) {
        RenderSystem& system = world.Get<RenderSystem>();
        ASSERT_TRUE(system.DrawFrame());
        const char* folder = std::getenv("MORTWAKE_PICTURES");
        // With MORTWAKE_PICTURES set to out, the name walk gives out/walk.png. When it is unset,
        // the file goes to the test framework's temporary folder.
        std::string path = (folder ? std::string(folder) + "/" : ::testing::TempDir()) + name + ".png";
        ASSERT_TRUE(system.ReadFrame().WritePng(path));
        std::printf("%s: %s\n", name.c_str(), path.c_str());
    }

    // The enemy must still have its combinedRenderer, which is dereferenced without a check.
    static Bounds BodyBounds(BaseEnemy& enemy) { return enemy.combinedRenderer->WorldBounds(); }

    std::unique_ptr<Window> window;
    // Not owned here: the component belongs to the Eye object.
    Camera* camera = nullptr;
};

}  // namespace mortwake::testing
