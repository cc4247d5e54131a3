/*
 * Builds one level in memory, hands it to a ContentUsage, and compares the JSON of unused content
 * taken before and after. Unused returns an object of named groups, each a list of names, and
 * AddLevel removes from those lists what the level's process, waves, prefabs and player paths put
 * to use. The small groups are compared whole, so a name wrongly dropped or wrongly kept both
 * show. The two helpers turn a JSON list into strings so that a failure prints readable names.
 */
#include "driver/content_usage.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "stage/level_info_asset.h"

namespace mortwake {
namespace {

std::vector<std::string> Names(const Json& list) {
    std::vector<std::string> names;
    for (const Json& name : list.Elements()) names.push_back(name.AsString());
    return names;
}

bool Lists(const Json& list, const std::string& name) {
    const std::vector<std::string> names = Names(list);
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ContentUsageTally, WhatTheLevelsScriptAndPlaceIsLeftOutOfTheUnused) {
    LevelInfoAsset level;
    level.process.MainTask = std::make_shared<TaskData>(TaskData{.Type = TaskType::OPEN_LOCK, .LockType = 1});
    // The reference stays valid because no further node is added to the vector in this test.
    ProcessNodeData& node = level.process.Nodes.emplace_back();
    node.Task = std::make_shared<TaskData>(TaskData{.Type = TaskType::ARRIVE_AREA});
    node.Task->NpcControlDatas.push_back({.ID = 1, .IsNpcConvoy = true});
    node.Plots.push_back({.Type = GamePlotType::DIALOGUE});
    auto wave = std::make_shared<WaveInfo>();
    wave->waveInfos.push_back(std::make_shared<WaveSpawnInfo>());
    wave->waveInfos.back()->type = EnemyType::E_HUGE;
    level.waveSpawns.push_back(std::make_shared<WaveSpawnAsset>());
    level.waveSpawns.back()->spawnInfo.push_back(wave);
    level.prefabInfo.push_back(std::make_shared<ScenePrefabInfo>());
    level.prefabInfo.back()->prefabName = "Chest_Metal_Locked";
    level.processPrefabs.push_back(std::make_shared<PrefabInfo>());
    level.processPrefabs.back()->prefabName = "AmmoStation";
    // The first path names a truck but is not in a container, so "truck" must stay among the
    // unused stations below. The second is in its container, so the copter counts as used.
    for (bool copter : {false, true}) {
        auto path = std::make_shared<SnipeModePath>();
        path->snipeMode = !copter;
        path->inContainer = copter;
        path->containerType = copter ? PlayerContainerType::Copter : PlayerContainerType::Truck;
        level.playerSpawnPoint.paths.push_back(path);
    }

    ContentUsage usage;
    // Taken before the level is added, this proves OPEN_LOCK starts out listed; otherwise its
    // absence later could mean it was never there.
    const Json before = usage.Unused();
    usage.AddLevel(level);
    const Json unused = usage.Unused();

    EXPECT_TRUE(Lists(before["tasks"], "OPEN_LOCK"));
    EXPECT_FALSE(Lists(unused["tasks"], "OPEN_LOCK"));
    EXPECT_FALSE(Lists(unused["tasks"], "ARRIVE_AREA"));
    EXPECT_TRUE(Lists(unused["tasks"], "KILL_TARGET"));
    EXPECT_FALSE(Lists(unused["plots"], "DIALOGUE"));
    EXPECT_FALSE(Lists(unused["enemies"], "E_HUGE"));
    EXPECT_FALSE(Lists(unused["bosses"], "E_HUGE"));
    EXPECT_TRUE(Lists(unused["bosses"], "E_TWINS"));
    EXPECT_FALSE(unused.Contains("escort"));  // a group with nothing left is left out
    // The locked chest is a chest and the number lock's puzzle; the wires are the lock kind 1.
    EXPECT_EQ(Names(unused["puzzles"]), std::vector<std::string>{"key lock"});
    EXPECT_EQ(Names(unused["props"]), std::vector<std::string>{"trap"});
    EXPECT_EQ(Names(unused["stations"]), (std::vector<std::string>{"climb", "cannon", "truck"}));
}

}  // namespace
}  // namespace mortwake
