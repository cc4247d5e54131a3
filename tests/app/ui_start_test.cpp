#include "app/ui_start.h"

#include <gtest/gtest.h>

#include "app/game_video.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

class UIStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("Resources/Scenes/UI_Main.json", R"({"children": {"Menu": {}}})");
        Files::SetResourceBase(folder.Path());
        store = Preferences::Open(folder.Path() / "save");
    }
    /// A player who has played before, at save version `version`.
    void SavedAt(int version) {
        store->SetText("STAGE_DATA_KEY1", R"({"state": 2})");
        store->SetInt(UIStart::kVersionKey, version);
        store->SetInt("FIRST_LOGIN_KEY", 1);
    }
    UIStart& Start() {
        SceneObject& object = world.CreateObject("UIStart");
        world.CreateObject("GameVideo").AddComponent<GameVideo>();
        return object.AddComponent<UIStart>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(1.0f / 45);
        }
    }

    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
};

TEST_F(UIStartTest, OldSavesMigrateStepByStepAndLaterOnesStay) {
    const std::pair<int, int> cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 4}, {0, 0}, {-2, -2}};
    for (auto [saved, migrated] : cases) {
        SavedAt(saved);
        UIStart start;
        start.CheckVersion(saved);
        EXPECT_EQ(migrated, store->GetInt(UIStart::kVersionKey)) << saved;
    }
}

TEST_F(UIStartTest, AFreshInstallationStartsAtTheCurrentVersionAndPlaysTheIntroOnce) {
    Start();
    Frames(1);
    EXPECT_EQ(UIStart::kCurrentVersion, store->GetInt(UIStart::kVersionKey));
    EXPECT_EQ(1, store->GetInt("FIRST_LOGIN_KEY"));
    EXPECT_NE(nullptr, GameVideo::Shared());
}

TEST_F(UIStartTest, WithoutAnIntroVideoTheStartGoesStraightOnToTheMenu) {
    UIStart& start = Start();
    Ref<UIStart> alive(&start);
    Frames(200);
    EXPECT_FALSE(alive);
    EXPECT_EQ("UI_Main", world.SceneName());
}

TEST_F(UIStartTest, ALaterLaunchSkipsTheIntroAndDestroysTheVideoObject) {
    SavedAt(3);
    Start();
    Frames(2);
    EXPECT_EQ(nullptr, GameVideo::Shared());
    EXPECT_EQ(3, store->GetInt(UIStart::kVersionKey));
}

}  // namespace
}  // namespace mortwake
