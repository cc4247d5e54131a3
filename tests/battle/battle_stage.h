#pragma once
// A stage scene for the battle's tests: its process, slow motion, level builder, environment and root, over a
// fresh save and the shipped tables.

#include <memory>
#include <vector>

#include "app/global_message.h"
#include "battle/game_scene.h"
#include "battle/player_spawn_point.h"
#include "battle/time_speed_ctrl.h"
#include "engine/core/fault.h"
#include "engine/platform/preferences.h"
#include "engine/render/environment.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/kill_monster_task.h"
#include "stage/process.h"
#include "stage/scene_prefabs.h"
#include "support/temp_folder.h"

namespace mortwake::testing {

/// A path record starting at `start` and walking to `end`.
inline std::shared_ptr<SnipeModePath> MakePath(int index, const Vec3& start, const Vec3& end) {
    auto path = std::make_shared<SnipeModePath>();
    path->index = index;
    path->startPoint.position = start;
    path->endPoint.position = end;
    return path;
}

/// A script whose main task counts the kills of those kinds, far more than a test makes.
inline ProcessAsset KillCounting(std::vector<EnemyType> kinds) {
    ProcessAsset asset;
    asset.MainTask = std::make_shared<TaskData>();
    asset.MainTask->Type = TaskType::KILL_NUMBER;
    asset.MainTask->TargetMonsters = std::move(kinds);
    asset.MainTask->TargetMonsterCount = 1000;
    return asset;
}

class BattleStage {
public:
    explicit BattleStage(LevelInfoAsset level = {}, bool randomMission = false) {
        store = Preferences::Open(folder.Path());
        Time::SetScale(1);
        level.process.randomMission = randomMission;
        slow = &world.CreateObject("TimeSpeed").AddComponent<TimeSpeedCtrl>();
        slow->timeCurve = Curve::Line(1, 0.5f, 1);
        prefabs = &world.CreateObject("ScenePrefabs").AddComponent<ScenePrefabs>();
        prefabs->levelInfo = std::make_shared<LevelInfoAsset>(std::move(level));
        environment = &world.CreateObject("Environment").AddComponent<Environment>();
        faultsBefore = fault::Count();
        scene = &world.CreateObject("GameScene").AddComponent<GameScene>();
    }

    void Step(int frames, float seconds = 0.05f) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
        process = Process::Instance();  // the level builder makes it
    }
    /// Steps until the set-up has made the player and the level builder has started the battle.
    void Start() { Step(60); }
    int NewFaults() const { return fault::Count() - faultsBefore; }
    /// Builds and starts a main task that counts kills of every kind `KillCounting` names.
    KillMonsterTask& CountKills(std::vector<EnemyType> kinds) {
        // Before the level builder has run, the test's own process stands in for the stage's.
        if (!process) process = &world.CreateObject("Process").AddComponent<Process>();
        process->Create(KillCounting(std::move(kinds)));
        process->Activate();
        return dynamic_cast<KillMonsterTask&>(*process->MainTask);
    }

    TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    Process* process = nullptr;
    TimeSpeedCtrl* slow = nullptr;
    ScenePrefabs* prefabs = nullptr;
    Environment* environment = nullptr;
    GameScene* scene = nullptr;
    int faultsBefore = 0;
};

}  // namespace mortwake::testing
