/*
 * Walks a player through lock tasks and dialogue boxes on a stage with its page manager. Start
 * makes a main task that finds its lock area by name; a test then walks in, presses the command,
 * steps through the camera cut until the puzzle page shows, and solves, fails or outwaits it. The
 * dialogue bench builds on the lock bench, adds lines to the shared dialogue table and reads the
 * box from the UI pool. Waits are chosen around the cut and the line times, so changing those
 * durations means changing the waits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "app/ui_text.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/ui/ui_image.h"
#include "stage/dialogue_system.h"
#include "stage/door_color_lock_pop.h"
#include "stage/key_lock_pop.h"
#include "stage/key_lock_scenes.h"
#include "stage/open_box_lock_pop.h"
#include "stage/open_lock_task.h"
#include "stage/open_treasure_plot.h"
#include "stage/role_dialogue.h"
#include "stage_bench.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

using testing::MakeTask;
using testing::StageBench;

/// A stage with the page manager, a lock at 20 m with its camera plot, and the main task of opening it.
class LockTaskBench : public StageBench {
protected:
    void SetUp() override {
        StageBench::SetUp();
        Application::SetScreenSize({1280, 720});
        store = Preferences::Open(folder.Path());
        pages = UIManager::Instance();
        ASSERT_NE(nullptr, pages);
        // The name is the link to the task, whose TargetArea must match it.
        TaskTrigger& lock = Area("Lock", {0, 0, 20});
        plot = &lock.Owner().AddComponent<OpenTreasurePlot>();
        // Short, so that the waits of a second or more in the tests outlast the cut.
        plot->aniDuration = 0.2f;
    }
    OpenLockTask& Start(LockTaskType type, float limit = 0) {
        auto data = MakeTask(TaskType::OPEN_LOCK);
        data->TargetArea = "Lock";
        data->LockType = static_cast<int>(type);
        data->LockLength = 2;
        data->LimitTime = limit;
        ProcessAsset asset;
        asset.MainTask = data;
        Run(asset);
        // A cast to a reference throws if the process built another kind of task, so a test stops
        // here instead of going on with a null pointer.
        return dynamic_cast<OpenLockTask&>(*process->MainTask);
    }
    template <typename T>
    bool Shown() {
        // Null is taken as not shown, since the page may not have been opened yet.
        T* page = pages->GetPage<T>();
        return page && page->IsShown();
    }

    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    UIManager* pages = nullptr;
    OpenTreasurePlot* plot = nullptr;
};

TEST_F(LockTaskBench, ALockWithoutAPuzzleOpensOnceWhenThePlayerGetsThere) {
    OpenLockTask& task = Start(LockTaskType::None);
    EXPECT_EQ(1u, view->targetPoints);
    Walk({0, 0, 20});
    EXPECT_EQ(ProcessState::Completed, task.State);
    // Leaves the area and enters it again: a completed lock must not throw its switch a second
    // time.
    Walk({0, 0, -50});
    Walk({0, 0, 20});
    EXPECT_EQ(1, view->switches);
}

TEST_F(LockTaskBench, TheKeyLockOpensAfterTheCutAndItsSolutionCompletesTheTask) {
    OpenLockTask& task = Start(LockTaskType::KeyLock);
    Walk({0, 0, 20});
    EXPECT_EQ("UNLOCK", view->commandKey);
    ASSERT_TRUE(view->PressCommand());
    EXPECT_FALSE(view->commandShown);
    StepFor(0.5f);
    EXPECT_FALSE(Shown<KeyLockPop>());  // still black
    StepFor(1);
    ASSERT_TRUE(Shown<KeyLockPop>());
    pages->GetPage<KeyLockPop>()->OnBack();  // the back key cannot leave it
    EXPECT_TRUE(Shown<KeyLockPop>());

    task.SuccessOpen();  // as the last pin sets
    StepFor(1.2f);
    EXPECT_EQ(ProcessState::Completed, task.State);
    // With its trigger switched off, the lock cannot be entered again.
    EXPECT_FALSE(task.lockTrigger->Owner().ActiveSelf());
    EXPECT_FALSE(plot->Cutting());
}

TEST_F(LockTaskBench, RunningOutOfTimeAtTheKeyLockClosesItAndALateSolutionOpensNothing) {
    OpenLockTask& task = Start(LockTaskType::KeyLock, 3);
    Walk({0, 0, 20});
    view->PressCommand();
    StepFor(1.5f);
    ASSERT_TRUE(Shown<KeyLockPop>());
    // 1.5 + 2 = 3.5 s, past the limit of 3 while the puzzle is still open.
    StepFor(2);
    EXPECT_EQ(ProcessState::Failed, task.State);
    EXPECT_FALSE(Shown<KeyLockPop>());
    // The key lock has a scene of its own beside the page, and both must go when time runs out.
    EXPECT_FALSE(KeyLockScenes::Instance()->Owner().ActiveSelf());
    EXPECT_FALSE(plot->Cutting());
    // A failed task stays failed: the solution neither changes its state nor throws the switch.
    task.SuccessOpen();
    StepFor(1.2f);
    EXPECT_EQ(ProcessState::Failed, task.State);
    EXPECT_EQ(0, view->switches);
}

TEST_F(LockTaskBench, AFailedColourLockResumesTheBattleAndOffersTheLockAgain) {
    OpenLockTask& task = Start(LockTaskType::WireColorLock);
    Walk({0, 0, 20});
    view->PressCommand();
    StepFor(1.5f);
    ASSERT_TRUE(Shown<DoorColorLockPop>());
    DoorColorLockPop& lock = *pages->GetPage<DoorColorLockPop>();
    lock.OnBack();
    EXPECT_TRUE(Shown<DoorColorLockPop>());
    // Closes the page and clears isOpening at once, before a frame runs; the cut takes until after
    // the next wait to end.
    lock.SetFailed();
    EXPECT_FALSE(Shown<DoorColorLockPop>());
    EXPECT_FALSE(task.isOpening);
    StepFor(1.2f);
    EXPECT_FALSE(plot->Cutting());
    // The command is offered on entering the area, so the player has to leave and come back for
    // another try. Failing the puzzle leaves the task enabled, unlike running out of time.
    Walk({0, 0, -50});
    Walk({0, 0, 20});
    EXPECT_TRUE(view->commandShown);  // another try
    EXPECT_EQ(ProcessState::Enable, task.State);
}

TEST_F(LockTaskBench, TheBoxLockStaysUntilItsLastWheelMatches) {
    OpenBoxLockPop* pop = pages->ShowPage<OpenBoxLockPop>(false, [](OpenBoxLockPop& p) { p.SetPassword(3); });
    ASSERT_NE(nullptr, pop);
    int opened = 0;
    pop->SetCallBack({pop, [&opened] { ++opened; }}, {});
    pop->OnBack();
    EXPECT_TRUE(pop->IsShown());
    // One up, with 9 turning to 0, is always a wrong digit. The password is read from the page, so
    // the test holds for any digits.
    EXPECT_FALSE(pop->CheckPassword(0, (pop->password[0] + 1) % 10));  // a wrong stop costs nothing
    // Each match is kept while the others are tried; the third one calls back once and closes the
    // page.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pop->CheckPassword(i, pop->password[i]));
    EXPECT_EQ(1, opened);
    EXPECT_FALSE(pop->IsShown());
}

/// The dialogue box from the pool, over the table's lines and lines a test adds.
class DialogueBench : public LockTaskBench {
protected:
    // A tag for added lines, apart from the table's tags 1, 2 and 3 used below.
    static constexpr int kTestTag = 9001;
    void TearDown() override {
        // The table is shared, so it is dropped to keep added lines out of the next test.
        DialogueSystem::Unload();
        LockTaskBench::TearDown();
    }
    static void Line(int tag, int index, const std::string& portrait, const std::string& key) {
        auto line = std::make_shared<DialogueData>();
        line->tag = tag;
        line->index = index;
        line->roleImg = portrait;
        line->dialogueStr = key;
        DialogueSystem::GetData(tag);  // loads the table first
        DialogueSystem::Add(line);
    }
    // Null when no box is out, which the tests use to check that it has closed.
    RoleDialogue* Box() { return pages->uiPool->GetUIPool<RoleDialogue>(); }
};

TEST_F(DialogueBench, LinesFollowTheirOrderWithTheirPortraitsAndTheLastOneClosesTheBox) {
    // Added out of order on purpose: the index decides which line comes next, not the order of
    // adding.
    Line(kTestTag, 1, "Portrait_Nurse", "DIALOGUE_2_1");
    Line(kTestTag, 0, "Portrait_Mechanic", "DIALOGUE_1_1");
    Line(kTestTag, 2, "NoSuchFace", "DIALOGUE_1_2");
    RoleDialogue* box = pages->ShowDialogue(UIPoolRoot::NormalRoot, kTestTag, 0, 3);
    ASSERT_NE(nullptr, box);
    ASSERT_EQ(box, Box());
    EXPECT_EQ("DIALOGUE_1_1", box->roleTxt->key);
    auto mechanic = box->roleImg->sprite;
    // Just short of the line's 3 s; the 0.3 s that follow take it to 3.2 s and over to the next
    // line.
    StepFor(2.9f);
    EXPECT_EQ("DIALOGUE_1_1", box->roleTxt->key);
    StepFor(0.3f);
    EXPECT_EQ("DIALOGUE_2_1", box->roleTxt->key);
    EXPECT_NE(mechanic, box->roleImg->sprite);
    auto nurse = box->roleImg->sprite;
    box->Skip();  // a tap on the box
    EXPECT_EQ("DIALOGUE_1_2", box->roleTxt->key);
    EXPECT_EQ(nurse, box->roleImg->sprite);  // a face without a picture keeps the last one
    StepFor(3.2f);
    EXPECT_FALSE(Box());
    EXPECT_EQ(0, NewFaults());
}

TEST_F(DialogueBench, ASlowedGameSlowsTheDialogue) {
    Line(kTestTag, 0, "Portrait_Mechanic", "DIALOGUE_1_1");
    Line(kTestTag, 1, "Portrait_Nurse", "DIALOGUE_2_1");
    Time::SetScale(0.5f);
    RoleDialogue* box = pages->ShowDialogue(UIPoolRoot::NormalRoot, kTestTag, 0, 1);
    ASSERT_NE(nullptr, box);
    // Still short of the line's 1 s; the next 0.4 s add 0.2 s of game time and bring it to 1.1 s.
    StepFor(1.8f);  // 0.9 s of game time
    EXPECT_EQ("DIALOGUE_1_1", box->roleTxt->key);
    StepFor(0.4f);
    EXPECT_EQ("DIALOGUE_2_1", box->roleTxt->key);
    // The scale is global and would slow the tests that run after this one.
    Time::SetScale(1);
}

TEST_F(DialogueBench, ADialogueWithoutALineZeroShowsNothingAndANewOneReplacesTheOld) {
    Line(kTestTag, 1, "Portrait_Nurse", "DIALOGUE_2_1");
    pages->ShowDialogue(UIPoolRoot::NormalRoot, kTestTag, 0, 3);
    EXPECT_FALSE(Box());
    pages->ShowDialogue(UIPoolRoot::NormalRoot, 12345, 0, 3);  // no such dialogue
    EXPECT_FALSE(Box());
    RoleDialogue* first = pages->ShowDialogue(UIPoolRoot::NormalRoot, 1, 0, 3);
    RoleDialogue* second = pages->ShowDialogue(UIPoolRoot::NormalRoot, 2, 0, 3);
    // The open box is reused, so `first` now shows the second dialogue too.
    EXPECT_EQ(first, second);
    EXPECT_EQ("DIALOGUE_2_0", second->roleTxt->key);
}

TEST_F(DialogueBench, ADialoguePlotOpensTheBoxAtItsFirstLine) {
    ProcessAsset asset;
    asset.MainTask = MakeTask(TaskType::SURVIVAL_TASK);
    // Long enough for the task to be still running when its plot, set to play during the task, has
    // to start.
    asset.MainTask->ActionTime = 30;
    ProcessPlotData plot{.Duration = 5, .Position = PlotPosition::DURING_TASK, .Type = GamePlotType::DIALOGUE};
    plot.DialogueTag = 3;
    plot.DialogueTime = 2;
    asset.MainTask->Position = {0, 0, 0};
    asset.Plots = {plot};
    Run(asset);
    Step(2);
    ASSERT_TRUE(Box());
    EXPECT_EQ("DIALOGUE_3_0", Box()->roleTxt->key);
}

}  // namespace
}  // namespace mortwake
