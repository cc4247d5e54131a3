#pragma once

#include <string>
#include <vector>

#include "app/game_message_type.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class AdviceGunTip;
class Button;
class CommonItem;
class Label;
class ParticleSystem;
class SceneObject;
class StageData;
class StageInfoGunChild;
class StageInfoTargetChild;
class UIText;
class UiImage;

/// The stage panel of the chapter map: the chosen stage's picture, targets, rewards and energy cost, the
/// loadout's two guns judged against the stage, and the start button that spends the energy and enters the stage.
class StageInfo : public Component, public IMessageHandler {
public:
    /// The panel's verdict on the loadout.
    enum class StageBtnState { ChapterLock = 0, TLevelMax = 1, FightLimited = 2, GunTypeLimited = 3, CanFight = 4 };

    Ref<UIText> stageNameTxt, nameTxt;
    Ref<UIText> rewardTitleTxt, weaponTitleTxt;
    StageData* stageData = nullptr;  ///< A row of the stage table; nullptr before the first Init.
    Ref<UiImage> stageImg;
    std::vector<Ref<StageInfoTargetChild>> targets;
    Ref<ParticleSystem> stageImgEffect;
    Ref<CommonItem> rewardPre;
    std::vector<Ref<CommonItem>> rewards;  ///< Made on first need, never fewer.
    Ref<SceneObject> rewardsTran;
    Ref<StageInfoGunChild> firstGunChild, secondGunChild;
    Ref<StageInfoGunChild> choiceGunChild;  ///< The slot to improve; cleared at every Refresh.
    Ref<Button> beginBtn;
    Ref<UIText> startGameTxt;
    Ref<Label> reduceEnergyTxt;
    Ref<SceneObject> beginShow;  ///< The start button with the cost.
    Ref<Label> limtedTxt;        ///< Why the stage cannot be started.
    Ref<SceneObject> leftArrow, rightArrow;
    Ref<UIText> targetArrowTxt;
    Ref<SceneObject> targetBtnObj;  ///< The tab shown while the target list is slid away.
    Ref<SceneObject> targetListTran;
    Ref<SceneObject> hideTran;  ///< Its local y is the list's slid-away place.
    Ref<Button> showTargetBtn, hideTargetBtn;
    Ref<SceneObject> activityBtn;
    Ref<AdviceGunTip> adviceGunTip;  ///< Proposes a stronger owned gun for a special stage.

    /// The weapon the level record of `stage` forces on the player, empty when none.
    static std::string ForcedWeapon(const StageData& stage);

    void Init(StageData* data);
    /// Redraws everything from the stage held; nothing without one.
    void Refresh();
    void HandleMessage(GameMessageType type) override;
    void InfoNormalSet();
    void InfoSpSet();
    void SetChoiceGunChild();
    void SetBtnState(StageBtnState state);
    void CheckNormalTarget(StageBtnState state);
    StageBtnState BtnState() const { return btnState_; }

    /// The start: spends the energy and takes the player into the stage.
    void BeginGameBtn();
    void ClickToWarnGunPage();
    void ShowTargetList();
    void HideTargeList();
    void CloseTargeList();
    void AciveTargetList();
    void OpenActivity();
    /// `values` is the reward row's scroll position, 0..1 on each axis.
    void LRArrowShow(Vec2 values);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTargets();
    void ShowRewards();
    void ShowGuns();
    int VisibleRewards() const;
    void SetTargetButtons(bool canShow, bool canHide);
    void EnterStage();
    void CloseAdvice();

    StageBtnState btnState_ = StageBtnState::CanFight;
    bool starting_ = false;  ///< Paid and fading to black: back and a second start wait for the stage.
};

}  // namespace mortwake
