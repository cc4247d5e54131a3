#pragma once
// The menu scene with its backdrops and the page manager, on a save of its own, for the role and talent pages.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui_manager.h"
#include "armoury/player_skin_binder.h"
#include "armoury/ui_main_scene.h"
#include "armoury/ui_scenes_control.h"
#include "battle/player.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake::testing {

class RoleWorld {
public:
    static constexpr float kFrame = 1.0f / 45;

    /// `nextStage` is the story stage the player plays next: those before it are passed.
    explicit RoleWorld(int nextStage = 1, const std::string& saveDir = {}) {
        Application::SetScreenSize({1280, 720});
        Clock::Set(DateTime(2026, 6, 1, 12, 0, 0));
        store = saveDir.empty() ? Preferences::Open(folder.Path()) : Preferences::Open(saveDir);
        if (nextStage > 0) StageDataSystem::PassToMission(nextStage);
        std::vector<std::string> errors;
        Template::InstantiateScene("Scenes/UI_Main", &errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        pages = UIManager::Instance();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(kFrame);
        }
    }
    /// The showroom's model of a role.
    Player* Model(int roleID) const {
        UIScenesControl* scenes = UIScenesControl::Instance();
        return scenes && scenes->mainScenes ? scenes->mainScenes->RoleModel(roleID) : nullptr;
    }
    /// Whether the showroom's model of the role wears the outfit part of that resource name.
    bool Wears(int roleID, const std::string& part) const {
        Player* model = Model(roleID);
        auto* binder = model ? model->GetComponent<PlayerSkinBinder>() : nullptr;
        if (!binder) return false;
        auto found = binder->SkinDic().find(part);
        return found != binder->SkinDic().end() && found->second.TryGet();
    }

    TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    UIManager* pages = nullptr;
};

}  // namespace mortwake::testing
