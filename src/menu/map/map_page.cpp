/*
 * Drives the chapter map by keeping flat buttons in step with a 3D map scene. Init makes the
 * buttons of every chapter once; after that SetChapter only switches them on and off and picks a
 * stage through GetNextChoiceID. A chapter change is a request to the scene, which reports back
 * through the callbacks that Show registers: the start stores curChapterId and blocks clicks, the
 * halfway point swaps the buttons, the end restores titles and clicks. isNeedRechoice carries from
 * Hide or Close to the next Show whether the page reopens on the current stage's chapter.
 */
#include "menu/map/map_page.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_scenes_control.h"
#include "data/activity/periodic_activities_data_system.h"
#include "data/data_manager.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/pvp/pvp_data_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui_image.h"
#include "menu/map/sp_stage_child.h"
#include "menu/map/sp_stage_pop.h"
#include "menu/map/stage_child.h"
#include "menu/map/stage_info.h"
#include "menu/map/ui_map_scene.h"
#include "menu/pvp/pvp_login_pop.h"
#include "menu/pvp/pvp_panel.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(MapPageType, Main, PVP);
DESCRIBE(MapPage, GamePage,
         FIELDS(curPageType, stageChildPre, chapterNumTxt, chapterNameTxt, stageNameTxt, stageDesTxt, stageListTran,
                stageInfo, curChapterId, blackImg, leftBtn, rightBtn, testBtn, isNeedRechoice, mapBarImg, mapBarPoint,
                mapBarColor, stageIsClick, spStageChildPres, spStagePop, pvpBtn, pvpPanel, pvpLoginPop),
         METHODS(PVPClick, LeftBtnClick, RightBtnClick, MapBarPointClick, PrevChapter, NextChapter, TestClick));

namespace {

/// Buttons stand this far in front of the page, in canvas units.
constexpr float kButtonDepth = -50;
/// Seconds of the black image's fade on every show.
constexpr float kBlackFade = 0.8f;
/// Seconds of the short move that opens the map on its chapter.
constexpr float kOpeningMove = 0.1f;
/// The interstitial position of the map page.
constexpr int kInterstitial = 5;
/// Chapters from this one on lie past the story's seven and open on the stage last played.
constexpr int kBeyondStory = 8;
/// The chapter a player past the story sees when no stage was played yet.
constexpr int kFallbackChapter = 3;
/// The furthest chapter the test control opens stages in.
constexpr int kLastStoryChapter = 7;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

void SetShown(const Ref<UIText>& label, bool shown) {
    if (UIText* text = label.TryGet()) text->Owner().SetActive(shown);
}

/// "Stage2-3" for stage 3 of chapter 2, so that every button has a path of its own.
std::string StageButtonName(const StageData& stage) {
    return fmt::format("Stage{}-{}", stage.chapterID, stage.stageID);
}

/// The template's name without its "Pre" and with the chapter: "SpRewardPre" makes "SpReward2" in chapter 2.
std::string EntranceName(std::string_view prefabName, int chapter) {
    constexpr std::string_view kTemplateSuffix = "Pre";
    if (prefabName.ends_with(kTemplateSuffix)) prefabName.remove_suffix(kTemplateSuffix.size());
    return fmt::format("{}{}", prefabName, chapter);
}

}  // namespace

UIMapScene* MapPage::MapScene() {
    UIScenesControl* backdrops = UIScenesControl::Instance();
    return backdrops ? backdrops->mapScenes.TryGet() : nullptr;
}

void MapPage::Init() {
    GamePage::Init();
    StageListInit();
    if (SpStagePop* chooser = spStagePop.TryGet()) chooser->Init();
}

// Makes one button per story stage, in table order. The buttons start without a map anchor;
// SetStageListPos hands the anchors out on a show.
void MapPage::StageListInit() {
    StageChild* prefab = stageChildPre.TryGet();
    SceneObject* parent = stageListTran.TryGet();
    if (!prefab || !parent) return;
    for (StageData* stage : StageDataSystem::GetStoryData()) {
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) continue;
        copy->SetName(StageButtonName(*stage));
        copy->SetLocalPosition(Vec3(0, 0, kButtonDepth));
        copy->SetLocalScale(Vec3(1));
        StageChild* child = copy->GetComponent<StageChild>();
        if (!child) continue;
        child->Init(stage, nullptr);
        stageChilds.emplace_back(child);
    }
    SpStageListInit();
}

// Makes a full set of entrances for each chapter up to the highest one in the story table; three
// chapters and five templates give fifteen. They stay hidden until SetChapter shows those of its
// chapter.
void MapPage::SpStageListInit() {
    SceneObject* parent = stageListTran.TryGet();
    if (!parent) return;
    int chapters = 0;
    for (StageData* stage : StageDataSystem::GetStoryData()) chapters = std::max(chapters, stage->chapterID);
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        for (const auto& entry : spStageChildPres) {
            SpStageChild* prefab = entry.TryGet();
            if (!prefab) continue;
            SceneObject* copy = Instantiate(prefab->Owner(), parent);
            if (!copy) continue;
            copy->SetName(EntranceName(prefab->Owner().Name(), chapter));
            copy->SetLocalPosition(Vec3(0, 0, kButtonDepth));
            copy->SetLocalScale(Vec3(1));
            SpStageChild* child = copy->GetComponent<SpStageChild>();
            if (!child) continue;
            child->Init(chapter);
            child->Hide();
            spStageChilds.emplace_back(child);
        }
    }
}

void MapPage::Show() {
    if (PeriodicActivitiesDataSystem::CanGetRewards()) PeriodicActivitiesDataSystem::DistributionAward();
    DataManager* hub = DataManager::Instance();
    SetShown(testBtn, hub && hub->isTest);
    SetShown(pvpBtn, PVPDataSystem::SeverIsConnect());
    BlackShow();
    UIScenesControl* backdrops = UIScenesControl::Instance();
    if (backdrops) backdrops->SetScenes(UIScenesType::Map);
    UIManager* pages = UIManager::Instance();
    if (pages && pages->StackTop() == this) {
        // Shown again over itself: only the black panel goes.
        Owner().SetActive(true);
        pages->ShowBlackPanel(false, "", {}, 0);
        // This path returns before the page picks a chapter, so the chapter on screen and the
        // chosen stage stay as they are.
        Refresh();
        return;
    }
    if (backdrops) {
        backdrops->SetScenes(UIScenesType::Map);
        // The callbacks must be in place before MoveChapter below, since the scene reports that
        // move through them.
        if (UIMapScene* scene = MapScene())
            scene->Init({this, &MapPage::SetChapterStart}, {this, &MapPage::SetChapterHalf},
                        {this, &MapPage::SetChapterEnd}, {this, &MapPage::ShowLRBtn},
                        {this, &MapPage::SetStageChildClickEnable});
    }
    // Tested before GamePage::Show so that it tells whether the page was already on screen; the
    // interstitial is asked for only when it was not.
    if (!Owner().ActiveInHierarchy()) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowLimitInsertScreen(kInterstitial);
    }
    GamePage::Show();
    SetMapPage(curPageType);
    // GetNextChoiceID and SetChapter pass over buttons without an anchor, so the anchors are
    // handed out before either runs.
    SetStageListPos();
    for (const auto& entry : spStageChilds) {
        if (SpStageChild* child = entry.TryGet()) {
            child->ReInitTran();
            child->Refresh();
        }
    }
    StageChild* current = curStageChild.TryGet();
    // Hide clears isNeedRechoice, so a page hidden with stage 2-3 chosen reopens on chapter 2 even
    // if chapter 5 is the furthest passed. After Close the flag is set and OpeningChapter decides.
    const bool backFromHidden = !isNeedRechoice && current && current->stageData;
    const int chapter = backFromHidden ? current->stageData->chapterID : OpeningChapter();
    if (UIMapScene* scene = MapScene())
        scene->MoveChapter(chapter, kOpeningMove, StageNumberOf(GetNextChoiceID(chapter)));
    SetChapter(chapter);
    // GetNextChoiceID returns early for chapters from 8 on without touching the flag, so it is set
    // here for every chapter.
    isNeedRechoice = true;
    Refresh();
}

// With 5 passed the map opens on 5. With 9 passed it opens on the chapter of the stage last
// chosen, say 6, or on 3 when none is recorded or its row is missing.
int MapPage::OpeningChapter() const {
    const int passed = StageDataSystem::GetPassChapter();
    if (passed < kBeyondStory) return passed;
    StageData* history = StageDataSystem::GetData(StageDataSystem::historyID);
    return StageDataSystem::historyID != -1 && history ? history->chapterID : kFallbackChapter;
}

void MapPage::BlackShow() {
    UiImage* black = blackImg.TryGet();
    if (!black) return;
    // A fade still running from an earlier show would keep lowering the alpha that is set to 1
    // below.
    Tween::KillTweensOf(*black);
    black->color.a = 1;
    black->SetDirty();
    Tween::Fade(Ref<IColorTarget>(black), 0, kBlackFade);
}

void MapPage::SetStageListPos() {
    auto stories = StageDataSystem::GetStoryData();
    // Buttons and stages are paired by index, which relies on StageListInit having walked the same
    // table in the same order. A button missing in the middle would shift every later pair.
    for (size_t i = 0; i < stageChilds.size() && i < stories.size(); ++i) {
        StageChild* child = stageChilds.at(i).TryGet();
        StageData* stage = stories.at(i);
        if (child) child->Init(stage, GetStagePos(*stage));
    }
}

// Clearing the flag lets the next Show return to the current stage's chapter; Close sets it again
// after the base call, so its value stands whatever that call does.
void MapPage::Hide() {
    GamePage::Hide();
    isNeedRechoice = false;
}

void MapPage::Close() {
    if (SpStagePop* chooser = spStagePop.TryGet(); chooser && chooser->Owner().ActiveSelf()) chooser->Close();
    GamePage::Close();
    // Closed for a battle: the page comes back as a fresh one would, working its choice out anew.
    isNeedRechoice = true;
}

void MapPage::Refresh() {
    GamePage::Refresh();
    for (const auto& entry : stageChilds)
        if (StageChild* child = entry.TryGet()) child->Refresh();
    // Only entrances that are switched on are refreshed, whereas stage buttons are refreshed even
    // while hidden.
    for (const auto& entry : spStageChilds)
        if (SpStageChild* child = entry.TryGet(); child && child->Owner().ActiveSelf()) child->Refresh();
    if (StageInfo* info = stageInfo.TryGet()) info->Refresh();
    RefreshMapBar();
}

// Each Back undoes one layer: first the scored mode's panel, then the name prompt, then the
// side-mode chooser. Only with none of them open does the base page handle it.
void MapPage::OnBack() {
    if (curPageType != MapPageType::Main) {
        SetMapPage(MapPageType::Main);
        return;
    }
    if (PVPLoginPop* prompt = pvpLoginPop.TryGet(); prompt && prompt->Owner().ActiveSelf()) {
        prompt->Owner().SetActive(false);
        return;
    }
    if (SpStagePop* chooser = spStagePop.TryGet(); chooser && chooser->Owner().ActiveInHierarchy()) {
        chooser->Close();
        return;
    }
    GamePage::OnBack();
}

void MapPage::ShowStageInfo(bool shown) {
    if (StageInfo* info = stageInfo.TryGet()) info->Owner().SetActive(shown);
}

// The new chapter is stored first because SetChapterHalf takes no argument and reads it from
// curChapterId. Clicks stay blocked until SetChapterEnd, so a start has to be followed by an end.
void MapPage::SetChapterStart(int chapterID) {
    curChapterId = chapterID;
    if (UIManager* pages = UIManager::Instance()) pages->isClickBtn = false;
    SetShown(chapterNumTxt, false);
    SetShown(chapterNameTxt, false);
    ShowStageInfo(false);
}

void MapPage::SetChapterHalf() {
    SetChapter(curChapterId);
}

void MapPage::SetChapterEnd() {
    SetShown(chapterNameTxt, true);
    SetShown(chapterNumTxt, true);
    if (UIText* number = chapterNumTxt.TryGet()) number->SetText("Chapter_Name" + std::to_string(curChapterId));
    if (UIText* name = chapterNameTxt.TryGet()) name->SetText("");
    if (UIManager* pages = UIManager::Instance()) pages->isClickBtn = true;
    ShowStageInfo(true);
}

// An arrow needs both the matching edge and a chapter beyond it: -1 asks for the left one, 1 for
// the right one, and another value hides both. With 4 chapters passed, the right arrow shows in
// chapter 3 but not in 4.
void MapPage::ShowLRBtn(int pos) {
    if (!MapScene()) return;
    SetShown(leftBtn, pos == -1 && curChapterId > 1);
    SetShown(rightBtn, pos == 1 && curChapterId < StageDataSystem::GetPassChapter());
}

void MapPage::SetStageChildClickEnable(bool isClick) {
    stageIsClick = isClick;
}

// An ID that no button carries leaves the current choice untouched.
void MapPage::ChoiceStage(int stageID) {
    for (const auto& entry : stageChilds) {
        StageChild* child = entry.TryGet();
        if (child && child->stageData && child->stageData->id == stageID) {
            ChoiceStage(*child);
            return;
        }
    }
}

void MapPage::ChoiceStage(StageChild& child) {
    ClearSpChoice();
    // The old highlight goes off before the new one comes on; in the other order, choosing the
    // current stage again would leave it unlit.
    if (StageChild* previous = curStageChild.TryGet()) previous->SetChoice(false);
    curStageChild = Ref<StageChild>(&child);
    child.SetChoice(true);
    SetStageInfo(child.stageData);
    if (child.stageData) StageDataSystem::historyID = child.stageData->id;
}

// Neither curStageChild nor historyID changes here, so GetNextChoiceID keeps working from the last
// real stage and not from the entrance.
void MapPage::ChoiceSpStage(SpStageChild& child) {
    if (StageChild* current = curStageChild.TryGet()) current->SetChoice(false);
    ClearSpChoice();
    child.SetChoice(true);
    SetStageInfo(child.curStageData);
}

void MapPage::ClearSpChoice() {
    for (const auto& entry : spStageChilds)
        if (SpStageChild* child = entry.TryGet()) child->SetChoice(false);
}

// Tries in turn the kept stage, the chapter's first uncleared stage, the stage last chosen and the
// chapter's stage 1. If 2-1 and 2-2 are cleared and 2-3 is not, chapter 2 gives 2-3 even when 2-1
// was chosen last.
int MapPage::GetNextChoiceID(int chapterID) {
    StageChild* current = curStageChild.TryGet();
    const int currentID = current && current->stageData ? current->stageData->id : -1;
    // Outside chapters 1 to 7 nothing is searched: the current stage stands, or the player's
    // furthest stage when there is none.
    if (chapterID <= 0 || chapterID >= kBeyondStory)
        return currentID != -1 ? currentID : PlayerDataSystem::Player().passStageID;
    // The kept stage is returned once per clearing of the flag: this call sets it again, so the
    // next one runs the search below.
    if (!isNeedRechoice && currentID != -1) {
        isNeedRechoice = true;
        return currentID;
    }
    std::vector<StageData*> candidates;
    // Only stages with an anchor on the map qualify, the same condition under which SetChapter
    // shows a button.
    for (const auto& entry : stageChilds) {
        StageChild* child = entry.TryGet();
        if (child && child->stageData && child->stageData->chapterID == chapterID && child->stagePosTran)
            candidates.push_back(child->stageData);
    }
    for (StageData* stage : candidates)
        if (stage->saveData.clearState == StageState::Unclear) return stage->id;
    // Reached when no candidate is uncleared. The last choice counts only if it lies in this
    // chapter; one from another chapter falls through to stage 1.
    if (StageDataSystem::historyID != -1) {
        for (StageData* stage : candidates)
            if (stage->id == StageDataSystem::historyID) return stage->id;
    }
    StageData* first = StageDataSystem::GetStoryData(chapterID, 1);
    return first ? first->id : currentID;
}

int MapPage::StageNumberOf(int id) {
    StageData* stage = StageDataSystem::GetData(id);
    return stage ? stage->stageID : 1;
}

SceneObject* MapPage::GetStagePos(const StageData& stage) const {
    UIMapScene* scene = MapScene();
    return scene ? scene->SearchStagePos(stage.chapterID, stage.stageID) : nullptr;
}

// A null stage still reaches the panel, while the name and description labels keep their previous
// text.
void MapPage::SetStageInfo(StageData* stage) {
    if (StageInfo* info = stageInfo.TryGet()) info->Init(stage);
    if (!stage) return;
    if (UIText* name = stageNameTxt.TryGet()) name->SetText(stage->name);
    if (UIText* description = stageDesTxt.TryGet()) description->SetText(stage->describe);
}

// The stage panel and the scored mode's panel take turns: showing one puts the other away.
void MapPage::SetMapPage(MapPageType pageType) {
    curPageType = pageType;
    PVPPanel* panel = pvpPanel.TryGet();
    if (pageType == MapPageType::Main) {
        ShowStageInfo(true);
        if (panel) panel->Close();
    }
    if (pageType == MapPageType::PVP) {
        ShowStageInfo(false);
        if (panel) panel->Show();
    }
}

// Without a name only the prompt opens and curPageType stays Main, which is why OnBack has a
// separate check for the prompt.
void MapPage::PVPClick() {
    if (PlayerDataSystem::Player().pvpName.empty()) {
        if (PVPLoginPop* prompt = pvpLoginPop.TryGet()) prompt->Owner().SetActive(true);
        return;
    }
    SetMapPage(MapPageType::PVP);
}

// Leaves curChapterId alone; SetChapterStart is what moves it. A stage button appears if it
// belongs to the chapter and has an anchor, while an entrance of the chapter gets Show and may
// still hide itself.
void MapPage::SetChapter(int chapter) {
    for (const auto& entry : stageChilds) {
        StageChild* child = entry.TryGet();
        if (!child) continue;
        const bool here = child->stageData && child->stageData->chapterID == chapter && child->stagePosTran;
        child->Owner().SetActive(here);
    }
    for (const auto& entry : spStageChilds) {
        SpStageChild* child = entry.TryGet();
        if (!child) continue;
        if (child->curChapter == chapter) {
            child->Show();
        } else {
            child->Hide();
        }
    }
    ChoiceStage(GetNextChoiceID(chapter));
    Refresh();
}

void MapPage::RefreshMapBar() {
    const int passed = StageDataSystem::GetPassChapter();
    for (size_t i = 0; i < mapBarPoint.size(); ++i) {
        UiImage* point = mapBarPoint.at(i).TryGet();
        if (!point) continue;
        const int chapter = static_cast<int>(i) + 1;
        // With 3 chapters passed, points 1 to 3 show. With only 1 passed there is nowhere to
        // switch to, so the whole bar is hidden.
        point->Owner().SetActive(passed != 1 && static_cast<int>(i) < passed);
        const bool onScreen = chapter == curChapterId;
        // The two lists run in opposite order: the chapter on screen takes sprite 1 but colour 0.
        // A list with fewer than two entries leaves the point's own look in place.
        if (mapBarImg.size() >= 2) point->sprite = mapBarImg.at(onScreen ? 1 : 0);
        if (mapBarColor.size() >= 2) point->color = mapBarColor.at(onScreen ? 0 : 1);
        point->SetDirty();
    }
}

void MapPage::MoveTo(int chapter) {
    UIMapScene* scene = MapScene();
    if (!scene) return;
    // The scene itself refuses chapters outside 1..passed; asking for a stage there would read a missing row.
    if (chapter < 1 || chapter > StageDataSystem::GetPassChapter()) return;
    // The -1 leaves the duration to the scene. The page's own chapter changes only when the scene
    // calls back.
    scene->MoveChapter(chapter, -1, StageNumberOf(GetNextChoiceID(chapter)));
}

// Needs no bound of its own, as MoveTo ignores chapter 0; the same holds for RightBtnClick beyond
// the last passed chapter.
void MapPage::LeftBtnClick() {
    MoveTo(curChapterId - 1);
}

void MapPage::RightBtnClick() {
    MoveTo(curChapterId + 1);
    RefreshMapBar();
}

void MapPage::MapBarPointClick(int chapter) {
    if (chapter == curChapterId) return;
    MoveTo(chapter);
    RefreshMapBar();
}

void MapPage::PrevChapter() {
    if (curChapterId > 1) LeftBtnClick();
}

void MapPage::NextChapter() {
    if (curChapterId < StageDataSystem::GetPassChapter()) RightBtnClick();
}

// The next stage is the row with the following ID. The player's furthest stage moves on and is
// saved only if that row is a story stage of chapter 7 or lower; after the last such stage only
// the pass and the refresh happen.
void MapPage::TestClick() {
    PlayerData& player = PlayerDataSystem::Player();
    StageData* passed = StageDataSystem::GetData(player.passStageID);
    if (!passed) return;
    passed->Pass();
    StageData* next = StageDataSystem::GetData(passed->id + 1);
    if (next && next->IsStory() && next->chapterID <= kLastStoryChapter) {
        next->UnlockThis();
        player.passStageID = next->id;
        player.Save();
    }
    Refresh();
}

}  // namespace mortwake
