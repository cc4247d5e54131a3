/*
 * Checks the three systems that hand out recurring goals: daily tasks, achievements and the
 * sign-in week. Tests report events through SetValue or edit saveData directly, then compare
 * states and counters, often across a Restart to prove that progress was written to the save.
 * Where exact filters and targets matter, a small table replaces the shipped one before the system
 * is first used. Day changes are triggered by calling the refresh methods, not by moving the
 * clock.
 */
#include "data/task/daily_task_data_system.h"

#include <gtest/gtest.h>

#include "data/shipped_data_fixture.h"
#include "data/task/achievement_data_system.h"
#include "data/task/daily_award_system.h"

namespace mortwake {
namespace {

using TaskTest = testing::ShippedDataTest;

// Copies the states in list order, so they are a snapshot that later changes to the tasks do not
// alter.
std::vector<DailyTaskState> States(const std::vector<DailyTaskData*>& tasks) {
    std::vector<DailyTaskState> states;
    for (const DailyTaskData* task : tasks) states.push_back(task->saveData.state);
    return states;
}

TEST_F(TaskTest, ADayDrawsTenTasksShowsAdvertsFirstAndThreeAtATime) {
    DailyTaskDataSystem::Init();
    const auto& today = DailyTaskDataSystem::TodayTask();
    ASSERT_EQ(10u, today.size());
    size_t adverts = 0;
    while (adverts < today.size() && today[adverts]->taskType == DailyTaskType::WatchADS) ++adverts;
    // The loop above stopped at the first task that is not an advert, so an advert found from here
    // on would be out of order.
    for (size_t i = adverts; i < today.size(); ++i) EXPECT_NE(DailyTaskType::WatchADS, today[i]->taskType);
    auto states = States(today);
    EXPECT_EQ(3, std::count(states.begin(), states.end(), DailyTaskState::Unfinish));
    EXPECT_EQ(7, std::count(states.begin(), states.end(), DailyTaskState::UnfinishLock));

    // Collecting one reveals the next.
    today[0]->saveData.curNum = today[0]->targetNum;
    // The state is set by hand, so Save is needed for the restart below to see it.
    today[0]->saveData.state = DailyTaskState::Got;
    today[0]->Save();
    // With three tasks open at first, collecting the one at index 0 frees a place, and this call
    // opens index 3.
    DailyTaskDataSystem::SetShowTask();
    EXPECT_EQ(DailyTaskState::Unfinish, today[3]->saveData.state);

    // Ids are kept rather than pointers because Restart drops the loaded rows; comparing the
    // vectors checks the order as well as the choice.
    std::vector<int> ids;
    for (const DailyTaskData* task : today) ids.push_back(task->id);
    Restart();
    DailyTaskDataSystem::Init();
    std::vector<int> again;
    for (const DailyTaskData* task : DailyTaskDataSystem::TodayTask()) again.push_back(task->id);
    EXPECT_EQ(ids, again);
    EXPECT_EQ(DailyTaskState::Got, DailyTaskDataSystem::TodayTask()[0]->saveData.state);
}

TEST_F(TaskTest, AShortChapterKeepsItsDayAcrossARestart) {
    // Rows 1 and 2 have limitedID 1 and row 3 has 2, so a fresh save can draw just two tasks, well
    // short of the usual ten.
    Table("DailyTaskData", R"(<DailyTaskDatas>
  <DailyTaskData id="1" taskType="2" weaponType="-1" enemyType="1" targetNum="2" limitedID="1" rewardID="11003_100" weight="1"/>
  <DailyTaskData id="2" taskType="2" weaponType="5" enemyType="-1" targetNum="5" limitedID="1" rewardID="11003_100" weight="1"/>
  <DailyTaskData id="3" taskType="6" weaponType="-1" enemyType="-1" targetNum="5" limitedID="2" rewardID="11003_100" weight="1"/>
</DailyTaskDatas>)");
    DailyTaskDataSystem::Init();
    ASSERT_EQ(2u, DailyTaskDataSystem::TodayTask().size());
    DailyTaskData& elite = *DailyTaskDataSystem::GetData(1);
    // Category 0 fails row 1, which wants enemyType 1, and the rifle fails row 2, which wants
    // weaponType 5.
    DailyTaskDataSystem::SetValue(DailyTaskType::KillDaroves, 1, WeaponType::AssaultRifle, 0);
    EXPECT_EQ(0, elite.saveData.curNum);  // not an elite
    DailyTaskDataSystem::SetValue(DailyTaskType::KillDaroves, 1, WeaponType::AssaultRifle, 1);
    // This second kill of category 1 brings row 1 to its target of 2, and being a sniper kill it
    // also gives row 2 its first count.
    DailyTaskDataSystem::SetValue(DailyTaskType::KillDaroves, 1, WeaponType::Sniper, 1);
    EXPECT_EQ(DailyTaskState::CanGet, elite.saveData.state);
    EXPECT_EQ(1, DailyTaskDataSystem::GetData(2)->saveData.curNum);  // sniper kills only
    elite.saveData.state = DailyTaskState::Got;
    elite.Save();

    Restart();
    DailyTaskDataSystem::Init();  // fewer than ten is still today's list: no redraw
    EXPECT_EQ(DailyTaskState::Got, DailyTaskDataSystem::GetData(1)->saveData.state);
    EXPECT_EQ(1, DailyTaskDataSystem::GetData(2)->saveData.curNum);
    // A refresh clears both the collected state and partial progress; the same two rows are the
    // only candidates, so both are drawn again.
    DailyTaskDataSystem::SetDayRefresh();
    EXPECT_EQ(DailyTaskState::Unfinish, DailyTaskDataSystem::GetData(1)->saveData.state);
    EXPECT_EQ(0, DailyTaskDataSystem::GetData(2)->saveData.curNum);
    // The count is the part of rewardID after the underscore: 11003_100 gives 100.
    EXPECT_EQ(100, DailyTaskDataSystem::GetData(1)->GetRewardCount());
}

TEST_F(TaskTest, AchievementFiltersAndLaddersFollowTheirRules) {
    Table("AchievementData", R"(<AchievementDatas>
  <AchievementData id="1" achievementType="2" targetNum="10,50" limitedWeapon="-1" enemyType="0" rewardID="11003,11004" rewardNum="100,5"/>
  <AchievementData id="2" achievementType="2" targetNum="1" limitedWeapon="-1" enemyType="-1" rewardID="11003" rewardNum="1"/>
  <AchievementData id="3" achievementType="2" targetNum="1" limitedWeapon="-1" enemyType="2" rewardID="11003" rewardNum="1"/>
  <AchievementData id="4" achievementType="2" targetNum="1" limitedWeapon="5" enemyType="-1" rewardID="11003" rewardNum="1"/>
  <AchievementData id="5" achievementType="2" targetNum="1" limitedWeapon="5" enemyType="1" rewardID="11003" rewardNum="1"/>
</AchievementDatas>)");
    // Counters accumulate from one report to the next. Row 2, with -1 for both weapon and enemy,
    // counts none of the four. Row 4 needs only a sniper, so the second kill counts despite
    // category 0. The third kill matches row 3 by category 2, and the fourth matches row 5 by both
    // sniper and category 1. Row 4 stays at 1 on that fourth kill because its target is already
    // reached.
    const struct {
        WeaponType gun;
        int category;
        std::vector<int> counted;  // curnum of rows 2..5 after this one report
    } kills[] = {
        {WeaponType::AssaultRifle, 0, {0, 0, 0, 0}},
        {WeaponType::Sniper, 0, {0, 0, 1, 0}},
        {WeaponType::AssaultRifle, 2, {0, 1, 1, 0}},
        {WeaponType::Sniper, 1, {0, 1, 1, 1}},
    };
    for (const auto& kill : kills) {
        AchievementDataSystem::SetValue(AchievementType::KillDaroves, 1, kill.gun, kill.category);
        for (int id = 2; id <= 5; ++id) {
            EXPECT_EQ(kill.counted[id - 2], AchievementDataSystem::GetData(id)->saveData.curnum) << id;
        }
    }
    AchievementData& any = *AchievementDataSystem::GetData(1);
    EXPECT_EQ(4, any.saveData.curnum);  // "any enemy" counts every kill
    // Four kills plus seven would make 11, but the counter stops at 10, the target of the first
    // stage.
    for (int i = 0; i < 7; ++i) AchievementDataSystem::SetValue(AchievementType::KillDaroves, 1, WeaponType::None, 0);
    EXPECT_EQ(AchieveState::CanGet, any.saveData.state);
    EXPECT_EQ(10, any.saveData.curnum);  // progress waits while the stage is not collected
    EXPECT_TRUE(AchievementDataSystem::CheckReward());
    any.GetReward();
    // The list field is the index of the current stage, so collecting moves it from 0 to 1.
    EXPECT_EQ(1, any.saveData.list);
    EXPECT_EQ(AchieveState::Unfinish, any.saveData.state);
    // Progress carries over between stages: 10 + 40 reaches the second target of 50, whose reward
    // count is the second entry of "100,5".
    AchievementDataSystem::SetValue(AchievementType::KillDaroves, 40, WeaponType::None, 0);
    EXPECT_EQ(AchieveState::CanGet, any.saveData.state);
    EXPECT_EQ(5, any.GetCurRewardCount());
    // Collecting the last stage closes the ladder; list stays at 1, and further reports leave the
    // counter alone.
    any.GetReward();
    EXPECT_EQ(AchieveState::Recieved, any.saveData.state);
    AchievementDataSystem::SetValue(AchievementType::KillDaroves, 1, WeaponType::None, 0);
    EXPECT_EQ(50, any.saveData.curnum);
    Restart();
    // The test never calls Save on the row, so SetValue and GetReward must have written the record
    // themselves.
    EXPECT_EQ(R"({"curnum":50,"list":1,"state":"Recieved"})", store->GetText("ACHIEVEMENT_DATA_KEY1"));
}

TEST_F(TaskTest, SignInStepsOneAwardADayAndNeverSkipsOne) {
    const auto& week = DailyAwardSystem::GetWeek();
    ASSERT_EQ(7u, week.size());
    EXPECT_EQ(1, week[0]->week);
    EXPECT_EQ(DailyAwardState::CanGet, week[0]->saveData.state);
    EXPECT_EQ(DailyAwardState::Active, week[1]->saveData.state);

    DailyAwardSystem::SetCanGet();  // a new day without collecting: day 1 still waits
    EXPECT_EQ(DailyAwardState::CanGet, week[0]->saveData.state);
    EXPECT_EQ(DailyAwardState::Active, week[1]->saveData.state);
    // GetDailyReward returns the award it has just collected.
    EXPECT_EQ(week[0], DailyAwardSystem::GetDailyReward());
    EXPECT_EQ(DailyAwardState::Got, week[0]->saveData.state);
    EXPECT_FALSE(DailyAwardSystem::CheckCanGet());

    Restart();  // the same day again changes nothing
    EXPECT_FALSE(DailyAwardSystem::CheckCanGet());
    // With day 1 collected, this call opens day 2; the restart alone did not.
    DailyAwardSystem::SetCanGet();
    EXPECT_EQ(2, DailyAwardSystem::GetTodayAward()->day);
    // Collects days 2 to 7 in turn. The SetCanGet after day 7 has no day left in this week and
    // moves on to another one.
    for (int day = 2; day <= 7; ++day) {
        DailyAwardSystem::GetDailyReward();
        DailyAwardSystem::SetCanGet();
    }
    const auto& next = DailyAwardSystem::GetWeek();
    ASSERT_EQ(7u, next.size());
    EXPECT_NE(1, next[0]->week);
    EXPECT_EQ(DailyAwardState::CanGet, next[0]->saveData.state);
    // Leaving a week locks its awards again, even though all seven were collected.
    for (const auto& award : DailyAwardSystem::DailyAwards()) {
        if (award->week == 1) {
            EXPECT_EQ(DailyAwardState::Lock, award->saveData.state);
        }
    }
}

}  // namespace
}  // namespace mortwake
