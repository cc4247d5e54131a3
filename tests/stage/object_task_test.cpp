/*
 * Runs stages whose main task collects, searches, opens, places, carries, destroys or picks up
 * objects, and checks the task through its state, its triggers and what the view was told. A test
 * lays down named trigger areas, fills a TaskData with the same names and hands it to Start, which
 * runs the process. It then drives play by walking the player into areas, pressing the view's
 * command and stepping frames. Holds are timed in frames of about 0.05 s, so frame counts and
 * ActionTime belong together: changing one means working out the other again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage_info.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "stage/change_gun_task.h"
#include "stage/collect_object_task.h"
#include "stage/destroy_object_task.h"
#include "stage/open_object_task.h"
#include "stage/place_object_task.h"
#include "stage/search_object_task.h"
#include "stage/transport_object_task.h"
#include "stage_bench.h"

namespace mortwake {
namespace {

using testing::MakeTask;
using testing::StageBench;

/// Stages whose main task deals with objects along the road, 20 m apart from z = 0.
class ObjectTaskBench : public StageBench {
protected:
    /// Triggers "Target0".. along the road, then the main task of `type` over them.
    std::vector<TaskTrigger*> Targets(int count, const std::string& prefix = "Target") {
        // The pointers come back in name order: index 1 is the prefix plus "1" at z = 20, where
        // the tests walk to reach it.
        std::vector<TaskTrigger*> made;
        for (int i = 0; i < count; ++i) made.push_back(&Area(prefix + std::to_string(i), {0, 0, 20.0f * i}));
        return made;
    }
    static std::vector<std::string> Names(int count, const std::string& prefix = "Target") {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
        return names;
    }
    Task& Start(std::shared_ptr<TaskData> data) {
        ProcessAsset asset;
        asset.MainTask = std::move(data);
        Run(asset);
        return *process->MainTask;
    }
    // Lies off the road, 40 m to the side and 50 m before the first target, so the next walk to a
    // target enters its area anew.
    void Away() { Walk({40, 0, -50}); }
};

TEST_F(ObjectTaskBench, CollectingCountsEachTargetOnceAndPausingHidesOnlyTheMarkers) {
    auto targets = Targets(2);
    auto data = MakeTask(TaskType::COLLECT_OBJECT);
    data->TargetObjects = Names(2);
    Task& task = Start(data);
    ASSERT_NE(nullptr, dynamic_cast<CollectObjectTask*>(&task));
    EXPECT_EQ("2", view->format);
    EXPECT_EQ(2u, view->targetPoints);

    Walk({0, 0, 0});
    EXPECT_FALSE(targets[0]->Owner().ActiveSelf());
    EXPECT_EQ(1, view->current);
    EXPECT_EQ(2, view->target);
    EXPECT_EQ(1u, view->targetPoints);

    task.OnPause(true);
    EXPECT_EQ(0u, view->targetPoints);
    EXPECT_EQ(2, view->target);  // the counter stays
    task.OnPause(false);
    EXPECT_EQ(1u, view->targetPoints);

    Walk({0, 0, 20});
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_EQ(1, view->switches);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ObjectTaskBench, ASearchTakesItsTimeAtEveryObjectAndDecoysCountForNothing) {
    Targets(1);
    TaskTrigger& decoy = Area("Decoy", {0, 0, 40});
    auto data = MakeTask(TaskType::SEARCH_OBJECT);
    data->TargetObjects = Names(1);
    data->ConfuseObjects = {"Decoy"};
    data->ActionTime = 1;
    Task& task = Start(data);
    EXPECT_EQ(2u, view->targetPoints);  // decoys are marked alike

    // The decoy offers the search, fills the bar, and counts nothing.
    Walk({0, 0, 40});
    EXPECT_TRUE(view->commandShown);
    EXPECT_EQ("SEARCHING", view->commandKey);
    EXPECT_TRUE(view->PressCommand());
    EXPECT_FALSE(view->commandShown);
    // Ten frames are about half of the one-second search, and the twelve after them carry it past
    // the end, to about 1.1 s.
    Step(10);
    EXPECT_TRUE(view->operationShown);
    EXPECT_NEAR(0.5f, view->operation, 0.1f);
    Step(12);
    EXPECT_EQ(ProcessState::Completed, decoy.State);
    EXPECT_EQ(0, view->current);
    EXPECT_EQ(1u, view->targetPoints);

    // Leaving half-way loses the progress.
    Walk({0, 0, 0});
    view->PressCommand();
    Step(8);
    Away();
    EXPECT_FLOAT_EQ(0, task.timer);
    EXPECT_FALSE(task.inAction);
    EXPECT_FALSE(view->operationShown);

    // A second press while searching changes nothing; the whole hold finds the target.
    Walk({0, 0, 0});
    view->PressCommand();
    Step(8);
    const float held = task.timer;
    // The first press hid the button, so the stored callback is called directly. No frame passes
    // between the two readings, so any difference would come from the press itself.
    view->command();
    EXPECT_FLOAT_EQ(held, task.timer);
    // 8 + 14 frames make about 1.1 s. Had the second press restarted the hold, 14 frames would
    // give only 0.7 s and the task would still be open.
    Step(14);
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ObjectTaskBench, TimeSpentPausedOnTheRevivePageIsNoSearch) {
    Targets(1);
    auto data = MakeTask(TaskType::SEARCH_OBJECT);
    data->TargetObjects = Names(1);
    data->ActionTime = 5;
    Task& task = Start(data);
    Walk({0, 0, 0});
    view->PressCommand();
    StepFor(1);
    const float held = task.timer;
    task.OnPause(true);
    // Ten paused seconds are twice the ActionTime of 5, so counting them would complete the task.
    // The 0.25 s tolerance below leaves room for the two frames stepped after the pause.
    StepFor(10);
    task.OnPause(false);
    Step(2);
    EXPECT_NEAR(held, task.timer, 0.25f);
    EXPECT_EQ(ProcessState::Enable, task.State);
}

TEST_F(ObjectTaskBench, RemainingDecoysVanishOnceTheLastTargetIsFound) {
    Targets(1);
    TaskTrigger& decoy = Area("Decoy", {0, 0, 40});
    auto data = MakeTask(TaskType::SEARCH_OBJECT);
    data->TargetObjects = Names(1);
    data->ConfuseObjects = {"Decoy"};
    data->ActionTime = 0.5f;
    Task& task = Start(data);
    Walk({0, 0, 0});
    view->PressCommand();
    // About 1 s, twice the hold of 0.5 s. The player never goes near the decoy, so it is the
    // task's completion that hides it.
    Step(20);
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_FALSE(decoy.Owner().ActiveSelf());
}

TEST_F(ObjectTaskBench, AnOpenHoldNeedsTheButtonAndStartsAgainAtTheNextTarget) {
    Targets(2);
    auto data = MakeTask(TaskType::OPEN_OBJECT);
    data->TargetObjects = Names(2);
    data->ActionTime = 1;
    Task& task = Start(data);
    Walk({0, 0, 0});
    EXPECT_EQ("OPEN", view->commandKey);
    Step(30);
    EXPECT_EQ(0, view->current);  // standing there opens nothing
    view->PressCommand();
    Step(25);
    EXPECT_EQ(1, view->current);
    EXPECT_FLOAT_EQ(0, task.timer);
    EXPECT_FALSE(view->operationShown);

    Walk({0, 0, 20});
    view->PressCommand();
    // The timer was cleared at the first target, so ten frames fill only half of a new hold. Time
    // carried over from the first would have finished it here.
    Step(10);
    EXPECT_EQ(1, view->current);
    Step(15);
    EXPECT_EQ(ProcessState::Completed, task.State);
}

TEST_F(ObjectTaskBench, PlacingShowsTheObjectOfEachArea) {
    Targets(2, "Area");
    SceneObject& charge0 = world.CreateObject("Charge0");
    SceneObject& charge1 = world.CreateObject("Charge1");
    auto data = MakeTask(TaskType::PLACE_OBJECT);
    // Areas and objects pair up by index: Area1 shows Charge1. The player visits Area1 first, so
    // showing objects in order of arrival would bring up Charge0 and fail.
    data->TargetAreas = Names(2, "Area");
    data->TargetObjects = {"Charge0", "Charge1"};
    data->ActionTime = 0.5f;
    Task& task = Start(data);
    auto& place = dynamic_cast<PlaceObjectTask&>(task);
    ASSERT_EQ(2u, place.TargetObjects.size());
    EXPECT_FALSE(charge0.ActiveSelf());  // hidden until placed

    Walk({0, 0, 20});
    EXPECT_EQ("PLACING", view->commandKey);
    view->PressCommand();
    Step(15);
    EXPECT_TRUE(charge1.ActiveSelf());
    EXPECT_FALSE(charge0.ActiveSelf());
    EXPECT_EQ(1, view->current);

    Walk({0, 0, 0});
    view->PressCommand();
    Step(15);
    EXPECT_TRUE(charge0.ActiveSelf());
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ObjectTaskBench, TransportCarriesOneObjectAtATimeToTheDropOff) {
    auto cans = Targets(2, "Can");
    TaskTrigger& truck = Area("Truck", {0, 0, 60});
    auto data = MakeTask(TaskType::TRANSPORT_OBJECT);
    data->TargetObjects = Names(2, "Can");
    data->TargetArea = "Truck";
    // The cans show a model, which rides on the carrier's back while carried.
    SceneObject& back = player->AddChild("Hips").AddChild("Chest").AddChild("Back");
    SceneObject& canModel = cans[0]->Owner().AddChild("Body");
    Task& task = Start(data);
    auto& transport = dynamic_cast<TransportObjectTask&>(task);
    EXPECT_EQ(2u, view->targetPoints);

    Walk({0, 0, 60});  // nothing carried: the truck takes nothing
    EXPECT_EQ(0, view->current);

    // currentIndex is the index of the carried can and -1 while nothing is carried. Picking up can
    // 0 hides it and freezes can 1, so the pass at z = 20 below leaves the index at 0.
    Walk({0, 0, 0});
    EXPECT_EQ(0, transport.currentIndex);
    EXPECT_FALSE(cans[0]->Owner().ActiveSelf());
    EXPECT_EQ(ProcessState::Freezing, cans[1]->State);  // the other one cannot be taken meanwhile
    EXPECT_EQ(1u, view->targetPoints);                  // only the drop-off is marked
    EXPECT_EQ(&back, canModel.Parent());
    EXPECT_TRUE(canModel.ActiveInHierarchy());
    Walk({0, 0, 20});
    EXPECT_EQ(0, transport.currentIndex);

    Walk({0, 0, 60});
    EXPECT_EQ(1, view->current);
    EXPECT_EQ(&cans[0]->Owner(), canModel.Parent());  // delivered: gone from the back with its can
    EXPECT_FALSE(canModel.ActiveInHierarchy());
    EXPECT_EQ(-1, transport.currentIndex);
    EXPECT_EQ(ProcessState::Enable, cans[1]->State);

    Walk({0, 0, 20});
    Walk({0, 0, 60});
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_FALSE(truck.Owner().ActiveSelf());
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ObjectTaskBench, ATargetFallsToTheHitThatUsesUpItsEnduranceAndTheShotCheckForeseesTheLast) {
    auto nests = Targets(2, "Nest");
    for (TaskTrigger* nest : nests) nest->Endurance = 100;
    auto data = MakeTask(TaskType::DESTROY_OBJECT);
    data->TargetObjects = Names(2, "Nest");
    Task& task = Start(data);

    DamageInfo hit;
    // Endurance 100 less 60 leaves 40, so the first hit changes no state and the second, larger
    // than what is left, brings the target down.
    hit.damage = 60;
    nests[0]->OnHit(hit);
    EXPECT_EQ(ProcessState::Enable, nests[0]->State);
    nests[0]->OnHit(hit);
    EXPECT_FALSE(nests[0]->Owner().ActiveSelf());
    EXPECT_EQ(1, view->current);

    // FinishSimulate tells whether the falls foreseen since StartSimulate would complete the task.
    // One nest is already down, so the foreseen fall of the other turns it true.
    task.StartSimulate();
    EXPECT_FALSE(task.FinishSimulate());
    nests[1]->OnSimulateComplete();
    EXPECT_TRUE(task.FinishSimulate());
    EXPECT_EQ(ProcessState::Enable, task.State);  // a simulated shot changes nothing

    // Exactly the full endurance: reaching zero is enough, the damage need not exceed it.
    hit.damage = 100;
    nests[1]->OnHit(hit);
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(ObjectTaskBench, ChangingGunsSkipsAPlayerBusyReloadingAndShieldsEachPickUp) {
    GameScene& scene = world.CreateObject("GameScene").AddComponent<GameScene>();
    Player& hero = player->AddComponent<Player>();
    scene.player = &hero;
    auto guns = Targets(2, "Gun");
    auto data = MakeTask(TaskType::CHANGE_GUN);
    data->TargetObjects = Names(2, "Gun");
    data->GunNames = {"Gun_MP5", "Gun_M870"};
    Task& task = Start(data);
    EXPECT_EQ("2", view->format);

    // A refused pick-up must leave the trigger enabled, or the gun could never be taken after the
    // reload.
    hero.SetState(Player::RELOAD_STATE());
    Walk({0, 0, 0});
    EXPECT_EQ(ProcessState::Enable, guns[0]->State);
    EXPECT_LE(hero.invincibleTime, 0);  // no shield was given
    hero.SetState(Player::IDLE_STATE());
    // The player still stands in the gun's area after the reload, so it has to leave and come back
    // to enter it again.
    Away();
    Walk({0, 0, 0});
    EXPECT_FALSE(guns[0]->Owner().ActiveSelf());
    EXPECT_GT(hero.invincibleTime, 1.8f);
    EXPECT_EQ(1, view->current);

    Walk({0, 0, 20});
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_EQ(1, view->switches);
}

}  // namespace
}  // namespace mortwake
