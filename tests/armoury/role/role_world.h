#pragma once
// The menu scene with its backdrops and the page manager, on a save of its own, for the role and talent pages.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_tip.h"
#include "armoury/player_skin_binder.h"
#include "armoury/ui_main_scene.h"
#include "armoury/ui_scenes_control.h"
#include "battle/player.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "data/role/talent_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "support/temp_folder.h"

namespace mortwake::testing {

class RoleWorld {
public:
    static constexpr float kFrame = 1.0f / 45;

    /// `nextStage` is the story stage the player plays next: those before it are passed.
    explicit RoleWorld(int nextStage = 1) {
        Application::SetScreenSize({1280, 720});
        Clock::Set(DateTime(2026, 6, 1, 12, 0, 0));
        store = Preferences::Open(folder.Path());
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

    /// What a second start would find: the pages and the menu scene made again, the role tables read again from
    /// the committed save. The managers stay, as they cannot be made twice in one process.
    void Restart() {
        ASSERT_TRUE(store->Save());
        for (const auto& root : world.Roots())
            if (root->Name().rfind("(singleton)", 0) != 0) world.Destroy(*root);
        if (UIManager* manager = UIManager::Instance()) {
            for (SceneObject* root :
                 {manager->Owner().Find("Canvas/MainRoot"), manager->Owner().Find("Canvas/PopupRoot")})
                for (int i = 0; root && i < root->ChildCount(); ++i) world.Destroy(*root->Child(i));
        }
        Frames(1);
        store.reset();
        RoleSystem::Unload();
        RoleFacadeSystem::Unload();
        TalentSystem::Unload();
        store = Preferences::Open(folder.Path());
        std::vector<std::string> errors;
        Template::InstantiateScene("Scenes/UI_Main", &errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        Frames(1);
    }
    /// Whether a floating tip with the text of `key` is on its way up.
    bool ShowsTip(std::string_view key) const {
        const std::string wanted = LanguageManager::Translate(key);
        for (const auto& root : world.Roots()) {
            for (UITip* tip : root->GetComponentsInChildren<UITip>()) {
                if (tip->tip && tip->tip->text == wanted) return true;
            }
        }
        return false;
    }

    TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    UIManager* pages = nullptr;
};

}  // namespace mortwake::testing
