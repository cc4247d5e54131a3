/*
 * Builds processes from records, drives them with stepped time, walked positions, enemies and
 * broadcast messages, and checks the task's state, the view and the recorded stage ends. A test
 * fills a ProcessAsset, hands it to Run and then reads the task through the process. A won task
 * makes the process wait out DelayTime before the end is recorded, while a death that may be
 * revived leaves the task paused until SetContinue decides. Time scale is global, so a test that
 * runs several stages destroys the process, clears the ends and restores the scale between them.
 */
#include "stage/process.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "stage/area_arrive_task.h"
#include "stage/area_defend_task.h"
#include "stage/check_monster_task.h"
#include "stage/kill_monster_task.h"
#include "stage/plot.h"
#include "stage/process_node.h"
#include "stage/scene_npc.h"
#include "stage/survival_task.h"
#include "stage_bench.h"

namespace mortwake {
namespace {

using testing::MakeTask;
using testing::StageBench;

class ProcessBench : public StageBench {
protected:
    /// A script whose main task is `task`.
    static ProcessAsset MainOnly(std::shared_ptr<TaskData> task) {
        ProcessAsset asset;
        asset.MainTask = std::move(task);
        return asset;
    }
    // Looks the task up through the process on each call, so after another Run it gives the new
    // stage's task. It needs a process that has already built its main task; a reference kept from
    // it must not outlive that process.
    Task& Main() const { return *process->MainTask; }
};

// Checks both halves of building: the child objects a record turns into, with their names and
// layers, and the lookup of scene objects by path. The gate, lamp and hidden object must exist
// before Run, because names are resolved while the process is built.
TEST_F(ProcessBench, TheRecordBecomesNamedObjectsWithPathsResolvedFromActiveObjects) {
    TaskTrigger& gate = Area("Gate", {0, 0, 20});
    world.CreateObject("Street").AddChild("Lamps").AddChild("Lamp");
    world.CreateObject("Hidden").SetActive(false);
    ProcessAsset asset;
    asset.MainTask = MakeTask(TaskType::ARRIVE_AREA);
    asset.MainTask->TargetArea = "Gate";
    asset.MainTask->Position = {1, 2, 3};
    // NPC points are numbered from zero and without padding, nodes and plots from one with two
    // digits: two records each give BirthPoint0 and BirthPoint1, but Node_01 and Node_02.
    asset.Npcs.resize(2);
    asset.Nodes.resize(2);
    for (ProcessNodeData& node : asset.Nodes) {
        node.Scale = Vec3(1);
        node.Task = MakeTask(TaskType::SURVIVAL_TASK);
        node.Plots.resize(2);
    }
    asset.Plots.resize(1);
    // One path that resolves and three that do not: an inactive first object, a first object that
    // does not exist, and an empty name. All four keep their place in the list, so an entry's
    // index still matches the record.
    asset.Plots[0].TargetObjects = {"Street/Lamps/Lamp", "Hidden", "Nowhere/Lamp", ""};
    asset.Plots[0].Position = PlotPosition::TRIGGER;
    asset.Nodes[1].Task = MakeTask(static_cast<TaskType>(15));  // no such kind: an object without a task
    Run(asset);

    SceneObject& root = process->Owner();
    EXPECT_NE(nullptr, root.Find("BirthPoint0"));
    EXPECT_NE(nullptr, root.Find("BirthPoint1"));
    ASSERT_NE(nullptr, root.Find("Nodes/Node_02/Plot_02"));
    EXPECT_NE(nullptr, root.Find("Nodes/Node_01/Plot_01"));
    EXPECT_NE(nullptr, root.Find("Plots/Plot_01"));
    EXPECT_EQ(Process::ProcessLayer, root.Find("Nodes/Node_01")->Layer());
    EXPECT_EQ(Process::ProcessLayer, root.Find("Plots/Plot_01")->Layer());
    EXPECT_TRUE(process->ProcessNodes.at(0)->NodeTask);
    EXPECT_FALSE(process->ProcessNodes.at(1)->NodeTask);

    auto& arrive = dynamic_cast<AreaArriveTask&>(Main());
    EXPECT_EQ(&gate, arrive.TargetArea.TryGet());
    EXPECT_EQ(Vec3(1, 2, 3), arrive.Owner().Position());
    EXPECT_EQ(Process::ProcessLayer, arrive.Owner().Layer());
    const auto& targets = process->Plots.at(0)->TargetObjects;
    ASSERT_EQ(4u, targets.size());  // what names nothing stays as an empty entry
    EXPECT_EQ(world.Find("Street/Lamps/Lamp"), targets[0].TryGet());
    EXPECT_FALSE(targets[1]);  // the first name must be an active object
    EXPECT_FALSE(targets[2]);
    EXPECT_FALSE(targets[3]);
    EXPECT_EQ(0, NewFaults());
}

// Sends a record through the process and back, so a field that is read on building but forgotten
// on export, or the other way round, shows up as a difference. A new record field should get a
// value other than its default here, or its loss would go unnoticed.
TEST_F(ProcessBench, ExportingWhatARecordBuiltGivesTheRecordBack) {
    Area("Gate", {0, 0, 20});
    world.CreateObject("Street").AddChild("Lamps").AddChild("Lamp");
    const Quat upright(1, 0, 0, 0);
    ProcessAsset asset;
    asset.DelayTime = 2;
    asset.normalSpeed = true;
    asset.isCanRelive = false;
    asset.totalMissions = 3;
    asset.missionIndex = {"0_1", "1", "0"};
    asset.Npcs = {{.ID = 4,
                   .Type = NPCType::NPC_GIRL,
                   .Level = 2,
                   .Gun = "Gun_AK47",
                   .BirthPosition = {1, 0, 2},
                   .BirthDirection = upright,
                   .DefaultAciton = NPCMoveAction::RUN,
                   .createWhenActive = true},
                  {.ID = 0, .Type = NPCType::NPC_MAN}};
    asset.MainTask = MakeTask(TaskType::DEFEND_AREA);
    asset.MainTask->Rotation = upright;
    asset.MainTask->Position = {3, 0, 4};
    asset.MainTask->TargetArea = "Gate";
    asset.MainTask->ActionTime = 12;
    asset.MainTask->LimitTime = 90;
    asset.MainTask->Describe = "TASK_DEFEND";
    asset.MainTask->NpcControlDatas = {{.ID = 4,
                                        .IsActivateNpc = true,
                                        .IsNpcConvoy = true,
                                        .MoveAction = NPCMoveAction::RUN,
                                        .HasArrivePoint = true,
                                        .NpcArrivePosition = {5, 0, 5},
                                        .ArriveAnimation = 3,
                                        .NpcFaceObject = "Street/Lamps/Lamp",
                                        .destroyNPC = true,
                                        .destroyDelay = 1}};
    ProcessNodeData node{.ActivateOnAwake = true,
                         .Linear = true,
                         .NodeID = 1,
                         .NextID = 2,
                         .Position = {0, 0, 30},
                         .Rotation = upright,
                         .Scale = {2, 1, 2}};
    node.NodeTrigger = std::make_shared<ColliderConfig>(ColliderConfig{true, {0, 1, 0}, {4, 2, 4}});
    node.Task = MakeTask(TaskType::KILL_NUMBER);
    node.Task->Rotation = upright;
    node.Task->TargetMonsters = {EnemyType::E_MAN1, EnemyType::E_DOG};
    node.Task->TargetMonsterCount = 6;
    ProcessPlotData plot{.PlotPosition = {0, 0, 1},
                         .PlotRotation = upright,
                         .PlotScale = {1, 2, 1},
                         .TriggerSize = {3, 3, 3},
                         .Delay = 1,
                         .Duration = 4,
                         .Position = PlotPosition::AFTER_TASK,
                         .Type = GamePlotType::DISPLAY};
    plot.InfluenceMission = true;
    // The empty name stands for a target that resolves to nothing; export has to write it back as
    // an empty name and not drop it, or the list would shrink from two entries to one.
    plot.TargetObjects = {"Street/Lamps/Lamp", ""};
    node.Plots = {plot};
    asset.Nodes = {node};
    asset.Plots = {plot};
    asset.Plots[0].Position = PlotPosition::TRIGGER;
    asset.Plots[0].PlotPosition = {0, 0, 0};
    Run(asset);

    const std::unique_ptr<ProcessAsset> exported = process->ExportProcessConfig();
    // The placeholder NPC keeps only its id and look; the rest of the record comes back as it went in.
    asset.Npcs[1] = ProcessNpcData{.ID = 0, .Type = NPCType::NPC_MAN};
    // Comparing the JSON text compares the tasks and triggers behind the shared pointers by
    // content. Comparing the pointers would fail even for equal records.
    EXPECT_EQ(Describe::ToJson(asset).Dump(1), Describe::ToJson(*exported).Dump(1));
    EXPECT_EQ(nullptr, Process::Instance());  // the hand-made process is gone at once
}

// Follows one kill task through real kills, a preview and the slowed wait before the win. Game
// time runs slower than real time once the task completes, so the steps below are counted in real
// seconds.
TEST_F(ProcessBench, AKillCountCompletesOnTheTenthTargetKillAndTheWinWaitsForTheSlowedDelay) {
    auto kill = MakeTask(TaskType::KILL_NUMBER);
    kill->TargetMonsters = {EnemyType::E_MAN1};
    kill->TargetMonsterCount = 10;
    ProcessAsset asset = MainOnly(kill);
    asset.DelayTime = 1.5f;
    Run(asset);
    auto& task = dynamic_cast<KillMonsterTask&>(Main());
    EXPECT_EQ(ProcessState::Enable, task.State);  // no nodes, no opening plots: it starts at once

    for (int i = 0; i < 9; ++i) process->SetTaskEnemyKilled(EnemyType::E_MAN1, false);
    process->SetTaskEnemyKilled(EnemyType::E_MAN2, false);  // not a target
    EXPECT_EQ(9, task.monsterCount);

    // The sniper's preview of the tenth kill answers yes and counts nothing real.
    task.StartSimulate();
    // The true argument marks the kill as simulated, so it counts for the preview only: nine real
    // kills plus this one reach ten, and FinishSimulate answers true while monsterCount stays at
    // nine.
    process->SetTaskEnemyKilled(EnemyType::E_MAN1, true);
    EXPECT_TRUE(task.FinishSimulate());
    EXPECT_EQ(9, task.monsterCount);
    EXPECT_EQ(ProcessState::Enable, task.State);

    process->SetTaskEnemyKilled(EnemyType::E_MAN1, false);
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_FLOAT_EQ(Process::kClosingTimeScale, Time::Scale());
    EXPECT_FALSE(process->Ended() && Time::Scale() == 1);
    process->SetTaskEnemyKilled(EnemyType::E_MAN1, false);  // a leftover kill changes nothing
    EXPECT_EQ(10, task.monsterCount);

    StepFor(4.9f);  // 1.5 s of game time at 0.3 is 5 real seconds
    EXPECT_FLOAT_EQ(Process::kClosingTimeScale, Time::Scale());
    EXPECT_TRUE(ends.empty());
    // 4.9 + 0.2 = 5.1 real seconds, just past the five the slowed delay takes, so the scale
    // returns to 1 and the end is recorded within this step.
    StepFor(0.2f);
    EXPECT_FLOAT_EQ(1, Time::Scale());
    // The first flag is the outcome. The second is true for a win, and for a loss it tells whether
    // a revive is on offer.
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{true, true}}), ends);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessBench, AnArrivalCompletesWhenThePlayerWalksIntoTheArea) {
    TaskTrigger& gate = Area("Gate", {0, 0, 20});
    auto arrive = MakeTask(TaskType::ARRIVE_AREA);
    arrive->TargetArea = "Gate";
    Run(MainOnly(arrive));
    EXPECT_EQ(ProcessState::Enable, gate.State);
    // The task offers its area as a target point only while it is still to be reached; the list is
    // empty again after the arrival.
    ASSERT_EQ(1u, Main().CollectTargetPoints().size());
    Walk({0, 0, 20});
    EXPECT_EQ(ProcessState::Completed, Main().State);
    EXPECT_EQ(ProcessState::Completed, gate.State);
    EXPECT_TRUE(Main().CollectTargetPoints().empty());
}

// Leaving the area stops the clock but does not reset it, so the time inside adds up over several
// visits.
TEST_F(ProcessBench, AHoldKeepsItsProgressWhenThePlayerStepsOut) {
    Area("Roof", {0, 0, 20});
    auto defend = MakeTask(TaskType::DEFEND_AREA);
    defend->TargetArea = "Roof";
    defend->ActionTime = 10;
    Run(MainOnly(defend));
    auto& task = dynamic_cast<AreaDefendTask&>(Main());
    Walk({0, 0, 20});
    StepFor(6);
    Walk({0, 0, -50});
    EXPECT_NEAR(6, task.timer, 0.2f);
    EXPECT_FALSE(task.inAction);
    StepFor(5);
    EXPECT_NEAR(6, task.timer, 0.2f);  // nothing counts outside
    Walk({0, 0, 20});
    // The 6 seconds from the first visit plus 3.5 make 9.5, still short of the 10 needed; one more
    // second makes 10.5 and completes the hold.
    StepFor(3.5f);
    EXPECT_EQ(ProcessState::Enable, task.State);
    StepFor(1);
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_EQ(0, NewFaults());
}

// Runs each kind in a stage of its own and brackets its end by 0.2 seconds on both sides. The area
// with a limit of 2, for example, must still be enabled at 1.8 and failed at 2.2.
TEST_F(ProcessBench, TimedKindsEndByTheirClocks) {
    struct Case {
        const char* name;
        TaskType type;
        float actionTime;
        float limitTime;
        float seconds;  ///< When it ends.
        ProcessState end;
    };
    const Case cases[] = {
        {"survival", TaskType::SURVIVAL_TASK, 3, 0, 3, ProcessState::Completed},
        {"survival ignores the limit", TaskType::SURVIVAL_TASK, 3, 1, 3, ProcessState::Completed},
        {"an unreached area fails by the limit", TaskType::ARRIVE_AREA, 0, 2, 2, ProcessState::Failed},
        {"enemy check holds out", TaskType::CHECK_MONSTER, 4, 1, 4, ProcessState::Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = MakeTask(c.type);
        task->ActionTime = c.actionTime;
        task->LimitTime = c.limitTime;
        // For the enemy check this is the number of intruders that fails it. None appear here, so
        // only its clock can end it, and it ends as a win.
        task->TargetMonsterCount = 2;
        Run(MainOnly(task));
        StepFor(c.seconds - 0.2f);
        EXPECT_EQ(ProcessState::Enable, Main().State);
        StepFor(0.4f);
        EXPECT_EQ(c.end, Main().State);
        ASSERT_EQ(1u, ends.size());
        EXPECT_EQ(c.end == ProcessState::Completed, ends[0].first);
        // The next round expects exactly one end, so the list is emptied, the old process is
        // destroyed and a frame is run before another is built.
        ends.clear();
        Destroy(process->Owner());
        Step();
        // A win slows the global time scale. Left as it was, it would stretch the next case and
        // its end would fall outside the bracket.
        Time::SetScale(1);
    }
    EXPECT_EQ(0, NewFaults());
}

// Resuming a running task writes its progress to the view again. A task that has already ended
// must not do so, or a late resume would bring back the slider and text of a finished task.
TEST_F(ProcessBench, AReviveAfterATimedTaskEndedLeavesItsViewAlone) {
    const TaskType kinds[] = {TaskType::SURVIVAL_TASK, TaskType::CHECK_MONSTER};
    for (TaskType kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto task = MakeTask(kind);
        task->ActionTime = 1;
        task->TargetMonsterCount = 2;
        Run(MainOnly(task));
        StepFor(1.2f);
        ASSERT_EQ(ProcessState::Completed, Main().State);
        // Marker values that a running task would not leave there, so any write to the view by the
        // resume below shows.
        view->description = "cleared";
        view->sliderShown = false;
        Main().OnPause(false);  // what a revive does to the current task
        EXPECT_EQ(ProcessState::Completed, Main().State);
        EXPECT_FALSE(view->sliderShown);
        EXPECT_EQ("cleared", view->description);
        ends.clear();
        Destroy(process->Owner());
        Step();
        Time::SetScale(1);
    }
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessBench, EnemiesGettingIntoTheCheckedAreaFailItOnceTheLimitIsReached) {
    Area("Vault", {0, 0, 20});
    auto check = MakeTask(TaskType::CHECK_MONSTER);
    check->TargetArea = "Vault";
    check->TargetMonsterCount = 2;
    Run(MainOnly(check));
    auto& task = dynamic_cast<CheckMonsterTask&>(Main());
    // Three parts can each touch the area, so the count must go by enemy and not by collider: the
    // count rises by one and the enemy is recycled once.
    testing::StageBenchEnemy& first = Enemy({0, 0, 20}, 3);  // one intruder, however many parts it has
    Step(2);
    EXPECT_EQ(1, task.count);
    EXPECT_EQ(1, first.recycled);
    EXPECT_EQ(ProcessState::Enable, task.State);
    // The pair makes the task write its progress afresh; starting again from zero would show 0 of
    // 2 in place of 1 of 2.
    task.OnPause(true);
    task.OnPause(false);
    EXPECT_EQ(1, view->current);  // the page shows the intruders counted before the pause
    EXPECT_EQ(2, view->target);
    testing::StageBenchEnemy& second = Enemy({1, 0, 20});
    Step(2);
    EXPECT_EQ(2, task.count);
    EXPECT_EQ(1, second.recycled);
    EXPECT_EQ(ProcessState::Failed, task.State);
    // Losing the area is a final loss: the second flag is false although this stage has not turned
    // revives off.
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{false, false}}), ends);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessBench, ATargetKillWaitsForEveryWatchedSpawnPointAndEndsOnce) {
    testing::StageBenchSpawn& street = Spawn("StreetSpawn");
    testing::StageBenchSpawn& alley = Spawn("AlleySpawn");
    auto kill = MakeTask(TaskType::KILL_TARGET);
    kill->MonterControllers = {"StreetSpawn", "AlleySpawn"};
    // Runs parallel to MonterControllers: true makes the task start that spawn point, false only
    // has it watched. Both must be emptied before the task completes, whatever their key.
    kill->ControlKey = {true, false};
    kill->Describe = "TASK_CLEAR";
    Run(MainOnly(kill));
    auto& task = dynamic_cast<KillMonsterTask&>(Main());
    EXPECT_EQ(1, street.spawned);  // the task starts only the points its keys name
    EXPECT_EQ(0, alley.spawned);
    EXPECT_EQ("TASK_CLEAR", view->description);

    // Each sniper shot is previewed first; the keys of the preview stay set, as the sniper stages need.
    task.StartSimulate();
    street.OnSimulateComplete();
    EXPECT_FALSE(task.FinishSimulate());
    street.OnAllEnemyDie();
    EXPECT_EQ(ProcessState::Enable, task.State);
    task.StartSimulate();
    alley.OnSimulateComplete();
    // Only the alley reports in this preview. The street answered in the first one and has since
    // been emptied for real, so both points count as done and the answer is yes.
    EXPECT_TRUE(task.FinishSimulate());
    EXPECT_EQ(ProcessState::Enable, task.State);  // a preview changes nothing

    alley.OnAllEnemyDie();
    EXPECT_EQ(ProcessState::Completed, task.State);
    // The view switches on a win and only once; a failed task leaves this count at zero.
    EXPECT_EQ(1, view->switches);
    street.OnAllEnemyDie();  // a point emptied again after the end
    EXPECT_EQ(1, view->switches);
    EXPECT_FLOAT_EQ(Process::kClosingTimeScale, Time::Scale());
}

TEST_F(ProcessBench, AKillCountShowsItsProgressAndAFailedCheckNeverWins) {
    auto kill = MakeTask(TaskType::KILL_NUMBER);
    kill->TargetMonsters = {EnemyType::E_DOG};
    kill->TargetMonsterCount = 4;
    kill->Describe = "TASK_KILL";
    Run(MainOnly(kill));
    EXPECT_EQ("4", view->format);
    EXPECT_EQ(4, view->target);
    // A real kill reaches the view at once, without a frame being stepped.
    process->SetTaskEnemyKilled(EnemyType::E_DOG, false);
    EXPECT_EQ(1, view->current);
    Destroy(process->Owner());
    Step();

    testing::StageBenchSpawn& gate = Spawn("GateSpawn");
    Area("Vault", {0, 0, 20});
    auto check = MakeTask(TaskType::CHECK_MONSTER);
    check->TargetArea = "Vault";
    check->TargetMonsterCount = 1;
    check->MonterControllers = {"GateSpawn"};
    Run(MainOnly(check));
    EXPECT_EQ(0, gate.spawned);  // the enemy check leaves its points to the level
    Enemy({0, 0, 20});
    Step(2);
    EXPECT_EQ(ProcessState::Failed, Main().State);
    // The watched point reports all its enemies dead after the single allowed intruder has already
    // failed the check. An ended task has to ignore the report, or the loss would turn into a win.
    gate.OnAllEnemyDie();
    EXPECT_EQ(ProcessState::Failed, Main().State);
    EXPECT_EQ(0, view->switches);
}

// Separates the loss that asks a question from the one that does not. A player's death pauses the
// task and offers a revive, each time anew; the container's death is final at once. An NPC's death
// counts for nothing here because the record has no convoy.
TEST_F(ProcessBench, ADeathPausesTheTaskForTheReviveAndOtherLossesAreFinal) {
    auto survive = MakeTask(TaskType::SURVIVAL_TASK);
    survive->ActionTime = 10;
    Run(MainOnly(survive));
    StepFor(1);
    Broadcast(GameMessageType::NpcDie);  // nobody is escorted
    Broadcast(GameMessageType::PlayerDie);
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{false, true}}), ends);
    EXPECT_EQ(ProcessState::Pause, Main().State);
    const float survived = Main().timer;
    StepFor(2);
    EXPECT_FLOAT_EQ(survived, Main().timer);  // the revive page's time counts for nothing

    process->SetContinue(true);
    EXPECT_EQ(ProcessState::Enable, Main().State);
    Broadcast(GameMessageType::PlayerDie);  // a second death is a second question
    EXPECT_EQ(2u, ends.size());
    process->SetContinue(true);
    Broadcast(GameMessageType::Container_Die);
    EXPECT_EQ((std::pair<bool, bool>{false, false}), ends.back());
    process->SetContinue(false);  // the player gives up: the task fails, and the loss was already final
    EXPECT_EQ(ProcessState::Failed, Main().State);
    // Two deaths and the container make three ends. Giving up afterwards still fails the task but
    // must not record a fourth.
    EXPECT_EQ(3u, ends.size());
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ProcessBench, GivingUpFailsTheTaskAndAStageWithoutRevivesOffersNone) {
    auto survive = MakeTask(TaskType::SURVIVAL_TASK);
    survive->ActionTime = 10;
    ProcessAsset asset = MainOnly(survive);
    // With revives off, the same death message that would otherwise give {false, true} gives
    // {false, false}.
    asset.isCanRelive = false;
    Run(asset);
    Broadcast(GameMessageType::PlayerDie);
    EXPECT_EQ((std::pair<bool, bool>{false, false}), ends.back());
    process->SetContinue(false);
    EXPECT_EQ(ProcessState::Failed, Main().State);
    EXPECT_EQ((std::pair<bool, bool>{false, false}), ends.back());
}

// Once a win is decided, nothing that arrives during the delay may change or repeat it. The task
// ends at about 1 second and the win is recorded at about 2, so the calls made at 1.2 fall inside
// the wait.
TEST_F(ProcessBench, AfterAWinNeitherDeathsNorLateTimersEndTheStageAgain) {
    auto survive = MakeTask(TaskType::SURVIVAL_TASK);
    survive->ActionTime = 1;
    ProcessAsset asset = MainOnly(survive);
    asset.DelayTime = 1;
    asset.normalSpeed = true;
    Run(asset);
    StepFor(1.2f);
    EXPECT_EQ(ProcessState::Completed, Main().State);
    EXPECT_FLOAT_EQ(1, Time::Scale());  // normal speed while the delay runs
    Broadcast(GameMessageType::PlayerDie);
    // Called directly, as a late timer would, once as a loss and once as a second win. Either
    // getting through would add an entry to the ends.
    process->OnTaskComplete(false, FailedType::MissionFailed);
    process->OnTaskComplete(true, FailedType::None);
    StepFor(1.2f);
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{true, true}}), ends);
    EXPECT_EQ(1, view->switches);
}

TEST_F(ProcessBench, AnEscortHoldCountsOnlyItsConvoyAndNotTheTimeSpentPaused) {
    // The kinematic body and the small collider let the area's trigger notice the NPC even though
    // the test moves it by setting its position.
    auto npcAt = [this](int id, const Vec3& at) -> SceneNPC& {
        SceneObject& body = world.CreateObject("NPC");
        body.SetLayer(8);
        body.SetTag("NPC");
        body.SetPosition(at);
        body.AddComponent<RigidBody>().isKinematic = true;
        body.AddComponent<SphereCollider>().radius = 0.4f;
        auto& npc = body.AddComponent<SceneNPC>();
        npc.sceneID = id;
        return npc;
    };
    SceneNPC& escorted = npcAt(4, {0, 0, -40});
    SceneNPC& passer = npcAt(7, {0, 0, -30});
    Area("Shelter", {0, 0, 20});
    auto defend = MakeTask(TaskType::DEFEND_AREA);
    defend->TargetArea = "Shelter";
    defend->ActionTime = 6;
    // The ID is matched against sceneID, so NPC 4 is the convoy and NPC 7, which has no entry, is
    // a bystander.
    defend->NpcControlDatas = {{.ID = 4, .IsActivateNpc = true, .IsNpcConvoy = true}};
    // Put together by hand and not through Run, because currentNpcs has to be filled between
    // Create and Activate.
    process = &world.CreateObject("Process").AddComponent<Process>();
    process->Create(MainOnly(defend));
    process->currentNpcs = {&escorted, &passer};  // made by the stage before the task starts
    process->Activate();
    auto& task = dynamic_cast<AreaDefendTask&>(Main());

    Walk({0, 0, 20});  // the player is no convoy
    EXPECT_FALSE(task.inAction);
    escorted.Owner().SetPosition({0, 0, 20});
    StepFor(2);
    EXPECT_TRUE(task.inAction);
    passer.Owner().SetPosition({1, 0, 20});  // another NPC passes through: no business of this hold
    Step(2);
    // The bystander's leaving is the case to watch: taking any NPC's exit for the convoy's would
    // stop the hold while the escorted one is still inside.
    passer.Owner().SetPosition({0, 0, -30});
    Step(2);
    EXPECT_TRUE(task.inAction);

    const float held = task.timer;
    task.OnPause(true);  // the revive page
    StepFor(10);
    task.OnPause(false);
    Step(2);
    // The 10 seconds of pause must not show in the timer. The tolerance leaves room for the two
    // frames stepped after the resume.
    EXPECT_NEAR(held, task.timer, 0.15f);
    // With a little over 2 seconds held, a little under 4 remain; the two frames already stepped
    // carry the timer past 6.
    StepFor(6 - held);
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_EQ(0, NewFaults());
}

}  // namespace
}  // namespace mortwake
