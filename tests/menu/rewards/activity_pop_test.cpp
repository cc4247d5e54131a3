/*
 * Checks that the periodic activity pop-up shows the activity now running, with its tab, its count
 * and one item per stage. The tests write kinds and counters into the preferences or move the
 * clock, run PeriodicActivitiesDataSystem::Init, and only then open the pop-up. Expected values
 * come from the data system's own stage lists, so the tests hold when the table's numbers change.
 */
#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "app/ui_text.h"
#include "data/activity/periodic_activities_data_system.h"
#include "data/activity/periodic_activity_data.h"
#include "data/recorder_keys.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/activity_item.h"
#include "menu/rewards/activity_pop.h"
#include "menu/rewards/reward_pops.h"

namespace mortwake::testing {
namespace {

// Adds readers for the two things the tests compare: the live stage items and the visible tabs.
class ActivityPopTest : public RewardPopsFixture {
protected:
    void SetInt(const char* key, int value) { Preferences::Current()->SetInt(key, value); }
    ActivityPop& Open() {
        ActivityPop* pop = menu.pages->ShowPage<ActivityPop>();
        EXPECT_TRUE(pop);
        menu.Frames(1);  // the stage items draw before their first frame; the last build's are gone
        return *pop;
    }
    /// The stage items under the content, in order.
    static std::vector<ActivityItem*> Items(const ActivityPop& pop) {
        // Items marked as ending can still hang under the content, so they are passed over;
        // counting them would make a rebuilt list look too long.
        std::vector<ActivityItem*> items;
        SceneObject* content = pop.content.TryGet();
        for (int i = 0; content && i < content->ChildCount(); ++i)
            if (auto* item = content->Child(i)->GetComponent<ActivityItem>(); item && !content->Child(i)->IsEnding())
                items.push_back(item);
        return items;
    }
    /// The tabs on screen, by kind.
    static std::vector<int> Tabs(const ActivityPop& pop) {
        // Kinds count from 1 and the tab list from 0, so the tab at index 1 is reported as kind 2.
        std::vector<int> kinds;
        for (size_t i = 0; i < pop.allActivtyBtn.size(); ++i)
            if (pop.allActivtyBtn.at(i)->ActiveSelf()) kinds.push_back(static_cast<int>(i) + 1);
        return kinds;
    }
};

TEST_F(ActivityPopTest, AnEndedActivityHandsOverToTheNextKindWhichThePopUpShows) {
    // Sets a known end for the running period, so that 3 * 24 * 3600 + 1 = 259201 seconds later is
    // just past it.
    TimeManager::Instance()->ReSetNextThreeDayTime();
    PeriodicActivitiesDataSystem::Init();
    EXPECT_EQ((std::vector<int>{1}), Tabs(Open()));
    menu.pages->GetPage<ActivityPop>()->Close();

    // Three days and a second later the kill activity is over and the head shots begin.
    Clock::Advance(3 * 24 * 3600 + 1);
    // Init runs again after the clock has moved and before the pop-up opens, so that the pop-up
    // finds the new kind in place.
    PeriodicActivitiesDataSystem::Init();
    SetInt(PlayerRecorderKey::ACTIVITY_HEADSHOT, 7);
    ActivityPop& pop = Open();
    EXPECT_EQ((std::vector<int>{2}), Tabs(pop));
    // The info texts are indexed like the tabs: index 1 belongs to kind 2, the head shots.
    EXPECT_TRUE(pop.allActivtyInfoText.at(1)->ActiveSelf());
    EXPECT_FALSE(pop.allActivtyInfoText.at(0)->ActiveSelf());
    EXPECT_FALSE(pop.activityWeaponXianzhi->Owner().ActiveSelf()) << "only the kill activity has a weapon limit";
    EXPECT_EQ("7", pop.nowkilledCountText->text);
    const auto& stages = PeriodicActivitiesDataSystem::HeadShotActivityList();
    std::vector<ActivityItem*> items = Items(pop);
    ASSERT_EQ(stages.size(), items.size()) << "opening builds the items once over, not twice";
    // Stage numbers start at 1, so the item at index 0 must carry jieDuan 1 and the kill count of
    // stages[0].
    for (size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(static_cast<int>(k) + 1, items[k]->jieDuan);
        EXPECT_EQ(stages[k]->killNeed, items[k]->jieDuanCount);
        EXPECT_EQ(std::to_string(stages[k]->killNeed), items[k]->jieDuanCountText->text);
    }
}

TEST_F(ActivityPopTest, AStageShowsItsProgressOrItsReachedMarkAndItsRewards) {
    // Kind and weapon are both fixed before Init, which makes the weapon limit's text key below
    // predictable.
    SetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_TYPE, 1);
    SetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_WEAPON_TYPE, static_cast<int>(WeaponType::Sniper));
    PeriodicActivitiesDataSystem::Init();
    const auto& stages = PeriodicActivitiesDataSystem::KillEnemyActivityList();
    ASSERT_GE(stages.size(), 2u);
    // Past the first stage, short of the second.
    const int kills = stages[0]->killNeed + 7;
    // If the first two stages needed 50 and 100 kills, this would store 57: the first bar is full,
    // the second stands at 0.57 and its label says 43 are left. The extra 7 must stay smaller than
    // the gap between the two stages.
    SetInt(PlayerRecorderKey::ACTIVITY_KIllENEMY, kills);
    ActivityPop& pop = Open();
    EXPECT_EQ("Limlited_GuntypeSniper", pop.activityWeaponXianzhi->key);
    EXPECT_TRUE(pop.activityWeaponXianzhi->Owner().ActiveSelf());

    std::vector<ActivityItem*> items = Items(pop);
    ASSERT_EQ(stages.size(), items.size());
    ActivityItem& reached = *items[0];
    // Kills exceed this stage's need, yet the fill ends at exactly 1. The reached mark takes the
    // place of the remaining count.
    EXPECT_FLOAT_EQ(1.0f, reached.jinDu->FillAmount());
    EXPECT_FALSE(reached.needText->Owner().ActiveSelf());
    EXPECT_TRUE(reached.end->ActiveSelf());
    ActivityItem& next = *items[1];
    EXPECT_FLOAT_EQ(static_cast<float>(kills) / static_cast<float>(stages[1]->killNeed), next.jinDu->FillAmount());
    EXPECT_EQ(std::to_string(stages[1]->killNeed - kills), next.needText->text);
    EXPECT_FALSE(next.end->ActiveSelf());
    // Types and counts are parallel lists, and the loop below indexes both with the same i, so
    // unequal lengths must stop the test here.
    ASSERT_EQ(stages[1]->curRewardCount.size(), stages[1]->curRewardType.size());
    for (size_t i = 0; i < stages[1]->curRewardType.size(); ++i) {
        // The count label is expected on the slot's second child, so reordering the slot's
        // children breaks this lookup.
        SceneObject& slot = next.rewordItems.at(i)->Owner();
        EXPECT_TRUE(slot.ActiveSelf());
        EXPECT_EQ(std::to_string(stages[1]->curRewardCount[i]), slot.Child(1)->GetComponent<Label>()->text);
    }

    // The other labels for the gun kinds.
    EXPECT_STREQ("Limlited_GuntypeShotGun", ActivityPop::WeaponLimitKey(WeaponType::ShotGun));
    // A pistol has no label of its own and falls back to the "None" key. EXPECT_STREQ compares the
    // characters, not the pointers.
    EXPECT_STREQ("Limlited_None", ActivityPop::WeaponLimitKey(WeaponType::Pistol));
}

}  // namespace
}  // namespace mortwake::testing
