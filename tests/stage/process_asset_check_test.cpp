/*
 * Checks that ProcessAssetCheck::Run reports nothing for a sound level and exactly one fault for a
 * level spoiled in one way. For each row of the table SoundLevel builds a fresh level, the row's
 * function spoils its process, and the reported line is matched by substring. The count of one
 * holds only while everything left unspoiled stays sound, so a change to SoundLevel must be
 * checked against the whole table.
 */
#include "stage/process_asset_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/level_info_asset.h"

namespace mortwake {
namespace {

/// A sound level: a kill task on its one spawn point, a walk-in node, an awaited opening plot, a move to path 1.
LevelInfoAsset SoundLevel() {
    LevelInfoAsset level;
    auto point = std::make_shared<WaveSpawnAsset>();
    // This name is what MonterControllers refers to below, just as the path's index 1 is what
    // PlayMoveIndex refers to; change both ends together.
    point->name = "Front";
    level.waveSpawns.push_back(point);
    auto path = std::make_shared<SnipeModePath>();
    path->index = 1;
    level.playerSpawnPoint.paths.push_back(path);
    ProcessAsset& process = level.process;
    process.MainTask = std::make_shared<TaskData>();
    process.MainTask->Type = TaskType::KILL_TARGET;
    process.MainTask->MonterControllers = {"Front"};
    ProcessNodeData node{.Scale = Vec3(1)};
    node.NodeTrigger = std::make_shared<ColliderConfig>(ColliderConfig{true, Vec3(0), Vec3(4)});
    node.Task = std::make_shared<TaskData>();
    node.Task->Type = TaskType::SURVIVAL_TASK;
    node.Task->ActionTime = 20;
    process.Nodes.push_back(node);
    // InfluenceMission makes the stage wait for this plot, so it needs a duration to end by; the
    // table sets it to 0 to provoke the fault.
    process.Plots.push_back({.Duration = 2, .Position = PlotPosition::BEFORE_TASK, .InfluenceMission = true});
    process.Plots.push_back(
        {.Position = PlotPosition::AFTER_TASK, .Type = GamePlotType::PLAYER_MOVE, .PlayMoveIndex = 1});
    return level;
}

TEST(ProcessAssetCheck, FindsTheScriptsThatWouldFailSilentlyInPlay) {
    EXPECT_EQ(std::vector<std::string>{}, ProcessAssetCheck::Run(SoundLevel()));

    struct Case {
        const char* fault;  ///< Part of the one line expected.
        std::function<void(ProcessAsset&)> spoil;
    };
    const Case cases[] = {
        {"process.MainTask: none", [](ProcessAsset& p) { p.MainTask->Type = TaskType::NONE; }},
        {"MonterControllers: \"Back\" names no spawn point",
         [](ProcessAsset& p) { p.MainTask->MonterControllers = {"Back"}; }},
        {"MainTask: watches no spawn point", [](ProcessAsset& p) { p.MainTask->MonterControllers.clear(); }},
        {"MainTask: task kind 15 has no behaviour",
         [](ProcessAsset& p) { p.MainTask->Type = static_cast<TaskType>(15); }},
        {"MainTask: ActionTime must be above 0",
         [](ProcessAsset& p) {
             p.MainTask->Type = TaskType::SEARCH_OBJECT;
             // SoundLevel gives the main task no ActionTime. The object is named so that the
             // missing time is the only fault.
             p.MainTask->TargetObjects = {"Crate0"};
         }},
        {"MainTask: no objects to deal with",
         [](ProcessAsset& p) {
             p.MainTask->Type = TaskType::COLLECT_OBJECT;
             p.MainTask->TargetObjects.clear();
         }},
        {"MainTask: 1 objects to place in 2 areas",
         [](ProcessAsset& p) {
             p.MainTask->Type = TaskType::PLACE_OBJECT;
             // A time above 0 keeps the ActionTime fault away, leaving one object for two areas as
             // the only one.
             p.MainTask->ActionTime = 1;
             p.MainTask->TargetObjects = {"Charge0"};
             p.MainTask->TargetAreas = {"Area0", "Area1"};
         }},
        {"MainTask: 1 guns for 2 pick-ups",
         [](ProcessAsset& p) {
             p.MainTask->Type = TaskType::CHANGE_GUN;
             p.MainTask->TargetObjects = {"Gun0", "Gun1"};
             p.MainTask->GunNames = {"Gun_MP5"};
         }},
        {"MainTask: no TargetArea", [](ProcessAsset& p) { p.MainTask->Type = TaskType::OPEN_LOCK; }},
        {"Nodes[0].Task: ActionTime must be above 0", [](ProcessAsset& p) { p.Nodes[0].Task->ActionTime = 0; }},
        {"Nodes[0]: no volume", [](ProcessAsset& p) { p.Nodes[0].Scale.y = 0; }},
        {"Nodes[0]: no volume", [](ProcessAsset& p) { p.Nodes[0].NodeTrigger.reset(); }},
        {"Nodes[0]: no task", [](ProcessAsset& p) { p.Nodes[0].Task.reset(); }},
        {"Plots[0]: waited for, yet it never ends", [](ProcessAsset& p) { p.Plots[0].Duration = 0; }},
        {"Plots[1]: PLAYER_MOVE to path 2", [](ProcessAsset& p) { p.Plots[1].PlayMoveIndex = 2; }},
        {"missionIndex: 1 entries for 2 missions",
         [](ProcessAsset& p) {
             p.randomMission = true;
             p.totalMissions = 2;
             p.missionIndex = {"0"};
         }},
        {"missionIndex[1]: offers only node 0",
         [](ProcessAsset& p) {
             p.randomMission = true;
             p.totalMissions = 2;
             // The second node makes "0_1" valid. The fault lies in the second entry: if the first
             // mission draws node 0, an entry offering only node 0 leaves nothing that is not a
             // repeat.
             p.Nodes.push_back(p.Nodes[0]);
             p.missionIndex = {"0_1", "0"};
         }},
        {"missionIndex[0]: node 3 does not exist",
         [](ProcessAsset& p) {
             // Only node 0 exists, and one entry for one mission satisfies the length rule.
             p.randomMission = true;
             p.totalMissions = 1;
             p.missionIndex = {"3"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        LevelInfoAsset level = SoundLevel();
        c.spoil(level.process);
        const std::vector<std::string> faults = ProcessAssetCheck::Run(level);
        // ASSERT leaves the test at the first row with a wrong count, because faults[0] below
        // would be out of range on an empty list; the message guards back() for the same reason.
        ASSERT_EQ(1u, faults.size()) << (faults.empty() ? "" : faults.back());
        EXPECT_NE(std::string::npos, faults[0].find(c.fault)) << faults[0];
    }
}

}  // namespace
}  // namespace mortwake
