#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "app/game_page.h"
#include "battle/drop_type.h"
#include "battle/weapon_use_state.h"
#include "battle_ui/i_game_ui.h"
#include "battle_ui/i_task.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class Animator;
class BossHPPanel;
class Button;
class FightingAutoMode;
class FightingHandleMode;
class FightingNPCHpPanel;
class GatilingGuide;
class HurtEnemyWarn;
class Label;
class MissionPath;
class ParticleSystem;
class SniperModeControl;
class StageTargetPanel;
class SwtichTaskEffectChild;
class TalentData;
class TaskTitleShowEffect;
class UIHurtEffect;
class UIPropItem;
class Sprite;
class UIText;
class UiImage;
enum class GamePlayingState;
enum class GameTeachType;

/// The fighting page's layouts; Over marks a stage that has ended on the page.
enum class FightingPageType {
    None = 0,
    NormalAuto = 1,
    NormalHandle = 2,
    Sniper = 3,
    Gatling = 4,
    Over = 5,
    Animation = 6,
    PVP = 10
};

/// The full-screen effects of hits and damage over time, by their index in the page's effect list.
enum class ElementalHurtEffectType {
    FireHurt = 0,
    MucusReduceSpeed = 1,
    RadiationHurt = 2,
    RadiationAOE = 3,
    MucusHurt = 4
};

/// One picked-up item waiting to be shown.
struct UIDropData {
    DropType type = DropType::NONE;
    int num = 0;
    int itemID = 0;
};

/// The battle's heads-up page: the controls that turn touches into the player's actions, the task views the stage
/// process draws through ITask, the feedback the scene and the guns report through IGameUI, the pause, and the way
/// from the end of a stage to the revive and game-over pages. One page object serves every battle of a run.
class FightingPage : public GamePage, public ITask, public IGameUI {
public:
    static constexpr float kPropCooldown = 2;  ///< Seconds every prop button waits after a prop is used.

    // State of the page.
    bool fightActive = false;  ///< From Show until Close.
    FightingPageType curPageType = FightingPageType::NormalAuto;
    int reliveNum = 1;      ///< Revives still offered in this battle.
    bool isLockHP = false;  ///< The boss's invulnerable sign is up.

    // Widgets of the page core.
    Ref<Button> pauseBtn;
    Ref<StageTargetPanel> stageTargetPanel;
    Ref<UIText> enemyWavesTxt, huntingWaveStartTxt;
    Ref<FightingAutoMode> autoMode;
    Ref<FightingHandleMode> handleMode;
    Ref<SceneObject> fireBtn;  ///< The fire button's object; its image relays presses and releases.
    Ref<SceneObject> normalFireTran, gatilingFireTran;
    Ref<Button> changeGunBtn, skillBtn;
    Ref<SniperModeControl> sniperControl;
    Ref<GatilingGuide> gatilingGuide;
    Ref<Label> hpNumTxt;
    Ref<SceneObject> containerHpObj;
    Ref<UiImage> containerHpSlider;
    Ref<SceneObject> obj_normalContainer, obj_helicopter;
    Ref<FightingNPCHpPanel> npcHPPanel;
    Ref<SceneObject> teach_QTE;  ///< Carries the QTE button's one-off TeachObject.
    Ref<Animator> ani_bossHP, ani_bossHP2;
    Ref<SceneObject> reloadTip;
    Ref<Button> climbBtn;
    Ref<SceneObject> propTrans;
    Ref<UIText> overHotTipTxt, changeGunTipTxt;

    // Controls.
    Ref<Button> reloadBtn, roooBtn, petBtn, commandBtn;
    Ref<UiImage> skillImg, skillCDImg, RollCDImg, endurance;
    Ref<UIText> commandBtnTxt;
    Action<> CommandBtnBack;  ///< What the command button does; set by the task or prop that shows it.
    bool isSkillCD = false;
    float _skillTime = 0;
    float skillCDTime = 4;  ///< Seconds; the role's skill sets its own at battle start.
    bool isRollCD = false;
    float _rollTime = 0;
    float rollCDTime = 2.5f;
    Color enduranceReady = Color::Hex(0xf2c14e);  ///< The bar while a roll is possible.
    Color enduranceLow = Color::Hex(0xd9483b);
    TalentData* activeSkillData = nullptr;  ///< The role's active skill, or none.
    std::map<int, Ref<UIPropItem>> propItems;
    std::vector<int> propOrder;  ///< Prop ids in the order their buttons were made.

    // Task views.
    Ref<UIText> taskNameTxt;
    Ref<TaskTitleShowEffect> nameShowEffect;
    Ref<SceneObject> taskInfoObj;
    Ref<Label> taskInfoTxt;
    Ref<UiImage> taskInfoImg;
    std::vector<std::shared_ptr<Sprite>> taskInfoSpArr;  ///< Task icons by TaskType.
    bool isShowTaskInfo = false;
    Ref<SceneObject> taskTimeTxtObj;
    Ref<Label> taskTimeTxt;
    Ref<SceneObject> taskSliderObj, operationSliderObj;
    Ref<UiImage> taskSliderImg, operationSliderImg;
    Ref<SwtichTaskEffectChild> switchEffectObj;
    Ref<MissionPath> missionPaths;

    // Battle feedback.
    Ref<UiImage> gunImg;
    Ref<Label> bulletsTxt;
    Ref<UiImage> bulletSlider;
    int weaponCapacity = 0;
    Ref<SceneObject> changeGunTip;
    Ref<UiImage> hotEffect, overHotEffect;
    Ref<UIHurtEffect> hurtBloodEffect;
    Ref<HurtEnemyWarn> enemyHurtWarn;
    std::vector<Ref<ParticleSystem>> elementalHurtEffects;  ///< By ElementalHurtEffectType.
    Ref<BossHPPanel> bossHpPanel;
    Ref<SceneObject> taskObj, bossWarning;
    std::vector<Ref<SceneObject>> warningTips;
    Ref<SceneObject> warningTipPre, waringTran;
    Ref<SceneObject> AddBulletBarObj;
    Ref<UiImage> addBulleSliderImg;
    std::deque<UIDropData> dropList;
    float droptime = 1;  ///< Seconds between two drops shown.
    float _time = 0;
    bool isDropUp = false;

    // The page.
    void Init() override;
    void HandleMessage(GameMessageType type) override;
    void Show() override;
    void OnUpdate() override;
    void Hide() override;
    void Close() override;
    void Refresh() override;
    void OnBack() override;

    /// Sets the page up for a new battle; the battle scene runs it before showing the page.
    void GameStartShow();
    void ChangeModel(FightingPageType type);
    void PauseClick();
    void PauseGame();
    void ContinueGame();
    /// Logs the old state, sets the battle's and broadcasts GameModeChanged.
    void ChangeGameState(GamePlayingState state);
    void FailToEnd();
    void Relive();
    void RefreshHp();
    /// Shows or hides the climb button.
    void SetTestBtn(bool show);
    void CheckTeach();
    void SetTeach(GameTeachType lesson);
    void SetPVP() {}
    /// Whether the stage has ended on the page: set by Close, cleared by GameStartShow.
    bool Ended() const { return ended_; }

    // Controls.
    void OnFireStart();
    void OnFireEnd();
    void ReloadBulletClick();
    void SkillClick();
    void RollClick();
    void ChangeGun();
    /// The change-gun button's binding (ChangeGun has a twin for the gun taken in hand).
    void ChangeGunClick();
    void CommandBtnClick();
    void DoClimb();
    void SkillCoolDown();
    void RollCoolDown();
    void RefreshEndurance();
    void RefreshProps(bool isFresh);

    // ITask.
    void ShowTaskDescription(std::string_view description, std::string_view format) override;
    void RefreshTaskInfo(TaskType type, int current, int target) override;
    void SetCountdown(bool show, float dt) override;
    void ShowCommandButton(bool isOn, std::string_view name, Action<> callback) override;
    void ShowTaskSlider(bool show, float value) override;
    void ShowOperationSlider(bool show, float value) override;
    void ShowPickUp(DropType type, int id) override;
    void RefreshTargetPoints(TaskType type, const std::vector<Ref<SceneObject>>& points) override;
    void ShowNpcHp(SceneNPC* npc, bool hp, bool tag) override;
    void SwitchTaskEffect() override;
    void OnProcessNodeComplete(int index) override;

    // IGameUI.
    bool ChecekActive() override { return fightActive; }
    void RefreshBulletNum(int bulletNum, int reloadBullet) override;
    void RefreshBulletNum(WeaponBase& weapon) override;
    void ChangeGun(WeaponBase* weapon) override;
    void SetGameOver(bool isSuccess, bool isCanRelive) override;
    void SetHurt() override;
    void OnFire() override;
    void SetBossWeaknessPoint(const std::vector<Ref<SceneObject>>& weakness) override;
    void SetBossAndTask(bool isBoss, int hpNum) override;
    void SetBossHp(float hp, float maxhp) override;
    void SetBossEnergyHp(int index, float hp, float maxHp) override;
    void GunHotShow(float value, bool isHot) override;
    void ShowDamageNum(int num, Vec3 pos, bool isCrit) override;
    void ShowWarnEnemy(const std::vector<Vec3>& pos) override;
    void ResetUI() override;

    // Feedback the player, its containers and the traps call directly.
    /// A hit on the player from `origin`, in the player's local space; zero for a hit without a source.
    void ShowHurtEnemy(Vec3 origin);
    void ElementalHurtEffectShow(ElementalHurtEffectType type, bool show);
    void FireHurtEffectShow(bool show);
    /// The trap's countdown, in seconds.
    void ShowClampEffect(float time);
    void ShowAddBulletBarSlider(bool show, float value);
    void ShowDropItem(DropType type, int num, int itemID);
    void ShowDrop();
    void RefreshContainerHp();
    /// The heat gauges on (empty) or both off.
    void GunHotShow(bool show);

    /// The page's own per-frame work, once registered.
    bool UpdateRegistered() const { return updateRegistered_; }

protected:
    void OnDisable() override;

private:
    /// Clears what a battle leaves on the page: props and drops, pooled markers, the command button and bars.
    void CloseReInit();
    void SetUpStageViews();
    void SetUpActiveSkill();
    void ClearPropButtons();
    /// Applies the layout of the battle's present game mode.
    void ApplySceneMode();
    void ShowGameOver(bool success);
    void OfferRevive();
    void OnDropShown();
    void RegisterUpdate(bool on);
    void RefreshStageTargetList();

    bool ended_ = false;
    bool updateRegistered_ = false;
};

}  // namespace mortwake
