/*
 * Plays stages in world time to check how a process passes control between nodes, main task and
 * plots. The tests build a ProcessAsset with the helpers, Run it, then let time pass, walk the
 * player into a node or broadcast a death, and read the states. The main task stays Freezing until
 * an opening chain or plot is over, goes to Pause while a walked-in node runs and back to Enable
 * afterwards. The tasks are survival tasks that end by time alone, and the waits run slightly past
 * the durations they cover, so durations and waits must be changed together.
 */
#include "stage/process_node.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "stage/plot.h"
#include "stage/process.h"
#include "stage/switch_able_show.h"
#include "stage_bench.h"

namespace mortwake {
namespace {

using testing::MakeTask;
using testing::StageBench;

class ProcessNodeBench : public StageBench {
protected:
    /// A node of a one-second survival task whose volume is a 4 m box at `at`.
    static ProcessNodeData TimedNode(const Vec3& at, float seconds = 1) {
        ProcessNodeData node{.Position = at, .Scale = Vec3(1)};
        node.NodeTrigger = std::make_shared<ColliderConfig>(ColliderConfig{true, Vec3(0), Vec3(4)});
        node.Task = MakeTask(TaskType::SURVIVAL_TASK);
        node.Task->ActionTime = seconds;
        return node;
    }
    /// A plot that hides `target` when it activates.
    static ProcessPlotData Hiding(const std::string& target, PlotPosition position, float delay, float duration) {
        ProcessPlotData plot{.Delay = delay, .Duration = duration, .Position = position, .Type = GamePlotType::DISPLAY};
        plot.TargetObjects = {target};
        // Makes the owner of the plot wait for it, before its task starts or before it counts as
        // done, depending on the position.
        plot.InfluenceMission = true;
        return plot;
    }
    // The default of 100 s outlasts every test here, so the main task ends only where a test
    // passes a shorter time.
    static ProcessAsset WithMain(TaskType type = TaskType::SURVIVAL_TASK, float seconds = 100) {
        ProcessAsset asset;
        asset.MainTask = MakeTask(type);
        asset.MainTask->ActionTime = seconds;
        return asset;
    }
    // Valid only after Run; at() throws on an index past the nodes the process built.
    ProcessNode& Node(int index) const { return *process->ProcessNodes.at(index); }
    Task& Main() const { return *process->MainTask; }
    SceneObject& Lamp(const std::string& name) { return world.CreateObject(name); }
};

TEST_F(ProcessNodeBench, ALinearChainRunsFromTheAwakeNodeAndThenStartsTheMainTask) {
    ProcessAsset asset = WithMain();
    asset.Nodes = {TimedNode({0, 0, 30}), TimedNode({0, 0, 60})};
    // This flag puts the chain ahead of the main task; in the next test no node has it and the
    // main task runs at once. NextID 2 of the first node leads to NodeID 2 of the second, which is
    // given no successor and so ends the chain.
    asset.Nodes[0].ActivateOnAwake = true;
    asset.Nodes[0].Linear = asset.Nodes[1].Linear = true;
    asset.Nodes[0].NodeID = 1;
    asset.Nodes[0].NextID = 2;
    asset.Nodes[1].NodeID = 2;
    Run(asset);
    EXPECT_EQ(ProcessNodeState::Active, Node(0).State);
    EXPECT_EQ(&Node(0), process->GetCurrentNode());
    EXPECT_EQ(Node(0).NodeTask.TryGet(), process->GetCurrentTask());
    EXPECT_EQ(ProcessState::Freezing, Main().State);  // it waits for the end of the chain

    // 1.2 s covers the first node's second and the handover but falls short of the second node's
    // end at about 2 s.
    StepFor(1.2f);
    EXPECT_EQ(ProcessNodeState::Completed, Node(0).State);
    EXPECT_EQ(ProcessNodeState::Active, Node(1).State);
    EXPECT_EQ(ProcessState::Freezing, Main().State);
    StepFor(1.2f);
    EXPECT_EQ(ProcessNodeState::Completed, Node(1).State);
    EXPECT_EQ(nullptr, process->GetCurrentNode());
    EXPECT_EQ(ProcessState::Enable, Main().State);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessNodeBench, WalkingIntoANodePausesTheMainTaskUntilTheNodeIsDone) {
    ProcessAsset asset = WithMain();
    asset.Nodes = {TimedNode({0, 0, 30}), TimedNode({0, 0, 60})};
    Run(asset);
    EXPECT_EQ(ProcessState::Enable, Main().State);  // no awake node: the main task runs at once
    EXPECT_TRUE(Node(0).NodeTrigger->Enabled());
    EXPECT_TRUE(Node(1).NodeTrigger->Enabled());

    // Only the player starts a node: an NPC on the player's layer does not.
    SceneObject& npc = world.CreateObject("Survivor");
    npc.SetLayer(8);
    npc.SetTag("NPC");
    // Body and collider let the NPC touch the volume at z = 60, so the node stays frozen because
    // of who touches it and not for want of contact.
    npc.AddComponent<RigidBody>().isKinematic = true;
    npc.AddComponent<SphereCollider>();
    npc.SetPosition({0, 0, 60});
    Step(2);
    EXPECT_EQ(ProcessNodeState::Freezing, Node(1).State);

    Walk({0, 0, 30});
    EXPECT_EQ(ProcessNodeState::Active, Node(0).State);
    EXPECT_EQ(ProcessState::Pause, Main().State);
    EXPECT_FALSE(Node(1).NodeTrigger->Enabled());
    StepFor(1.2f);
    EXPECT_EQ(ProcessNodeState::Completed, Node(0).State);
    EXPECT_EQ(ProcessState::Enable, Main().State);
    EXPECT_FALSE(Node(0).NodeTrigger->Enabled());
    EXPECT_TRUE(Node(1).NodeTrigger->Enabled());  // only the nodes not yet run wait again
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessNodeBench, PlotsRunAfterTheirDelayAndTheOwnerWaitsForTheAwaitedOnes) {
    SceneObject& opening = Lamp("Opening");
    SceneObject& during = Lamp("During");
    SceneObject& closing = Lamp("Closing");
    ProcessAsset asset = WithMain(TaskType::SURVIVAL_TASK, 1);
    // Timeline: the opening plot runs from 0 to 1 s and the main task from there to about 2 s. The
    // during plot would come due at about 3 s, too late. The closing plot starts at about 2.5 s
    // and lasts until 3.5 s, and only then does the stage end.
    asset.Plots = {Hiding("Opening", PlotPosition::BEFORE_TASK, 0, 1),
                   Hiding("During", PlotPosition::DURING_TASK, 2, 0),
                   Hiding("Closing", PlotPosition::AFTER_TASK, 0.5f, 1)};
    asset.DelayTime = 2;
    Run(asset);
    EXPECT_FALSE(opening.ActiveSelf());  // no delay: at once
    EXPECT_EQ(ProcessState::Freezing, Main().State);
    StepFor(1.1f);
    EXPECT_EQ(ProcessState::Enable, Main().State);  // the opening plot is done
    EXPECT_TRUE(during.ActiveSelf());
    StepFor(1);
    EXPECT_EQ(ProcessState::Completed, Main().State);  // survived 1 s
    EXPECT_TRUE(during.ActiveSelf());  // its delay of 2 s never ran out: the task's end completed it unplayed
    EXPECT_EQ(ProcessState::Completed, process->Plots.at(1)->State);
    EXPECT_TRUE(closing.ActiveSelf());
    StepFor(0.6f);
    EXPECT_FALSE(closing.ActiveSelf());
    EXPECT_FLOAT_EQ(1, Time::Scale());  // the stage's end waits for the closing plot, which lasts 1 s
    StepFor(1);
    EXPECT_FLOAT_EQ(Process::kClosingTimeScale, Time::Scale());
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessNodeBench, RandomMissionsNeverRepeatANodeInARowAndEndAfterTheirCount) {
    ProcessAsset asset;
    asset.randomMission = true;
    asset.totalMissions = 3;
    // Each mission may draw node 0 or 1. As no node follows itself, the third mission must return
    // to the node of the first, so its plots run a second time.
    asset.missionIndex = {"0_1", "0_1", "0_1"};
    asset.Nodes = {TimedNode({0, 0, 30}), TimedNode({0, 0, 60})};
    // A plot each node waits for after its task: it must count as done every time the node is drawn again.
    for (ProcessNodeData& node : asset.Nodes) {
        node.Plots = {Hiding("", PlotPosition::AFTER_TASK, 0, 0.2f), Hiding("", PlotPosition::AFTER_TASK, 0, 0.3f)};
    }
    Random::Shared().Seed(7);
    Run(asset);
    std::vector<int> drawn{process->preMissionIndex};
    // The three missions need about 4 s, each 1 s of task and 0.3 s for the longer plot; the cap
    // of 200 frames only keeps a stage that never ends from hanging the test.
    for (int frame = 0, mission = 0; frame < 200 && !process->Ended(); ++frame) {
        Step();
        if (process->RandomMissonIndex() == mission) continue;
        mission = process->RandomMissonIndex();
        // The counter also rises when the last mission ends, to 3, but nothing new is drawn then
        // and preMissionIndex still holds the old node.
        if (mission < asset.totalMissions) drawn.push_back(process->preMissionIndex);
    }
    EXPECT_TRUE(process->Ended());
    EXPECT_EQ(3, process->RandomMissonIndex());
    ASSERT_EQ(3u, drawn.size());
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessNodeBench, ADeathThatTheNodeAndTheMainTaskBothHearIsAskedOnce) {
    ProcessAsset asset = WithMain();
    asset.Nodes = {TimedNode({0, 0, 30}, 5)};
    Run(asset);
    Walk({0, 0, 30});
    ASSERT_EQ(ProcessNodeState::Active, Node(0).State);
    // The node's task is running and the main task is paused, and both react to the death; ends
    // must still gain one entry, not two.
    Broadcast(GameMessageType::PlayerDie);
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{false, true}}), ends);
    process->SetContinue(true);
    EXPECT_EQ(ProcessState::Enable, Node(0).NodeTask->State);  // the node's task runs on
    EXPECT_EQ(ProcessState::Pause, Main().State);              // the main task still waits for the node
    StepFor(5.2f);
    EXPECT_EQ(ProcessState::Enable, Main().State);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessNodeBench, ADeathDuringPlotsThatNoTaskHearsIsStillALossAndAReviveResumesNothingFinished) {
    Lamp("Opening");
    ProcessAsset asset = WithMain();
    asset.Plots = {Hiding("Opening", PlotPosition::BEFORE_TASK, 0, 5)};
    asset.Nodes = {TimedNode({0, 0, 30})};
    // This plot keeps the node Active for 3 s after its task has completed, which is the gap the
    // second death falls into.
    asset.Nodes[0].Plots = {Hiding("", PlotPosition::AFTER_TASK, 0, 3)};
    Run(asset);
    StepFor(1);
    Broadcast(GameMessageType::PlayerDie);  // the opening plot runs; no task has started
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{false, true}}), ends);
    process->SetContinue(true);
    EXPECT_EQ(ProcessState::Freezing, Main().State);
    // 1 s before the death and 4.2 s after the revive exceed the plot's 5 s, so the plot went on
    // from where it was.
    StepFor(4.2f);
    EXPECT_EQ(ProcessState::Enable, Main().State);

    // A death while the node's closing plot runs: its task is complete and must stay so through the revive.
    Walk({0, 0, 30});
    StepFor(1.2f);
    Task& nodeTask = *Node(0).NodeTask;
    ASSERT_EQ(ProcessState::Completed, nodeTask.State);
    ASSERT_EQ(ProcessNodeState::Active, Node(0).State);
    Broadcast(GameMessageType::PlayerDie);
    EXPECT_EQ(2u, ends.size());
    process->SetContinue(true);
    EXPECT_EQ(ProcessState::Completed, nodeTask.State);
    StepFor(3);
    EXPECT_EQ(ProcessNodeState::Completed, Node(0).State);
    EXPECT_EQ(ProcessState::Enable, Main().State);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessNodeBench, PlotsOrderSpawnPointsAndSwitchesAndUndoWhatTheirKindUndoes) {
    testing::StageBenchSpawn& spawning = Spawn("Spawning");
    testing::StageBenchSpawn& triggered = Spawn("Triggered");
    testing::StageBenchSpawn& armed = Spawn("Armed");
    auto& gate = world.CreateObject("Gate").AddComponent<testing::StageBenchSwitch>();
    ProcessAsset asset = WithMain(TaskType::SURVIVAL_TASK, 1);
    // The mode picks the order given to the spawn point: 0 spawns, 1 triggers, 2 activates. Each
    // point is named in one plot, so a count of 1 on it shows which order it got.
    for (int mode = 0; mode < 3; ++mode) {
        ProcessPlotData plot{.Position = PlotPosition::DURING_TASK, .Type = GamePlotType::MONSTER_TRIGGER};
        plot.MonsterColliderMode = mode;
        plot.MonsterCollider = {std::array{"Spawning", "Triggered", "Armed"}[mode]};
        asset.Plots.push_back(plot);
    }
    ProcessPlotData open{.Position = PlotPosition::DURING_TASK, .Type = GamePlotType::ENABLE_DISABLE};
    open.isTargetEnable = true;
    // "Nowhere" names no object in this world; the gate must still be switched and no fault
    // reported.
    open.SwitchAbleObjects = {"Gate", "Nowhere"};
    asset.Plots.push_back(open);
    asset.Plots.push_back({.Position = PlotPosition::DURING_TASK, .Type = GamePlotType::SOUND});  // no clip
    Run(asset);
    EXPECT_EQ(1, spawning.spawned);
    EXPECT_EQ(1, triggered.triggered);
    EXPECT_EQ(1, armed.activated);
    EXPECT_EQ(1, gate.enabled);
    EXPECT_EQ(0, spawning.stopped);

    StepFor(1.2f);                   // the task ends and completes its plots
    EXPECT_EQ(1, spawning.stopped);  // only the spawning kind stops its points again
    EXPECT_EQ(0, triggered.stopped);
    EXPECT_EQ(0, armed.stopped);
    EXPECT_EQ(0, gate.disabled);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessNodeBench, ASwitchPlotTakesAGateAwayAndLightsALampHiddenUnderAShownParent) {
    SceneObject& gate = world.CreateObject("Gate0");
    SceneObject& bar = world.CreateObject("Bar", &gate);
    bar.AddComponent<SwitchAbleShow>();
    SceneObject& light = world.CreateObject("Light0");
    SceneObject& lamp = world.CreateObject("Lamp", &light);
    lamp.AddComponent<SwitchAbleShow>();
    lamp.SetActive(false);  // found only through its parent, as play finds hidden objects
    ProcessAsset asset = WithMain();
    // isTargetEnable holds for the whole plot, so switching one object off and another on takes
    // two plots.
    for (auto [path, on] : {std::pair{"Gate0/Bar", false}, std::pair{"Light0/Lamp", true}}) {
        ProcessPlotData plot{.Position = PlotPosition::DURING_TASK, .Type = GamePlotType::ENABLE_DISABLE};
        plot.isTargetEnable = on;
        plot.SwitchAbleObjects = {path};
        asset.Plots.push_back(plot);
    }
    Run(asset);
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_TRUE(gate.ActiveSelf());
    EXPECT_TRUE(lamp.ActiveInHierarchy());
    EXPECT_EQ(0, NewFaults());
}

}  // namespace
}  // namespace mortwake
