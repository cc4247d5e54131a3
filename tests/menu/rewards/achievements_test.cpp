/*
 * Drives the achievement pop-up through its own items. Each test writes saveData straight into
 * rows held by AchievementDataSystem, opens the pop-up, then claims with GetReward and reads back
 * the labels, the list order, the consumable counts and the awards shown. Items point at the same
 * row objects the tests hold, so one claim can be checked both on screen and in the data. The save
 * data is set before Open(), so the first draw already reflects it.
 */
#include <gtest/gtest.h>

#include "app/ui_text.h"
#include "data/items/consume_data_system.h"
#include "data/task/achievement_data.h"
#include "data/task/achievement_data_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menu/rewards/achievement_item.h"
#include "menu/rewards/achievement_pop.h"
#include "menu/rewards/reward_pops.h"

namespace mortwake::testing {
namespace {

// Holds raw pointers to rows that the data system owns. Changes a test makes through them are seen
// by the pop-up, because nothing here is copied.
class AchievementPopTest : public RewardPopsFixture {
protected:
    void SetUp() override {
        RewardPopsFixture::SetUp();
        const auto& rows = AchievementDataSystem::GetList();
        // A fatal failure inside SetUp makes gtest skip the test body, so the tests can use both
        // pointers, and index 2 of the list, without further checks.
        ASSERT_GE(rows.size(), 3u);
        first = rows.at(0).get();
        second = rows.at(1).get();
        ASSERT_GE(first->targetNum.size(), 2u);
    }
    AchievementPop& Open() {
        AchievementPop* pop = menu.pages->ShowPage<AchievementPop>();
        EXPECT_TRUE(pop);
        return *pop;
    }
    /// The achievements' ids in the order the list shows them, top first.
    static std::vector<int> OnScreen(const AchievementPop& pop) {
        std::vector<int> ids;
        // Reads the scene children instead of pop.items, because sibling order is what decides the
        // order on screen. A missing list gives an empty vector, which then fails the size or
        // order check.
        SceneObject* list = pop.itemsTran.TryGet();
        for (int i = 0; list && i < list->ChildCount(); ++i)
            if (auto* item = list->Child(i)->GetComponent<AchievementItem>()) ids.push_back(item->achieveData->id);
        return ids;
    }
    static AchievementItem& ItemOf(const AchievementPop& pop, const AchievementData* row) {
        // Matches by row address, so it finds the item wherever sorting has put it. It returns a
        // reference and so has no null to give back; the throw makes gtest fail the test instead.
        for (const auto& item : pop.items)
            if (item->achieveData == row) return *item;
        throw std::runtime_error("no item for the row");
    }
    AchievementData* first = nullptr;
    AchievementData* second = nullptr;
};

TEST_F(AchievementPopTest, ClaimableFirstThenUnderWayThenDoneAndAStageAlreadyMetStaysOnTop) {
    // The second achievement has met its first two stages; the first is done.
    second->saveData = {second->targetNum.at(1) + 5, 0, AchieveState::CanGet};
    // list is an index into targetNum, so the last stage is size - 1: with three targets it is 2.
    first->saveData = {first->targetNum.back(), static_cast<int>(first->targetNum.size()) - 1, AchieveState::Recieved};
    AchievementPop& pop = Open();
    std::vector<int> order = OnScreen(pop);
    // Equal sizes show that the list has one item per achievement before the first and last places
    // are compared.
    ASSERT_EQ(AchievementDataSystem::GetList().size(), order.size());
    EXPECT_EQ(second->id, order.front());
    EXPECT_EQ(first->id, order.back());
    AchievementItem& done = ItemOf(pop, first);
    EXPECT_TRUE(done.recivedTxt->Owner().ActiveSelf());
    EXPECT_FALSE(done.getBtn->Owner().ActiveSelf());

    AchievementItem& item = ItemOf(pop, second);
    EXPECT_EQ("Recieve", item.getBtnTxt->key);
    // The prize is read before the claim, because GetReward moves list from 0 to 1 and these
    // getters could then answer for the next stage.
    const int id = second->GetCurRewardID();
    const int count = second->GetCurRewardCount();
    const int before = ConsumeDataSystem::GetCount(static_cast<ConsumeType>(id));
    item.GetReward();
    EXPECT_EQ(before + count, ConsumeDataSystem::GetCount(static_cast<ConsumeType>(id)));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{id, count}}), Awards());
    EXPECT_EQ(1, second->saveData.list);
    // Progress stands 5 past targetNum[1], so the stage at index 1 is claimable the moment the
    // stage at index 0 has been paid.
    EXPECT_EQ(AchieveState::CanGet, second->saveData.state) << "its next target is already met";
    EXPECT_EQ(second->id, OnScreen(pop).front());
    EXPECT_TRUE(item.isChoice) << "the tapped item is the chosen one";

    // Claiming the next stage leaves it under way, below one that became claimable meanwhile.
    AchievementData* third = AchievementDataSystem::GetList().at(2).get();
    third->saveData = {third->targetNum.at(0), 0, AchieveState::CanGet};
    // This pays the stage at index 1 and moves on to index 2, whose target lies beyond the present
    // progress. The state therefore drops to Unfinish and the button key changes with it.
    item.GetReward();
    EXPECT_EQ(AchieveState::Unfinish, second->saveData.state);
    EXPECT_EQ("GoFinish", item.getBtnTxt->key);
    order = OnScreen(pop);
    EXPECT_EQ(third->id, order.front());
    // Only "not first" is checked, since other rows may be under way too and their order among
    // themselves is not fixed here.
    EXPECT_NE(second->id, order.front());
    EXPECT_EQ(first->id, order.back());
}

TEST_F(AchievementPopTest, TheLastStageEndsTheLadderAndProgressPastATargetFillsTheBar) {
    const int last = static_cast<int>(first->targetNum.size()) - 1;
    first->saveData = {first->targetNum.at(last) + 2, last, AchieveState::CanGet};
    second->saveData = {12, 0, AchieveState::Unfinish};
    // Fixes the target at 10 so that progress 12 has a known result: the text keeps the true "12 /
    // 10", while the bar stops at 1.0 instead of 1.2.
    second->targetNum.at(0) = 10;
    AchievementPop& pop = Open();
    AchievementItem& overfull = ItemOf(pop, second);
    EXPECT_EQ("12 / 10", overfull.value->text);
    EXPECT_FLOAT_EQ(1.0f, overfull.valueBar->Value());

    ItemOf(pop, first).GetReward();
    EXPECT_EQ(AchieveState::Recieved, first->saveData.state);
    EXPECT_EQ(first->id, OnScreen(pop).back());
    EXPECT_TRUE(ItemOf(pop, first).recivedTxt->Owner().ActiveSelf());

    // Done: the button is gone and nothing more is paid.
    CloseAwards();
    // The earlier award was closed first, so an award found after this call could only come from a
    // second payment.
    ItemOf(pop, first).GetReward();
    EXPECT_TRUE(Awards().empty());
}

TEST_F(AchievementPopTest, AnUnfinishedAchievementLeadsToItsPage) {
    first->saveData = {0, 0, AchieveState::Unfinish};
    first->jumpPage = static_cast<int>(GoToPageType::MapPage);
    AchievementPop& pop = Open();
    AchievementItem& item = ItemOf(pop, first);
    EXPECT_EQ("0 / " + std::to_string(first->targetNum.at(0)), item.value->text);
    EXPECT_FLOAT_EQ(0.0f, item.valueBar->Value());
    // The same method that pays a claimable stage follows jumpPage when the stage is unfinished.
    // The wait after it leaves time for the change of page.
    item.GetReward();
    menu.Seconds(1.5f);
    EXPECT_FALSE(pop.IsShown());
    GamePage* map = menu.pages->GetPage("MapPage", false);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->IsShown());
}

}  // namespace
}  // namespace mortwake::testing
