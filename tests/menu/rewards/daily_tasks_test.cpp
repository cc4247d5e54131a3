/*
 * Checks how the daily task pop-up chooses its rows and what a row's buttons do. The choice is
 * tested alone on made-up tasks through the static PickShown; the rest runs on today's real tasks,
 * with type, state and target overwritten before the pop-up opens. A click goes through the row to
 * the task's save data, the consumables and the award, and the rows are then filled again. A row
 * may therefore show another task after a claim, so the tests look at curdata afresh.
 */
#include <gtest/gtest.h>

#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/task/daily_task_data.h"
#include "data/task/daily_task_data_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/rewards/daily_task_child.h"
#include "menu/rewards/daily_task_pop.h"
#include "menu/rewards/reward_pops.h"

namespace mortwake::testing {
namespace {

using State = DailyTaskState;

/// Ten tasks of the given states, numbered 1 to 10.
std::vector<DailyTaskData> TenTasks(const std::vector<State>& states) {
    // The length follows the states passed in, and ids are index + 1, so the expected lists below
    // can be read as positions.
    std::vector<DailyTaskData> tasks(states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        tasks[i].id = static_cast<int>(i) + 1;
        tasks[i].saveData.state = states[i];
    }
    return tasks;
}

// In these cases a row skips claimed tasks, but only as far as leaves a task for each row after
// it: with ten tasks and three rows the limits are 8, 9 and 10. With only task 5 open, row one
// takes 5, row two skips 6 to 8 and stops at 9, and row three takes 10.
TEST(DailyTaskRowsPick, ClaimedTasksGiveWayWhileLaterOnesRemain) {
    const State G = State::Got, O = State::Unfinish, L = State::UnfinishLock;
    struct Case {
        const char* what;
        std::vector<State> states;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"a fresh day", {O, O, O, L, L, L, L, L, L, L}, {1, 2, 3}},
        {"two claimed", {G, G, O, O, O, L, L, L, L, L}, {3, 4, 5}},
        {"the end of the day keeps the last three", {G, G, G, G, G, G, G, G, O, O}, {8, 9, 10}},
        {"every task claimed", {G, G, G, G, G, G, G, G, G, G}, {8, 9, 10}},
        // The last row reaches the tenth task past a claimed ninth.
        {"the first two and the last open", {O, O, G, G, G, G, G, G, G, O}, {1, 2, 10}},
        {"one open in the middle", {G, G, G, G, O, G, G, G, G, G}, {5, 9, 10}},
    };
    for (const Case& c : cases) {
        std::vector<DailyTaskData> tasks = TenTasks(c.states);
        std::vector<DailyTaskData*> list;
        // The list points into tasks, so that vector must outlive it and must not grow meanwhile.
        for (DailyTaskData& task : tasks) list.push_back(&task);
        std::vector<int> shown;
        // An empty pick becomes 0, an id no task has, so it fails the comparison instead of being
        // dereferenced.
        for (DailyTaskData* task : DailyTaskPop::PickShown(list, DailyTaskDataSystem::ShowTaskNum))
            shown.push_back(task ? task->id : 0);
        EXPECT_EQ(c.shown, shown) << c.what;
    }
}

// today holds pointers to the day's tasks, the same objects the rows show, so edits made before
// Open() reach the pop-up.
class DailyTaskPopTest : public RewardPopsFixture {
protected:
    void SetUp() override {
        RewardPopsFixture::SetUp();
        today = DailyTaskDataSystem::TodayTask();
        ASSERT_EQ(static_cast<size_t>(DailyTaskDataSystem::TodayTaskNum), today.size());
    }
    DailyTaskPop& Open() {
        DailyTaskPop* pop = menu.pages->ShowPage<DailyTaskPop>();
        EXPECT_TRUE(pop);
        menu.Frames(1);
        return *pop;
    }
    /// The ids of the tasks the rows show.
    std::vector<int> Rows(const DailyTaskPop& pop) const {
        // A row without a task gives 0, which keeps the result as long as the row list.
        std::vector<int> ids;
        for (const auto& row : pop.childs) ids.push_back(row->curdata ? row->curdata->id : 0);
        return ids;
    }
    static bool Shown(const Ref<Button>& button) { return button->Owner().ActiveSelf(); }
    std::vector<DailyTaskData*> today;
};

TEST_F(DailyTaskPopTest, ClaimingPaysOnceShowsTheAwardAndOpensTheNextTask) {
    // A task that is not a video, finished and waiting.
    DailyTaskData* task = today.at(0);
    task->taskType = DailyTaskType::KillDaroves;
    task->saveData.state = State::CanGet;
    DailyTaskPop& pop = Open();
    DailyTaskChild& row = *pop.childs.at(0);
    // Fatal, because the checks that follow mean nothing if row one shows some other task.
    ASSERT_EQ(task, row.curdata);
    EXPECT_TRUE(Shown(row.getBtn));
    EXPECT_EQ("Recieve", row.getBtnTxt->key);
    EXPECT_FALSE(Shown(row.adsBtn));
    EXPECT_EQ(std::to_string(task->saveData.curNum) + "/" + std::to_string(task->targetNum), row.processTxt->text);
    EXPECT_EQ("X" + std::to_string(task->GetRewardCount()), row.countTxt->text);

    const int rewardId = task->GetRewardID();
    const int before = ConsumeDataSystem::GetCount(static_cast<ConsumeType>(rewardId));
    const int fourth = today.at(3)->id;
    // The fourth task must start locked; otherwise finding it open after the claim would prove
    // nothing.
    ASSERT_EQ(State::UnfinishLock, today.at(3)->saveData.state);
    row.GetClick();
    EXPECT_EQ(State::Got, task->saveData.state);
    EXPECT_EQ(before + task->GetRewardCount(), ConsumeDataSystem::GetCount(static_cast<ConsumeType>(rewardId)));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{rewardId, task->GetRewardCount()}}), Awards());
    EXPECT_EQ(State::Unfinish, today.at(3)->saveData.state) << "the next locked task opens at once";
    // Three rows showed tasks one, two and three. With the first claimed and the fourth opened,
    // they show two, three and four.
    EXPECT_EQ((std::vector<int>{today.at(1)->id, today.at(2)->id, fourth}), Rows(pop)) << "the rows move up";

    // The claimed task is gone from the rows; nothing claims it again.
    CloseAwards();
    // row is the same widget but now shows the second task, so the click must neither pay the
    // first reward again nor raise an award.
    row.GetClick();
    EXPECT_EQ(before + task->GetRewardCount(), ConsumeDataSystem::GetCount(static_cast<ConsumeType>(rewardId)));
    EXPECT_TRUE(Awards().empty());
}

TEST_F(DailyTaskPopTest, AWatchTaskPlaysItsAdvertUntilDoneAndAFailedAdvertChangesNothing) {
    DailyTaskData* task = today.at(0);
    task->taskType = DailyTaskType::WatchADS;
    // A target of 2 gives one step where the advert button must stay and one where it must give
    // way.
    task->targetNum = 2;
    task->saveData.curNum = 0;
    task->saveData.state = State::Unfinish;
    DailyTaskPop& pop = Open();
    DailyTaskChild& row = *pop.childs.at(0);
    EXPECT_TRUE(Shown(row.adsBtn));
    EXPECT_FALSE(Shown(row.getBtn));

    sdk->isTest = false;  // no advert service answers here: a failure
    row.GetClick();
    // The failure is not expected at once, so a few frames pass before the tip is looked for.
    menu.Frames(3);
    EXPECT_TRUE(TipShown("Watch_Failed"));
    EXPECT_EQ(0, task->saveData.curNum);
    EXPECT_EQ(State::Unfinish, task->saveData.state);

    // Each watched advert counts; the last one makes it claimable and the claim button replaces the advert's.
    sdk->isTest = true;
    row.GetClick();
    // There are no frames between click and check: in the test mode the advert is answered within
    // the call. One of two watched leaves the task unfinished.
    EXPECT_EQ(1, task->saveData.curNum);
    EXPECT_TRUE(Shown(row.adsBtn));
    row.GetClick();
    EXPECT_EQ(State::CanGet, task->saveData.state);
    EXPECT_FALSE(Shown(row.adsBtn));
    EXPECT_TRUE(Shown(row.getBtn));
    EXPECT_EQ("2/2", row.processTxt->text);
}

TEST_F(DailyTaskPopTest, AnUnfinishedTaskLeadsToItsPageAndTheDebugClaimActsOnlyInTheTestMode) {
    DailyTaskData* task = today.at(0);
    task->taskType = DailyTaskType::FinishStage;
    task->saveData.state = State::Unfinish;
    task->jumpPage = static_cast<int>(GoToPageType::MapPage);
    DailyTaskPop& pop = Open();
    DailyTaskChild& row = *pop.childs.at(0);
    EXPECT_EQ("GoFinish", row.getBtnTxt->key);
    EXPECT_FALSE(row.testBtn->ActiveSelf()) << "no debug claim for a player";

    // Calls the handler directly, because hiding the button is not enough: the handler itself must
    // refuse outside the test mode.
    row.TestClick();
    EXPECT_EQ(State::Unfinish, task->saveData.state);
    EXPECT_TRUE(Awards().empty());

    // DataManager is reached through a shared instance, so the flag is put back by hand below to
    // keep it from leaking into later checks.
    DataManager::Instance()->isTest = true;
    // The button's visibility is decided when the rows are drawn, so the new flag shows only after
    // a refresh.
    pop.Refresh();
    EXPECT_TRUE(row.testBtn->ActiveSelf());
    row.TestClick();
    // The debug claim takes an unfinished task straight to Got, without passing through CanGet.
    EXPECT_EQ(State::Got, task->saveData.state);
    DataManager::Instance()->isTest = false;

    // After the debug claim row one holds a different task, whose type is not known. It is turned
    // into a stage task with a known page, then redrawn before the click.
    DailyTaskChild& next = *pop.childs.at(0);
    ASSERT_TRUE(next.curdata);
    next.curdata->taskType = DailyTaskType::FinishStage;
    next.curdata->jumpPage = static_cast<int>(GoToPageType::MapPage);
    next.Refresh();
    next.GetClick();
    menu.Seconds(1.5f);
    EXPECT_FALSE(pop.IsShown());
    GamePage* map = menu.pages->GetPage("MapPage", false);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->IsShown());
}

}  // namespace
}  // namespace mortwake::testing
