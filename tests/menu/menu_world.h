#pragma once
// A menu without the start: the page manager, the shipped tables and templates, the chapter map backdrop and a
// save of its own, stepped frame by frame with input injected as a finger would give it.

#include <memory>

#include "app/ui_manager.h"
#include "armoury/ui_scenes_control.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "menu/map/ui_map_scene.h"
#include "support/temp_folder.h"

namespace mortwake::testing {

class MenuWorld {
public:
    static constexpr float kFrame = 1.0f / 45;

    /// `nextStage` is the story stage the player plays next: those before it are passed.
    explicit MenuWorld(int nextStage = 1) {
        Clock::Set(DateTime(2026, 6, 1, 12, 0, 0));
        store = Preferences::Open(folder.Path());
        StageDataSystem::PassToMission(nextStage);
        pages = UIManager::Instance();
        map = Template::Instantiate("Prefabs/Menu/ChapterMap");
        // The menu scene's backdrop controller, holding the map alone.
        SceneObject& holder = world.CreateObject("Backdrops");
        holder.SetActive(false);
        holder.AddComponent<UIScenesControl>().mapScenes = Ref<UIMapScene>(map->GetComponent<UIMapScene>());
        holder.SetActive(true);
    }

    UIMapScene& Scene() const { return *map->GetComponent<UIMapScene>(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(kFrame);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }
    /// A finger pressed at `from`, moved to `to` in `steps` frames and lifted there.
    void Swipe(Vec2 from, Vec2 to, int steps = 6) {
        Input::BeginFrame();
        Input::InjectTouch(1, Input::TouchAction::Down, from);
        world.Step(kFrame);
        for (int i = 1; i <= steps; ++i) {
            Input::BeginFrame();
            Input::InjectTouch(1, Input::TouchAction::Move, from + (to - from) * (static_cast<float>(i) / steps));
            world.Step(kFrame);
        }
        Input::BeginFrame();
        Input::InjectTouch(1, Input::TouchAction::Up, to);
        world.Step(kFrame);
        Frames(2);
    }
    void PressEscape() {
        Input::BeginFrame();
        Input::InjectKey(Key::Escape, true);
        world.Step(kFrame);
        Input::BeginFrame();
        Input::InjectKey(Key::Escape, false);
        world.Step(kFrame);
    }

    TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    UIManager* pages = nullptr;
    SceneObject* map = nullptr;
};

}  // namespace mortwake::testing
