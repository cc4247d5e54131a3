/*
 * Tests the pop-up that asks the player for praise: moving between its question and its suggestion
 * panel, recording agreement in the preferences, and its place in the window queue while the
 * tutorial's mask is up. Opened under that mask it stays hidden. It must then leave the queue so
 * later pop-ups are not held up, yet when it waits behind another one it keeps its turn.
 */
#include <gtest/gtest.h>

#include "battle_ui/guide_manager.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/ads_task_pop.h"
#include "menu/rewards/praise_pop.h"
#include "menu/rewards/reward_pops.h"

namespace mortwake::testing {
namespace {

class PraisePopTest : public RewardPopsFixture {
protected:
    // Checks that the pop-up exists but not that it is shown, because under the veil it is
    // returned hidden.
    PraisePop& Open() {
        PraisePop* pop = menu.pages->ShowPage<PraisePop>();
        EXPECT_TRUE(pop);
        return *pop;
    }
};

TEST_F(PraisePopTest, AgreeingRecordsItAndClosesAndARefusalAsksForASuggestionInstead) {
    PraisePop& pop = Open();
    EXPECT_TRUE(pop.panel->ActiveSelf());
    EXPECT_FALSE(pop.suggestPop->ActiveSelf());
    pop.ClickDisLike();
    EXPECT_TRUE(pop.suggestPop->ActiveSelf());
    EXPECT_FALSE(pop.panel->ActiveSelf());
    // From the suggestion this goes one step back, while `CloseClick` below closes the whole
    // pop-up.
    pop.ClosePop();
    EXPECT_TRUE(pop.IsShown()) << "closing the suggestion goes back to the question";
    EXPECT_TRUE(pop.panel->ActiveSelf());

    // Every opening starts on the question.
    pop.ClickDisLike();
    pop.CloseClick();
    // The result is ignored because reopening is expected to reuse the object that `pop` already
    // refers to.
    Open();
    EXPECT_TRUE(pop.panel->ActiveSelf());
    // Neither refusing nor closing may count as agreement; the key is written by the jump to
    // praise.
    EXPECT_EQ(0, Preferences::Current()->GetInt(PraisePop::kAgreedKey, 0));
    pop.ClickJumpToPraise();
    EXPECT_FALSE(pop.IsShown());
    EXPECT_EQ(1, Preferences::Current()->GetInt(PraisePop::kAgreedKey, 0));
}

TEST_F(PraisePopTest, UnderTheTutorialsVeilItStaysHiddenAndLeavesTheWindowQueue) {
    GuideManager* guide = GuideManager::Self();
    ASSERT_TRUE(guide);
    SceneObject& veil = guide->maskImage->Owner();
    // The veil counts as up only when its ancestors are active too, so the whole chain is switched
    // on.
    for (SceneObject* object = &veil; object; object = object->Parent()) object->SetActive(true);
    ASSERT_TRUE(veil.ActiveInHierarchy());
    PraisePop& pop = Open();
    EXPECT_FALSE(pop.IsShown());
    EXPECT_FALSE(menu.pages->QueueHolds(pop));
    veil.SetActive(false);

    // The next pop-up is shown at once rather than waiting behind a hidden one, and Back closes it, not a ghost.
    AdsTaskPop* next = menu.pages->ShowPage<AdsTaskPop>();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->IsShown());
    EXPECT_EQ(next, menu.pages->WindowHead());
    next->Close();
    // Steps back through the queue once the shown pop-up has closed; a leftover entry for the
    // hidden one would bring it up here.
    menu.pages->OpenLastPage();
    EXPECT_FALSE(pop.IsShown());
}

TEST_F(PraisePopTest, OpenedUnderTheVeilBehindAnotherPopUpItLeavesThatOneAtTheHead) {
    GuideManager* guide = GuideManager::Self();
    ASSERT_TRUE(guide);
    SceneObject& veil = guide->maskImage->Owner();
    for (SceneObject* object = &veil; object; object = object->Parent()) object->SetActive(true);
    AdsTaskPop* first = menu.pages->ShowPage<AdsTaskPop>();
    ASSERT_TRUE(first);
    // This time the queue already has a head, so the pop-up waits in line, and being hidden must
    // not push the first one out.
    PraisePop& pop = Open();
    EXPECT_FALSE(pop.IsShown());
    EXPECT_EQ(first, menu.pages->WindowHead()) << "the pop-up on screen keeps its place";
    EXPECT_TRUE(first->IsShown());

    // Its turn comes once the one on screen closes; the veil has gone by then, so the question is asked.
    veil.SetActive(false);
    first->Close();
    menu.pages->OpenLastPage();
    EXPECT_TRUE(pop.IsShown());
    EXPECT_EQ(&pop, menu.pages->WindowHead());
    pop.CloseClick();
    EXPECT_EQ(0, menu.pages->QueueSize());
}

}  // namespace
}  // namespace mortwake::testing
