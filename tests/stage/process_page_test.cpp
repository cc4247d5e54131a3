/*
 * Runs a stage process inside a battle scene with the fighting page open, and checks that task,
 * game and page states move together. The fixture builds a two-kill main task, activates the
 * process and only then shows the page, so the page meets a task that is already running. One test
 * carries the kills through to game over; the other pauses on a player's death and resumes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../battle/battle_fixture.h"
#include "app/global_message.h"
#include "app/ui_manager.h"
#include "battle_ui/fighting_page.h"
#include "stage/kill_monster_task.h"
#include "stage/process.h"

namespace mortwake::testing {
namespace {

/// A battle with the shipped fighting page and a process whose main task counts two kills of E_MAN1.
class ProcessPageTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        player->hp = player->maxHP = 100;
        ProcessAsset asset;
        asset.MainTask = std::make_shared<TaskData>();
        asset.MainTask->Type = TaskType::KILL_NUMBER;
        asset.MainTask->TargetMonsters = {EnemyType::E_MAN1};
        asset.MainTask->TargetMonsterCount = 2;
        asset.MainTask->Describe = "TASK_KILL";
        process = &world.CreateObject("Process").AddComponent<Process>();
        process->Create(asset);
        process->Activate();
        // Comes after Activate, so that there is a current task for the page to attach itself to.
        page = UIManager::Instance()->ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
        ASSERT_TRUE(page);
        Step();
    }

    Process* process = nullptr;
    FightingPage* page = nullptr;
};

TEST_F(ProcessPageTest, TheTaskDrawsOnThePageAndItsWinEndsTheBattle) {
    auto& task = dynamic_cast<KillMonsterTask&>(*process->MainTask);
    EXPECT_EQ(page, task.View());  // shown, the page handed itself to the current task
    process->SetTaskEnemyKilled(EnemyType::E_MAN1, false);
    process->SetTaskEnemyKilled(EnemyType::E_MAN1, false);
    EXPECT_EQ(ProcessState::Completed, task.State);
    Step(3);
    EXPECT_EQ(GamePlayingState::GameOver, scene->gameState);
    EXPECT_EQ(FightingPageType::Over, page->curPageType);
}

TEST_F(ProcessPageTest, ADeathOffersTheReviveAndTheReviveResumesTheTask) {
    GlobalMessage::Instance()->SendGlobalMessage(GameMessageType::PlayerDie);
    EXPECT_EQ(GamePlayingState::Paused, scene->gameState);
    EXPECT_EQ(ProcessState::Pause, process->MainTask->State);
    page->Relive();  // what the revive page's revive does
    // This call is what takes the task from Pause back to Enable; the page's own revive comes
    // first, as it does in play.
    process->SetContinue(true);
    EXPECT_EQ(ProcessState::Enable, process->MainTask->State);
    EXPECT_TRUE(page->fightActive);
}

}  // namespace
}  // namespace mortwake::testing
