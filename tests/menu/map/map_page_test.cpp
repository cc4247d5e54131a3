#include "menu/map/map_page.h"

#include <gtest/gtest.h>

#include "app/common_item.h"
#include "app/language_manager.h"
#include "app/ui_text.h"
#include "data/items/energy_system.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_target_data.h"
#include "data/stages/stage_target_system.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/sp_stage_child.h"
#include "menu/map/stage_child.h"
#include "menu/map/stage_info.h"
#include "menu/map/stage_info_gun_child.h"
#include "menu/map/stage_info_target_child.h"
#include "menu/map/ui_map_chapter.h"
#include "menu/menu_world.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

namespace mortwake::testing {
namespace {

/// The ids of the story stages whose buttons are on the map now.
std::vector<int> ShownStages(const MapPage& map) {
    std::vector<int> shown;
    for (const auto& entry : map.stageChilds) {
        StageChild* child = entry.TryGet();
        if (child && child->Owner().ActiveInHierarchy()) shown.push_back(child->stageData->id);
    }
    return shown;
}

int ChosenStage(const MapPage& map) {
    StageChild* chosen = map.curStageChild.TryGet();
    return chosen && chosen->stageData ? chosen->stageData->id : -1;
}

/// The camera root's x offset from the chapter the map stands in.
float CameraOffset(const UIMapScene& scene) {
    const UIMapChapter* chapter = scene.GetChapter(scene.curChapter);
    return scene.cameraRoot->LocalPosition().x - chapter->Owner().LocalPosition().x;
}

class MapPageTest : public ::testing::Test {
protected:
    /// Stage 13 (chapter 2, stage 3) is the one to play next.
    MenuWorld menu{13};

    MapPage& OpenMap() {
        MapPage* map = menu.pages->ShowPage<MapPage>();
        EXPECT_NE(nullptr, map);
        menu.Seconds(0.5f);
        return *map;
    }
    StageInfo& Info(MapPage& map) { return *map.stageInfo; }
};

TEST_F(MapPageTest, OpensOnThePassedChapterWithTheStageToPlayChosenAndOnlyReachedStagesShown) {
    MapPage& map = OpenMap();
    EXPECT_EQ(2, map.curChapterId);
    EXPECT_EQ(2, menu.Scene().curChapter);
    EXPECT_EQ(13, ChosenStage(map));
    EXPECT_EQ(13, StageDataSystem::historyID);
    EXPECT_EQ((std::vector<int>{11, 12, 13}), ShownStages(map)) << "locked stages keep their buttons hidden";
    EXPECT_TRUE(menu.pages->isClickBtn) << "the opening move has ended";
    EXPECT_TRUE(map.chapterNumTxt->Owner().ActiveSelf());
    EXPECT_EQ("Chapter_Name2", map.chapterNumTxt->key);
    EXPECT_EQ("Stage2-3", map.curStageChild->Owner().Name()) << "every button has a path of its own";
    EXPECT_EQ("SpReward2", map.spStageChilds.at(5)->Owner().Name());
    // The tap area around a button's stand stays see-through whatever its button's look.
    auto expectClearTapArea = [](SceneObject& button) {
        if (!button.ActiveInHierarchy()) return;
        EXPECT_EQ(0, button.GetComponent<UiImage>()->color.a) << button.Name();
    };
    for (const auto& entry : map.stageChilds) expectClearTapArea(entry->Owner());
    for (const auto& entry : map.spStageChilds) expectClearTapArea(entry->Owner());

    // Every button stands over its stage's anchor as the map camera sees it.
    StageChild& chosen = *map.curStageChild;
    const Vec3 anchor = menu.Scene().mapCamera->WorldToScreenPoint(chosen.stagePosTran->Position());
    const auto* canvas = chosen.Owner().GetComponentInParent<Canvas>();
    const Vec3 local = canvas->RootCanvas().Owner().InverseTransformPoint(chosen.Owner().Position());
    const Vec2 button = canvas->RootCanvas().CanvasToScreen(Vec2(local.x, local.y));
    EXPECT_NEAR(anchor.x, button.x, 1);
    EXPECT_NEAR(anchor.y, button.y, 1);
}

TEST_F(MapPageTest, ArrowsShowOnlyAtAChaptersEdgesTowardsChaptersReachedAndTheBarOnlyPastChapterOne) {
    MapPage& map = OpenMap();
    UIMapScene& scene = menu.Scene();
    auto shown = [](const Ref<SceneObject>& arrow) { return arrow->ActiveSelf(); };
    scene.MoveSomeDistance(Vec2(scene.right - CameraOffset(scene), 0));
    menu.Frames(2);
    EXPECT_FALSE(shown(map.rightBtn)) << "chapter 3 is not reached";
    EXPECT_FALSE(shown(map.leftBtn));
    scene.MoveSomeDistance(Vec2(scene.left - CameraOffset(scene), 0));
    menu.Frames(2);
    EXPECT_TRUE(shown(map.leftBtn));
    scene.MoveSomeDistance(Vec2(-CameraOffset(scene), 0));
    menu.Frames(2);
    EXPECT_FALSE(shown(map.leftBtn)) << "the middle of a chapter";

    // Two chapters reached: two points, the one on screen drawn apart.
    ASSERT_EQ(7u, map.mapBarPoint.size());
    for (size_t i = 0; i < map.mapBarPoint.size(); ++i)
        EXPECT_EQ(i < 2, map.mapBarPoint.at(i)->Owner().ActiveSelf()) << i;
    EXPECT_EQ(map.mapBarImg.at(1), map.mapBarPoint.at(1)->sprite);
    EXPECT_EQ(map.mapBarImg.at(0), map.mapBarPoint.at(0)->sprite);

    // Back in chapter 1 at its right edge, the arrow leads on to chapter 2.
    map.LeftBtnClick();
    menu.Seconds(1.5f);
    scene.MoveSomeDistance(Vec2(scene.right - CameraOffset(scene), 0));
    menu.Frames(2);
    EXPECT_TRUE(shown(map.rightBtn));
}

TEST_F(MapPageTest, ShownAgainOverItselfItKeepsItsPlaceAndBackFromHiddenItOpensOnTheChosenStage) {
    MapPage& map = OpenMap();
    map.LeftBtnClick();
    menu.Seconds(1.5f);
    map.ChoiceStage(3);
    const Vec3 camera = menu.Scene().cameraRoot->LocalPosition();
    menu.pages->ShowPage<MapPage>();
    menu.Seconds(0.5f);
    EXPECT_EQ(camera, menu.Scene().cameraRoot->LocalPosition()) << "over itself, the map stays";
    EXPECT_EQ(3, ChosenStage(map));

    // To a weapon page and back: the map opens on the chapter of the stage chosen, not the passed one.
    map.Hide();
    menu.pages->ShowPage<MapPage>();
    menu.Seconds(0.5f);
    EXPECT_EQ(1, menu.Scene().curChapter);
    EXPECT_EQ(3, ChosenStage(map));
}

TEST_F(MapPageTest, ThePanelShowsTheChosenStagesTargetsRewardsAndEnergyCost) {
    MapPage& map = OpenMap();
    StageInfo& info = Info(map);
    const StageData& stage = *StageDataSystem::GetData(13);
    ASSERT_EQ(3u, info.targets.size());
    for (size_t i = 0; i < 3; ++i) {
        const StageInfoTargetChild& line = *info.targets.at(i);
        EXPECT_EQ(StageTargetSystem::GetTargetData(stage.targetID.at(i))->describe, line.describeTxt->key);
        EXPECT_EQ(std::to_string(stage.targetRewardNum.at(i)), line.precentUpTxt->text);
    }
    int rewards = 0;
    for (const auto& cell : info.rewards) rewards += cell->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(static_cast<int>(stage.showRewardID.size()), rewards);
    EXPECT_EQ(std::to_string(stage.consumeEnergy), info.reduceEnergyTxt->text);
}

TEST_F(MapPageTest, ALockedStageRefusesToStartWhateverTheLoadout) {
    MapPage& map = OpenMap();
    map.SetStageInfo(StageDataSystem::GetData(15));
    StageInfo& info = Info(map);
    EXPECT_EQ("NeedPassPreStage", info.startGameTxt->key);
    EXPECT_FALSE(info.beginBtn->Interactable());
    EXPECT_FALSE(info.limtedTxt->Owner().ActiveSelf());
    const int energy = EnergySystem::curEnergyPoint();
    info.BeginGameBtn();
    EXPECT_EQ(energy, EnergySystem::curEnergyPoint());
}

TEST_F(MapPageTest, TheLoadoutIsJudgedAgainstTheStagesTierAndFightPower) {
    using State = StageInfo::StageBtnState;
    constexpr int kRifle = 12011;   // tiers 3 to 4: fits a stage of tier 2 and up
    constexpr int kSniper = 12004;  // passes both tests whatever its numbers
    struct Case {
        const char* what;
        int second;
        int tier, need;
        StageState clear;
        State expected;
    };
    const Case cases[] = {
        {"fits and strong", 0, 2, 100, StageState::Unclear, State::CanFight},
        {"fits but weak", 0, 2, 100000, StageState::Unclear, State::FightLimited},
        {"above the tier", 0, 1, 100, StageState::Unclear, State::ChapterLock},
        {"a sniper rifle in the second slot", kSniper, 1, 100000, StageState::Unclear, State::CanFight},
        {"a cleared stage ignores the tier", 0, 1, 100, StageState::Clear, State::CanFight},
    };
    MapPage& map = OpenMap();
    StageData& stage = *StageDataSystem::GetData(13);
    StageInfo& info = Info(map);
    for (const Case& test : cases) {
        PlayerDataSystem::Player().fristWeaponID = kRifle;
        PlayerDataSystem::Player().secondWeaponID = test.second;
        stage.Tlevel = test.tier;
        stage.needFightPower = test.need;
        stage.saveData.clearState = test.clear;
        info.Init(&stage);
        EXPECT_EQ(test.expected, info.BtnState()) << test.what;
        EXPECT_EQ(test.expected == State::CanFight, info.beginBtn->Interactable()) << test.what;
        EXPECT_EQ(test.expected != State::CanFight, info.limtedTxt->Owner().ActiveSelf()) << test.what;
    }
    stage.Tlevel = 2;
    stage.needFightPower = 100000;
    stage.saveData.clearState = StageState::Unclear;
    info.Init(&stage);
    EXPECT_EQ(LanguageManager::Translate("NEED_FIGHTPOWER") + ":100000", info.limtedTxt->text);
    stage.Tlevel = 1;
    info.Init(&stage);
    EXPECT_EQ(LanguageManager::Translate("TLevelLimited") + "<color=red>1</color>", info.limtedTxt->text);
    EXPECT_TRUE(info.firstGunChild->limiteChapterTxt->Owner().Parent()->ActiveSelf()) << "the tier warning";

    // A special stage shows the machine gun of the special stages alone, limited here to sniper rifles.
    StageData& special = *StageDataSystem::GetData(103);
    special.limiteGunType = WeaponType::Sniper;
    info.Init(&special);
    EXPECT_EQ(WeaponDataSystem::GetData(std::string_view("Gun_M60")), info.firstGunChild->gunData);
    EXPECT_FALSE(info.secondGunChild->Owner().ActiveSelf());
    EXPECT_EQ(State::GunTypeLimited, info.BtnState());
    EXPECT_EQ(LanguageManager::Translate("Limlited_GuntypeSniper"), info.limtedTxt->text);
}

TEST_F(MapPageTest, ChaptersMoveOnlyWithinThePassedOnesAndEnteringOneChoosesItsStage) {
    MapPage& map = OpenMap();
    map.RightBtnClick();  // chapter 3 is not reached
    menu.Frames(2);
    EXPECT_EQ(2, menu.Scene().curChapter);
    EXPECT_FALSE(menu.Scene().IsMoving());

    map.LeftBtnClick();
    menu.Frames(2);
    EXPECT_TRUE(menu.Scene().IsMoving());
    EXPECT_FALSE(menu.pages->isClickBtn) << "clicks wait for the move";
    EXPECT_FALSE(map.stageInfo->Owner().ActiveSelf());
    StageChild& first = *map.stageChilds.at(0);
    first.ChoiceThis();
    menu.Seconds(1.5f);
    EXPECT_EQ(1, map.curChapterId);
    EXPECT_TRUE(menu.pages->isClickBtn);
    EXPECT_TRUE(map.stageInfo->Owner().ActiveSelf());
    // Every stage of chapter 1 is passed and the last chosen lies elsewhere: the chapter's first stage.
    EXPECT_EQ(1, ChosenStage(map));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), ShownStages(map));

    // The arrow-less shortcuts move the map as the arrows do.
    map.NextChapter();
    menu.Seconds(1.5f);
    EXPECT_EQ(2, menu.Scene().curChapter);
    EXPECT_EQ(13, ChosenStage(map)) << "the stage to play next";
}

TEST_F(MapPageTest, DragsStayWithinTheChapterAndOnlyASwipeAtAnEdgeChangesChapter) {
    OpenMap();
    UIMapScene& scene = menu.Scene();
    // Fingers go down where no button is: a touch that begins over the interface never drags the map.
    // From the middle to the left bound, inertia included: the edge status changed during the swipe, so the
    // chapter stays.
    scene.MoveSomeDistance(Vec2(-CameraOffset(scene), 0));
    EXPECT_EQ(0, scene.CheckChapteLimb());
    menu.Swipe({500, 600}, {900, 600});
    menu.Seconds(3);
    EXPECT_FLOAT_EQ(scene.left, CameraOffset(scene));
    EXPECT_EQ(2, scene.curChapter);
    EXPECT_FALSE(scene.IsMoving());

    // At the left edge, a short swipe only drags; one of the start distance goes to the chapter before.
    menu.Swipe({500, 600}, {500 + scene.startDistance / 2, 600});
    EXPECT_FALSE(scene.IsMoving());
    menu.Swipe({500, 600}, {500 + scene.startDistance + 10, 600});
    EXPECT_TRUE(scene.IsMoving());
    EXPECT_EQ(1, scene.curChapter);

    // Swipes to the left drag the camera to the right edge of chapter 1 and on to chapter 2, never past the
    // bounds, and never past the passed chapter.
    for (int i = 0; i < 40; ++i) {
        menu.Swipe({780, 600}, {380, 600});
        if (scene.IsMoving()) continue;
        EXPECT_LE(CameraOffset(scene), scene.right);
        EXPECT_GE(CameraOffset(scene), scene.left);
    }
    menu.Seconds(2);
    EXPECT_EQ(2, scene.curChapter);
    EXPECT_EQ(1, scene.CheckChapteLimb()) << "pushed against the right edge of the last chapter reached";
}

TEST_F(MapPageTest, StartingSpendsTheEnergyOnceAndBackCannotCancelThePaidStart) {
    MapPage& map = OpenMap();
    StageInfo& info = Info(map);
    StageData& stage = *StageDataSystem::GetData(13);
    stage.needFightPower = 0;  // the starting rifle is enough
    info.Refresh();
    ASSERT_EQ(StageInfo::StageBtnState::CanFight, info.BtnState());
    const int energy = EnergySystem::curEnergyPoint();
    const int cost = stage.consumeEnergy;
    info.BeginGameBtn();
    info.BeginGameBtn();
    EXPECT_EQ(energy - cost, EnergySystem::curEnergyPoint()) << "a second start before the battle is ignored";
    menu.PressEscape();
    EXPECT_TRUE(map.IsShown()) << "Back waits while the paid start fades to black";
    menu.Seconds(2);
    EXPECT_FALSE(map.IsShown()) << "the map closes once the screen is black";
    EXPECT_TRUE(map.isNeedRechoice) << "after the battle it opens on the passed chapter again";
    EXPECT_TRUE(menu.pages->isCanBack);
    EXPECT_EQ(13, StageDataSystem::historyID);
    EXPECT_EQ(&stage, FightingDataManager::Instance()->curStageData) << "the battle is set up for the stage";
    LoadingPage* loading = menu.pages->GetPage<LoadingPage>();
    ASSERT_NE(nullptr, loading);
    // Chapter 2 has its levels, so the stage's scene may already be loading or loaded by now.
    EXPECT_EQ(stage.scenesStr, loading->loadingSenceStr) << "and the loading page takes it into the stage's scene";
}

TEST_F(MapPageTest, WithoutEnergyNothingIsSpentAndTheStageDoesNotStart) {
    MapPage& map = OpenMap();
    ASSERT_TRUE(EnergySystem::UseEnergyPoint(EnergySystem::curEnergyPoint()));
    Info(map).BeginGameBtn();
    EXPECT_EQ(0, EnergySystem::curEnergyPoint());
    menu.Seconds(2);
    EXPECT_TRUE(map.IsShown());
}

}  // namespace
}  // namespace mortwake::testing
