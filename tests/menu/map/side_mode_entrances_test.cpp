/*
 * Checks the side-mode entrances that stand on the map next to the story stages: which ones appear
 * at a given progress, how they share one choice with the stage buttons, and how they open
 * pop-ups. The tests look entrances up in the map page's spStageChilds and drive them through
 * ChoiceThis and Refresh. The stage panel is shared by both sorts of button, so its stageData
 * tells which choice was accepted last. The fill animation is tested apart, in a bare World
 * without a menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "app/ui_text.h"
#include "data/stages/stage_data.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "menu/map/infinite_snipe_child.h"
#include "menu/map/map_page.h"
#include "menu/map/reward_sp_stage_child.h"
#include "menu/map/sp_btn_choice.h"
#include "menu/map/sp_entrance_child.h"
#include "menu/map/sp_stage_pop.h"
#include "menu/map/sp_stage_pop_card.h"
#include "menu/map/stage_child.h"
#include "menu/map/stage_info.h"
#include "menu/menu_world.h"

namespace mortwake::testing {
namespace {

// Finds a chapter's entrance by its dynamic type. The cast also accepts classes derived from Kind,
// so the first match in the page's order wins; an empty entry casts to null and is skipped.
template <typename Kind>
Kind* Entrance(const MapPage& map, int chapter) {
    for (const auto& entry : map.spStageChilds)
        if (auto* kind = dynamic_cast<Kind*>(entry.TryGet()); kind && kind->curChapter == chapter) return kind;
    return nullptr;
}

/// The kinds of entrance shown on the map now, in the order the page makes them.
std::vector<std::string> ShownKinds(const MapPage& map) {
    std::vector<std::string> shown;
    for (const auto& entry : map.spStageChilds) {
        SpStageChild* child = entry.TryGet();
        // ActiveInHierarchy also leaves out an entrance whose own flag is on but whose parent is
        // hidden.
        if (child && child->Owner().ActiveInHierarchy()) shown.push_back(child->stageNameTxt->key);
    }
    return shown;
}

// Uses EXPECT_TRUE because the fatal ASSERT macros need a function returning void. The half second
// lets the map's opening move finish before a test reads positions or choices.
MapPage& OpenMap(MenuWorld& menu) {
    MapPage* map = menu.pages->ShowPage<MapPage>();
    EXPECT_TRUE(map);
    menu.Seconds(0.5f);
    return *map;
}

struct ProgressCase {
    int nextStage;
    std::vector<std::string>
        shown;  ///< By the template's name key; the reward stage and the hunt show their stage's name.
};

class SideModeProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(SideModeProgressTest, EntrancesOpenWithProgressOnlyInTheChapterOnScreen) {
    MenuWorld menu{GetParam().nextStage};
    MapPage& map = OpenMap(menu);
    // Entrances for all seven chapters exist from the start, 5 * 7 = 35, and progress merely
    // switches them on or off.
    ASSERT_EQ(5u * 7, map.spStageChilds.size()) << "five per chapter";
    // The reward stage leads the list at every progress tested, so the cases leave it out. Its
    // name is read from the data system because the stage on offer changes with the day.
    std::vector<std::string> expected{StageDataSystem::GetRewardData()->name};
    for (const std::string& key : GetParam().shown) expected.push_back(key);
    // Comparing whole vectors checks the order as well as the names. For next stage 5 the list
    // holds the reward stage alone.
    EXPECT_EQ(expected, ShownKinds(map));
    for (const auto& entry : map.spStageChilds) {
        if (entry->Owner().ActiveSelf()) {
            EXPECT_EQ(map.curChapterId, entry->curChapter);
        }
    }
}

// Next stages 5 and 6 sit on either side of the point where the daily challenge opens.
INSTANTIATE_TEST_SUITE_P(Progress, SideModeProgressTest,
                         ::testing::Values(ProgressCase{5, {}}, ProgressCase{6, {"SP_DAILY_CHALLENGE"}},
                                           ProgressCase{7, {"SP_DAILY_CHALLENGE"}},
                                           ProgressCase{13,
                                                        {"SP_DAILY_CHALLENGE", "Stage_106", "Stage_105",
                                                         "SP_BOSS"}}));  // the ladder and the hunt name their stage

class SideModeEntranceTest : public ::testing::Test {
protected:
    // Next stage 13 lies in chapter 2, which is why the lookups below ask for chapter 2.
    MenuWorld menu{13};
};

TEST_F(SideModeEntranceTest, TheRewardStageTakesTheChoiceFromTheStageButtonAndGivesItBack) {
    MapPage& map = OpenMap(menu);
    StageChild& current = *map.curStageChild;
    RewardSpStageChild& reward = *Entrance<RewardSpStageChild>(map, 2);
    ASSERT_TRUE(reward.curStageData);
    EXPECT_EQ(StagePlayType::Reward, reward.curStageData->stagePlayType);

    reward.ChoiceThis();
    EXPECT_TRUE(reward.isChoice);
    EXPECT_TRUE(reward.choiceOBJ->ActiveSelf());
    EXPECT_FALSE(current.choice->ActiveSelf()) << "the stage button loses its highlight";
    EXPECT_EQ(&current, map.curStageChild.TryGet()) << "but stays the current stage";
    EXPECT_EQ(reward.curStageData, map.stageInfo->stageData);

    current.ChoiceThis();
    EXPECT_FALSE(reward.isChoice);
    EXPECT_FALSE(reward.choiceOBJ->ActiveSelf());
    EXPECT_EQ(current.stageData, map.stageInfo->stageData);

    // The chooser of special stages gives the choice back to the current stage button on closing.
    reward.ChoiceThis();
    SpStagePop& chooser = *map.spStagePop;
    chooser.Show();
    EXPECT_TRUE(chooser.curStageChild->cardImg->color == chooser.curStageChild->choiceColor.at(0));
    EXPECT_FALSE(map.stageInfo->Owner().ActiveSelf()) << "a card without a stage shows no stage";
    // Back goes to the map page while the chooser is open, and the page must spend it on the
    // chooser instead of leaving the map.
    map.OnBack();
    menu.Seconds(1);
    EXPECT_EQ(&map, menu.pages->StackTop()) << "Back closes the chooser only";
    EXPECT_TRUE(map.stageInfo->Owner().ActiveSelf());
    EXPECT_EQ(current.stageData, map.stageInfo->stageData);
    EXPECT_FALSE(chooser.Owner().ActiveSelf());
    EXPECT_FALSE(reward.isChoice);
    EXPECT_TRUE(current.choice->ActiveSelf());
}

TEST_F(SideModeEntranceTest, TodaysRewardStageOnceWonGraysCountsDownAndRefusesTheChoice) {
    MapPage& map = OpenMap(menu);
    RewardSpStageChild& reward = *Entrance<RewardSpStageChild>(map, 2);
    // Stands in for a win. The entrance is then refreshed by hand so that it picks up the changed
    // state.
    reward.curStageData->saveData.clearState = StageState::Clear;
    reward.Refresh();
    // Waits a little over a second so that a countdown moving in whole seconds has had time to
    // tick.
    menu.Seconds(1.2f);
    EXPECT_LT(reward.image->color.r, 1);
    // The label's key doubles as the countdown text. The time left depends on the clock, so the
    // test looks for a colon and not for an exact value.
    EXPECT_NE(std::string::npos, reward.stageNameTxt->key.find(':')) << "a countdown, not " << reward.stageNameTxt->key;
    reward.ChoiceThis();
    EXPECT_FALSE(reward.isChoice);
    EXPECT_EQ(map.curStageChild->stageData, map.stageInfo->stageData);

    // A new day's reward stage shows its name again.
    reward.curStageData->saveData.clearState = StageState::Unclear;
    reward.Refresh();
    EXPECT_EQ(reward.curStageData->name, reward.stageNameTxt->key);
    EXPECT_EQ(1, reward.image->color.r);
}

TEST_F(SideModeEntranceTest, EntrancesRideTheirAnchorsAndOpenTheirModesOverTheMap) {
    MapPage& map = OpenMap(menu);
    SpEntranceChild& daily = *Entrance<SpEntranceChild>(map, 2);
    ASSERT_TRUE(daily.curTran);
    // Follows two routes to the same pixel: the anchor goes through the map camera, the button
    // through the root canvas. They may differ by one pixel for rounding.
    const Vec3 anchor = menu.Scene().mapCamera->WorldToScreenPoint(daily.curTran->Position());
    const auto* canvas = daily.Owner().GetComponentInParent<Canvas>();
    const Vec3 local = canvas->RootCanvas().Owner().InverseTransformPoint(daily.Owner().Position());
    const Vec2 onScreen = canvas->RootCanvas().CanvasToScreen(Vec2(local.x, local.y));
    EXPECT_NEAR(anchor.x, onScreen.x, 1);
    EXPECT_NEAR(anchor.y, onScreen.y, 1);
    EXPECT_EQ(0, daily.Owner().LocalPosition().z);

    // The daily challenge and the sniper ladder open their pop-ups over the map.
    for (const char* pop : {"DailyChallengePop", "SniperActivityPop"}) {
        // Wrapping the name in a string_view compares the text; == on two plain char pointers
        // would compare addresses.
        if (std::string_view(pop) == "DailyChallengePop")
            daily.ChoiceThis();
        else
            Entrance<InfiniteSnipeChild>(map, 2)->ChoiceThis();
        menu.Frames(2);
        GamePage* shown = menu.pages->GetPage(pop, false);
        ASSERT_TRUE(shown && shown->IsShown()) << pop;
        EXPECT_EQ(shown, menu.pages->CurrentPage());
        // Closing the pop-up returns to the map, so the second round starts from the same state as
        // the first.
        shown->OnBack();
        menu.Frames(2);
    }
    menu.Frames(2);
    EXPECT_TRUE(map.IsShown());
    EXPECT_EQ(&map, menu.pages->CurrentPage());
    EXPECT_FALSE(daily.isChoice) << "the daily challenge is never highlighted";
}

TEST(SpBtnChoiceTest, FillsFromStartToEndOverItsTimeEachTimeItIsEnabled) {
    World world;
    SceneObject& object = world.CreateObject("Fill");
    // Kept inactive while the components are added and the image is wired, so that the first
    // enabling finds img already set.
    object.SetActive(false);
    auto& image = object.AddComponent<UiImage>();
    auto& fill = object.AddComponent<SpBtnChoice>();
    fill.img = Ref<UiImage>(&image);
    object.SetActive(true);
    EXPECT_EQ(0, image.FillAmount());
    // 30 steps of 1/60 make half a second and give about half the fill, so the whole run takes
    // about one second. The tolerance of 0.04 allows for roughly two frames.
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    EXPECT_NEAR(0.5f, image.FillAmount(), 0.04f);
    // 40 more steps bring the total to 70, about 1.17 seconds. That is past the end, so the fill
    // must stop at exactly 1.
    for (int i = 0; i < 40; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(1, image.FillAmount());
    // No step runs between enabling and the check, so the reset to 0 has to happen on enabling and
    // not on the next update.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(0, image.FillAmount());
}

}  // namespace
}  // namespace mortwake::testing
