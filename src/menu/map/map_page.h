#pragma once

#include <memory>
#include <vector>

#include "app/game_page.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class PVPLoginPop;
class PVPPanel;
class SceneObject;
class SpStageChild;
class SpStagePop;
class StageChild;
class StageData;
class StageInfo;
class UIMapScene;
class UIText;
class UiImage;
struct Sprite;

/// Whether the map shows its stages or the panel of the scored mode over them.
enum class MapPageType { Main = 0, PVP = 1 };

/// The chapter map: a button over every story stage of the 3D map, one stage chosen and shown in the stage panel
/// from which a battle starts, and chapters switched by arrows, a chapter bar and swipes at the map's edges.
class MapPage : public GamePage {
public:
    MapPageType curPageType = MapPageType::Main;
    std::vector<Ref<StageChild>> stageChilds;  ///< One per story stage, in table order.
    Ref<StageChild> stageChildPre;
    Ref<UIText> chapterNumTxt, chapterNameTxt;
    Ref<UIText> stageNameTxt, stageDesTxt;
    Ref<SceneObject> stageListTran;
    Ref<StageInfo> stageInfo;
    Ref<StageChild> curStageChild;
    int curChapterId = 1;
    Ref<UiImage> blackImg;  ///< Fades out over the map on every show.
    Ref<SceneObject> leftBtn, rightBtn;
    Ref<SceneObject> testBtn;
    bool isNeedRechoice = true;                      ///< The next chapter entry works out its stage anew.
    std::vector<std::shared_ptr<Sprite>> mapBarImg;  ///< 1 for the chapter on screen, 0 for the others.
    std::vector<Ref<UiImage>> mapBarPoint;           ///< Entry i stands for chapter i + 1.
    std::vector<Color> mapBarColor;                  ///< 0 for the chapter on screen, 1 for the others.
    bool stageIsClick = true;                        ///< False while a finger drags the map.
    /// The five side-mode entrances every chapter gets, in the order they are made: reward stage, daily challenge,
    /// sniper ladder, unlimited hunting, boss challenge.
    std::vector<Ref<SpStageChild>> spStageChildPres;
    std::vector<Ref<SpStageChild>> spStageChilds;  ///< Five per chapter, chapter by chapter.
    Ref<SpStagePop> spStagePop;
    Ref<SceneObject> pvpBtn;  ///< Shown only while the scored mode's server answers, which it never does here.
    Ref<PVPPanel> pvpPanel;
    Ref<PVPLoginPop> pvpLoginPop;

    /// The chapter map of the menu's backdrops, or nullptr outside the menu scene.
    static UIMapScene* MapScene();

    void Init() override;
    void Show() override;
    void Hide() override;
    void Close() override;
    void Refresh() override;
    void OnBack() override;

    // What the map scene tells the page.
    void SetChapterStart(int chapterID);
    void SetChapterHalf();
    void SetChapterEnd();
    void ShowLRBtn(int pos);
    void SetStageChildClickEnable(bool isClick);

    /// The first button of that stage; nothing when none has it.
    void ChoiceStage(int stageID);
    void ChoiceStage(StageChild& child);
    /// Makes the entrance the chosen item and shows its stage in the panel; the current stage button loses its
    /// highlight but stays the current stage.
    void ChoiceSpStage(SpStageChild& child);
    /// The stage to choose on entering a chapter: the one to play next, else the one chosen last, else its first.
    int GetNextChoiceID(int chapterID);
    /// The stage number within its chapter of stage `id`; 1 for an unknown stage.
    static int StageNumberOf(int id);
    SceneObject* GetStagePos(const StageData& stage) const;
    void SetStageInfo(StageData* stage);
    void SetMapPage(MapPageType pageType);
    void SetChapter(int chapter);
    void RefreshMapBar();

    /// The scored mode's entry: the name prompt first, then its panel.
    void PVPClick();
    void LeftBtnClick();
    void RightBtnClick();
    void MapBarPointClick(int chapter);
    void PrevChapter();
    void NextChapter();
    /// The test control: passes the furthest stage and opens the next.
    void TestClick();

private:
    void StageListInit();
    void SpStageListInit();
    void ClearSpChoice();
    void SetStageListPos();
    void BlackShow();
    /// Moves the map to `chapter` in the scene's own time, choosing the stage that entering it chooses.
    void MoveTo(int chapter);
    /// The chapter the map opens on after a battle or a first visit.
    int OpeningChapter() const;
    void ShowStageInfo(bool shown);
};

}  // namespace mortwake
