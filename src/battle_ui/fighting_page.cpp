/*
 * Drives the battle screen: presses become calls on the player, the cannon or the scope, and
 * battle events become bars, labels and pooled widgets. GameStartShow resets the page for a battle
 * and takes the scene's mode; later mode messages arrive in HandleMessage and pick a layout
 * through ChangeModel. Show registers the per-frame OnUpdate, which runs the cooldowns and the
 * drop queue, and Hide takes it off. SetGameOver leads to a revive or to Close, which raises
 * ended_ so that late mode messages and repeated end reports do nothing until the next
 * GameStartShow.
 */
#include "battle_ui/fighting_page.h"

#include <cmath>
#include <string>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/image_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "app/ui_text.h"
#include "app/ui_update_manager.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/helicopter_container.h"
#include "battle/player.h"
#include "battle/player_cannon.h"
#include "battle/weapon_base.h"
#include "battle_ui/boss_hp_panel.h"
#include "battle_ui/boss_weakness_point.h"
#include "battle_ui/fighting_control_layout.h"
#include "battle_ui/fighting_npc_hp_panel.h"
#include "battle_ui/game_over_page.h"
#include "battle_ui/gatiling_guide.h"
#include "battle_ui/guide_manager.h"
#include "battle_ui/hud_math.h"
#include "battle_ui/hurt_enemy_warn.h"
#include "battle_ui/mission_path.h"
#include "battle_ui/relive_page.h"
#include "battle_ui/sniper_mode_control.h"
#include "battle_ui/stage_target_panel.h"
#include "battle_ui/swtich_task_effect_child.h"
#include "battle_ui/task_title_show_effect.h"
#include "battle_ui/teach_object.h"
#include "battle_ui/teach_page.h"
#include "battle_ui/ui_clamp_effect.h"
#include "battle_ui/ui_damage_num.h"
#include "battle_ui/ui_drop_item.h"
#include "battle_ui/ui_hurt_effect.h"
#include "battle_ui/ui_prop_item.h"
#include "battle_ui/ui_target_point.h"
#include "data/data_manager.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/globall_data.h"
#include "data/player/player_data_system.h"
#include "data/role/role_system.h"
#include "data/role/talent_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/enum_info.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "stage/fighting_data_manager.h"
#include "stage/game_prop_manager.h"
#include "stage/process.h"
#include "stage/prop_manager.h"
#include "stage/task.h"

namespace mortwake {

DESCRIBE_ENUM(FightingPageType, None, NormalAuto, NormalHandle, Sniper, Gatling, Over, Animation, PVP);
DESCRIBE(FightingPage, GamePage,
         FIELDS(pauseBtn, stageTargetPanel, enemyWavesTxt, huntingWaveStartTxt, autoMode, handleMode, fireBtn,
                normalFireTran, gatilingFireTran, changeGunBtn, skillBtn, sniperControl, gatilingGuide, hpNumTxt,
                containerHpObj, containerHpSlider, obj_normalContainer, obj_helicopter, npcHPPanel, teach_QTE,
                ani_bossHP, ani_bossHP2, reloadTip, climbBtn, propTrans, overHotTipTxt, changeGunTipTxt, reloadBtn,
                roooBtn, petBtn, commandBtn, skillImg, skillCDImg, RollCDImg, endurance, commandBtnTxt, skillCDTime,
                rollCDTime, enduranceReady, enduranceLow, taskNameTxt, nameShowEffect, taskInfoObj, taskInfoTxt,
                taskInfoImg, taskInfoSpArr, taskTimeTxtObj, taskTimeTxt, taskSliderObj, operationSliderObj,
                taskSliderImg, operationSliderImg, switchEffectObj, gunImg, bulletsTxt, bulletSlider, changeGunTip,
                hotEffect, overHotEffect, hurtBloodEffect, enemyHurtWarn, elementalHurtEffects, bossHpPanel, taskObj,
                bossWarning, warningTipPre, waringTran, AddBulletBarObj, addBulleSliderImg, droptime),
         METHODS(PauseClick, OnFireStart, OnFireEnd, ReloadBulletClick, SkillClick, RollClick, CommandBtnClick, DoClimb,
                 ChangeGunClick));

namespace {

// Preferences key of the counter that CommandBtnClick raises.
constexpr const char* kGetPropCounter = "TEACH_GETPROP_NUM";
constexpr const char* kPropButtonName = "PropButton";
constexpr const char* kMissionPathTemplate = "UI/UIPoolChild/MissionPath";
constexpr int kGuidedStageMax = 5;       ///< Stages up to this id show the guiding path...
constexpr int kGuidedProgressMax = 6;    ///< ...to players not past this stage.
constexpr float kWarnRange = 10;         ///< Metres within which an enemy gets a warning arrow.
constexpr float kWarnAheadDegrees = 30;  ///< Enemies this close to straight ahead are in view already.
constexpr float kWarnRadius = 80;        ///< Units from the arrows' centre.
constexpr float kBossWarningSeconds = 8;
constexpr int kHuntingBannerFromNode = 10;

GameScene* Scene() {
    return GameScene::Self();
}

// Gives null with no scene or once the player is gone, so the result has to be checked before use.
Player* BattlePlayer() {
    GameScene* scene = Scene();
    return scene ? scene->player.TryGet() : nullptr;
}

UIPool* Pool() {
    UIManager* pages = UIManager::Instance();
    return pages ? pages->uiPool.TryGet() : nullptr;
}

void PlaySound(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void Tip(std::string_view key) {
    if (UIManager* pages = UIManager::Instance()) pages->ShowTip(key);
}

int CurrentPlayType() {
    const StageData* stage = FightingDataManager::PlayingStage();
    return stage ? static_cast<int>(stage->stagePlayType) : 0;
}

// The two play types that count waves instead of targets. SetGameOver ends them without offering a
// revive.
bool IsEndless() {
    int type = CurrentPlayType();
    return type == static_cast<int>(StagePlayType::InfinitiSniper) ||
           type == static_cast<int>(StagePlayType::UNLIMITED_HUNTING);
}

bool IsBossChallenge() {
    return CurrentPlayType() == static_cast<int>(StagePlayType::BossChallenge);
}

// A reference that is unset or whose object is gone is skipped, so callers need no check of their
// own.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* found = object.TryGet()) found->SetActive(active);
}

template <typename T>
void SetActive(const Ref<T>& component, bool active) {
    if (T* found = component.TryGet()) found->Owner().SetActive(active);
}

/// The parent of a widget, which frames it.
SceneObject* FrameOf(const Ref<SceneObject>& object) {
    SceneObject* found = object.TryGet();
    return found ? found->Parent() : nullptr;
}

template <typename T>
SceneObject* FrameOf(const Ref<T>& component) {
    T* found = component.TryGet();
    return found ? found->Owner().Parent() : nullptr;
}

void SetFill(const Ref<UiImage>& image, float value) {
    if (UiImage* found = image.TryGet()) found->SetFillAmount(value);
}

void SetLabel(const Ref<Label>& label, std::string_view text) {
    if (Label* found = label.TryGet()) found->text = text;
}

/// Moves the object under `parent`, centred, at scale one.
void PlaceUnder(SceneObject& object, SceneObject* parent) {
    // No parent means no move: the widget keeps its present parent and place.
    if (!parent) return;
    object.SetParent(parent, false);
    if (Placement* placement = object.GetComponent<Placement>()) {
        placement->anchorMin = placement->anchorMax = Vec2(0.5f);
        placement->offset = Vec2(0);
    }
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));
}

bool Rolling(const Player& player) {
    return player.InState(Player::ROLL_STATE());
}

bool Climbing(const Player& player) {
    return player.InState(Player::CLIMB_STATE());
}

// Read afresh at each call, so a setting changed during a pause takes effect when ContinueGame
// picks the layout again. 0 means automatic fire, any other value the layout with a fire button.
FightingPageType ShootSettingLayout() {
    return GloballData::gameShootMode() != 0 ? FightingPageType::NormalHandle : FightingPageType::NormalAuto;
}

}  // namespace

// ---- The page ----------------------------------------------------------------------------------------------------

void FightingPage::Init() {
    GamePage::Init();
    if (UIText* label = overHotTipTxt.TryGet()) label->SetText("OVER_HOT_TIP");
    if (UIText* label = changeGunTipTxt.TryGet()) label->SetText("CHANGE_GUN");
    // The page hears the bus for its whole life, hidden or not.
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
    if (FightingNPCHpPanel* panel = npcHPPanel.TryGet()) panel->GameInit();
}

// Prepares the page for a new battle, and the order matters. Hide comes first, so that a later
// Show does its full opening instead of returning early. ended_ must be cleared before
// ApplySceneMode, because ChangeModel returns at once while it is set, and SetUpActiveSkill must
// run before it too, because ChangeModel shows the skill button only when there is a talent.
void FightingPage::GameStartShow() {
    Hide();
    ended_ = false;
    SetUpStageViews();
    if (SniperModeControl* scope = sniperControl.TryGet()) scope->Init();
    RefreshHp();
    dropList.clear();
    isDropUp = false;
    if (GatilingGuide* guide = gatilingGuide.TryGet()) guide->Init();
    SetUpActiveSkill();
    ClearPropButtons();
    SetActive(ani_bossHP, false);
    reliveNum = 1;
    // The last battle left Over here, and a random mission's start sends no mode message: take the scene's mode now.
    ApplySceneMode();
}

// Endless stages get a wave counter starting at 0, other stages the target list. The boss
// challenge is checked second so that it can hide the target panel the first step has just shown.
void FightingPage::SetUpStageViews() {
    SceneObject* waveBanner = FrameOf(huntingWaveStartTxt);
    if (IsEndless()) {
        if (waveBanner) waveBanner->SetActive(false);
        SetActive(stageTargetPanel, false);
        SetActive(enemyWavesTxt, true);
        if (UIText* waves = enemyWavesTxt.TryGet()) waves->SetText("Wave_Display", "0", "");
    } else {
        SetActive(stageTargetPanel, true);
        if (StageTargetPanel* targets = stageTargetPanel.TryGet()) targets->Init();
        SetActive(enemyWavesTxt, false);
    }
    if (IsBossChallenge()) {
        if (waveBanner) waveBanner->SetActive(false);
        SetActive(stageTargetPanel, false);
        SetActive(enemyWavesTxt, false);
    }
    // The battle camera's haze: a boss challenge's lair only.
    GameScene* scene = Scene();
    BaseCameraScript* rig = scene ? scene->mainCamera.TryGet() : nullptr;
    // Written at each start rather than only switched on, so a battle after a boss challenge
    // clears the fog again.
    if (Camera* camera = rig ? rig->MainCamera() : nullptr) camera->ownFog = IsBossChallenge();
}

// Looks up the active talent of the player's role. With no role or no talent activeSkillData stays
// null, and ChangeModel then keeps the skill button hidden.
void FightingPage::SetUpActiveSkill() {
    activeSkillData = nullptr;
    if (const RoleData* role = RoleSystem::GetData(PlayerDataSystem::Player().roleID)) {
        activeSkillData = TalentSystem::GetData(role->saveData.activeSkillID);
    }
    if (!activeSkillData) return;
    // Ends a cooldown left running by the last battle, so the skill is ready from the start.
    isSkillCD = false;
    skillCDTime = activeSkillData->skillTime;
    SetActive(skillCDImg, false);
    UiImage* icon = skillImg.TryGet();
    ImageManager* images = ImageManager::Instance();
    if (!icon || !images) return;
    // A talent whose icon is not registered keeps the button's own, rather than the placeholder.
    std::shared_ptr<Sprite> sprite = images->GetSprite(activeSkillData->icon);
    if (sprite && sprite != images->defaultImg) icon->sprite = sprite;
}

// Forgets the ids together with the buttons. RefreshProps makes a button only for an id that has
// none, and numbers it by the size of propOrder, so both must be empty for a new battle to begin
// again at PropButton0.
void FightingPage::ClearPropButtons() {
    propItems.clear();
    propOrder.clear();
    SceneObject* parent = propTrans.TryGet();
    if (!parent) return;
    for (const auto& child : parent->Children()) GetWorld().Destroy(*child);
}

void FightingPage::ApplySceneMode() {
    // Replaces a leftover Over or Animation before the switch. FailToEnd refuses to act on Over,
    // and ChangeModel would open the page by itself if it found Animation.
    curPageType = ShootSettingLayout();
    GameScene* scene = Scene();
    if (!scene) return;
    switch (scene->gameMode) {
        case GameMode::PlayerMode: ChangeModel(ShootSettingLayout()); break;
        case GameMode::SnipeMode: ChangeModel(FightingPageType::Sniper); break;
        case GameMode::CannonMode: ChangeModel(FightingPageType::Gatling); break;
        case GameMode::Animation:
        // Only the type is noted, as GameStartShow has already hidden the page. The next mode
        // message finds Animation here and calls Show.
        case GameMode::CG: curPageType = FightingPageType::Animation; break;
        case GameMode::None: break;
    }
}

// Lets the current task draw its views even when the page is already up. The rest is the full
// opening and runs only from hidden, so an open page is not pushed or registered a second time.
void FightingPage::Show() {
    fightActive = true;
    if (Process* process = Process::Instance()) {
        if (Task* task = process->GetCurrentTask()) task->InitView(this);
    }
    if (Owner().ActiveInHierarchy()) return;
    CheckTeach();
    UIManager* pages = UIManager::Instance();
    if (pages) {
        pages->ShowTopBar(isShowTopBar, showBack);
        pages->PushMainPage(this);
        pages->isClickBtn = true;
    }
    RegisterUpdate(true);
    if (pages) pages->SetCurrentPage(this);
    if (UIPool* pool = Pool()) pool->ShowUIPool(UIPoolRoot::FightingRoot);
    BringToFront();
    if (DataManager* data = DataManager::Instance())
        data->RegisterRefreshAction({this, &FightingPage::RefreshStageTargetList});
    SetTestBtn(false);
    Refresh();
}

// Adds or removes the page's per-frame callback. Without an update manager nothing changes,
// updateRegistered_ included.
void FightingPage::RegisterUpdate(bool on) {
    UIUpdateManager* frames = UIUpdateManager::Instance();
    if (!frames) return;
    Action<> update{this, &FightingPage::OnUpdate};
    if (on)
        frames->CreateUpdate(update);
    else
        frames->ReduceUpdate(update);
    updateRegistered_ = on;
}

void FightingPage::RefreshStageTargetList() {
    if (StageTargetPanel* targets = stageTargetPanel.TryGet()) targets->Refresh();
}

// Takes the page off the screen but keeps its battle state, unlike Close, so that Show can bring
// it back after a cutscene. With the callback removed, cooldowns and queued drops wait meanwhile.
void FightingPage::Hide() {
    if (UIPool* pool = Pool()) pool->HideUIPool(UIPoolRoot::FightingRoot);
    RegisterUpdate(false);
    if (UIManager* pages = UIManager::Instance()) {
        if (GamePage* lesson = pages->GetPage("TeachPage", false)) lesson->Hide();
    }
    Owner().SetActive(false);
}

// Ends the page for this battle: callbacks come off, pooled widgets are put away and the escort
// rows are destroyed. From ended_ on, ChangeModel and SetGameOver return at once until
// GameStartShow clears it.
void FightingPage::Close() {
    // With false the segment count is not read. The call only swaps the boss bar for the task
    // area, so the next battle does not open with a boss bar.
    SetBossAndTask(false, 0);
    if (UIManager* pages = UIManager::Instance()) {
        pages->ClosePage(this);
        // A lesson left up would come back in the next battle.
        if (GamePage* lesson = pages->GetPage("TeachPage", false)) lesson->Close();
    }
    RegisterUpdate(false);
    if (DataManager* data = DataManager::Instance())
        data->RemoveRefreshAction({this, &FightingPage::RefreshStageTargetList});
    ResetUI();
    CloseReInit();
    Owner().SetActive(false);
    // Nor may a veil over one of the page's own controls outlive it; with the page hidden, ending it leaves the
    // battle's state alone.
    if (GuideManager* guide = GuideManager::Self()) {
        TeachObject* taught = guide->CurTeachObject();
        if (taught && taught->Owner().IsChildOf(Owner())) taught->OnTeachBtnClicked();
    }
    fightActive = false;
    ended_ = true;
    // The escort markers were renamed so that the pool passes them by; the panel therefore
    // destroys them itself, along with its rows.
    if (FightingNPCHpPanel* panel = npcHPPanel.TryGet()) panel->GameInit();
    if (UIPool* pool = Pool()) pool->GameOverDestory();
}

// Clears what the battle left behind: props, drops, pooled markers, the drop queue, the command
// button and the sliders. dropList and isDropUp are reset together, because ShowDropItem restarts
// its timer only when isDropUp is false.
void FightingPage::CloseReInit() {
    if (GamePropManager* props = GamePropManager::Instance()) props->Recycle();
    if (PropManager* drops = PropManager::Instance()) drops->RecycleDrops();
    if (UIPool* pool = Pool()) {
        pool->HideUIPool("RoleDialogue");
        pool->HideUIPool<UITargetPoint>();
        pool->HideUIPool<BossWeaknessPoint>();
        pool->HideUIPool<UISpDropItem>();
        pool->HideUIPool<UIDropItem>();
        pool->HideUIPool(UIPoolRoot::FightingRoot);
    }
    dropList.clear();
    isDropUp = false;
    ShowCommandButton(false, "Open", {});
    SetActive(taskSliderObj, false);
    SetActive(operationSliderObj, false);
    // Neither the route nor the reload sign may outlive the battle.
    if (MissionPath* path = missionPaths.TryGet()) path->Hide();
    SetActive(reloadTip, false);
}

// Runs only while registered with the update manager, so a hidden page neither counts down its
// cooldowns nor shows drops.
void FightingPage::OnUpdate() {
    GamePage::OnUpdate();
    ShowDrop();
    SkillCoolDown();
    RollCoolDown();
}

void FightingPage::Refresh() {
    GamePage::Refresh();
    // ChangeGun ignores a null weapon, so a player with no gun in hand leaves the old picture and
    // numbers up.
    if (Player* player = BattlePlayer()) ChangeGun(player->CurWeapon());
}

// Going back counts as pressing pause and meets the same conditions in PauseClick.
void FightingPage::OnBack() {
    PauseClick();
}

// The fire button may still be held when the page goes away, so the trigger and the cannon are
// released here. Otherwise the player could go on firing with no button left to let go of.
void FightingPage::OnDisable() {
    if (!Scene()) return;
    Player* player = BattlePlayer();
    if (!player) return;
    if (player->ShootBtnPressed()) player->SetShootBtnPressed(false);
    if (PlayerCannon* cannon = player->Cannon()) cannon->DoShoot(false);
}

// Clears what the fight drew over the screen. The scope is reset only when the scene is still in
// sniper mode, as the other modes have not opened it.
void FightingPage::ResetUI() {
    GameScene* scene = Scene();
    if (scene && scene->gameMode == GameMode::SnipeMode) {
        if (SniperModeControl* scope = sniperControl.TryGet()) scope->SniperReset();
    }
    SetActive(containerHpObj, false);
    if (HurtEnemyWarn* warn = enemyHurtWarn.TryGet()) warn->Clear();
    for (const Ref<ParticleSystem>& effect : elementalHurtEffects) {
        if (ParticleSystem* particles = effect.TryGet()) {
            particles->Stop(true, true);
            particles->Owner().SetActive(false);
        }
    }
}

// Shows the HP without its fraction (57.8 reads 57), but hands the exact values to the battle's
// record before the target list is redrawn.
void FightingPage::RefreshHp() {
    Player* player = BattlePlayer();
    if (!player) return;
    SetLabel(hpNumTxt, std::to_string(static_cast<int>(player->HP())));
    if (FightingDataManager* battle = FightingDataManager::Instance())
        battle->PlayerOnHurt(player->HP(), player->MaxHP());
    if (StageTargetPanel* targets = stageTargetPanel.TryGet()) targets->Refresh();
}

// It is the climb button that this shows or hides. Show begins with it hidden, and the Climb_OPEN
// and Climb_CLOSE messages switch it afterwards.
void FightingPage::SetTestBtn(bool show) {
    SetActive(climbBtn, show);
}

void FightingPage::CheckTeach() {
    UIManager* pages = UIManager::Instance();
    TeachPage* lesson = pages ? pages->GetPage<TeachPage>() : nullptr;
    // Hide also hides the lesson page, so a lesson that is still set has to be shown again with
    // this page.
    if (lesson && lesson->teachType != GameTeachType::NONE) lesson->Show();
}

void FightingPage::SetTeach(GameTeachType lesson) {
    // The battle lessons belong to the very first stage, and the start's no-tutorial switch drops them.
    const StageData* first = StageDataSystem::GetStoryData(1, 1);
    if (!first || PlayerDataSystem::Player().passStageID != first->id) return;
    if (const DataManager* data = DataManager::Instance(); data && data->isNotTeach) return;
    UIManager* pages = UIManager::Instance();
    if (TeachPage* page = pages ? pages->ShowPage<TeachPage>(false) : nullptr) page->SetTeach(lesson);
}

// ---- Layouts and messages ----------------------------------------------------------------------------------------

void FightingPage::ChangeModel(FightingPageType type) {
    if (ended_) return;  // a late mode message must not bring a closed page back
    // There are three ways on from here. None only hides the page, Animation hides it after
    // closing an open scope, and any other type falls through to the code below, which sets up the
    // buttons, the scope and the heat bars for it.
    if (type == FightingPageType::None) {
        Hide();
        return;
    }
    if (type == FightingPageType::Animation) {
        SniperModeControl* scope = sniperControl.TryGet();
        // A scope zoomed to 1 or more is closed first, and the page hides only when the scope
        // reports back. The type is set before that call, because the callback hides the page only
        // if it still finds Animation.
        if (curPageType == FightingPageType::Sniper && scope && scope->ZoomValue() >= 1) {
            curPageType = FightingPageType::Animation;
            scope->GameCloseMirror({this, [this] {
                                        // The mode may have come back while the scope closed.
                                        if (curPageType == FightingPageType::Animation) Hide();
                                    }});
        } else {
            Hide();
            curPageType = FightingPageType::Animation;
        }
        return;
    }
    // Coming back from a cutscene, the page is hidden and has to be opened. The new type is stored
    // before Show, so the task's InitView and the refresh inside it already run under the new
    // layout.
    if (curPageType == FightingPageType::Animation) {
        curPageType = type;
        Show();
    }
    curPageType = type;
    bool skillLayout = type != FightingPageType::Sniper && type != FightingPageType::Gatling;
    // The skill button needs both a talent and one of the two normal layouts; the scope and the
    // cannon do without it.
    SetActive(skillBtn, activeSkillData && skillLayout);
    if (type == FightingPageType::NormalHandle) {
        if (FightingHandleMode* layout = handleMode.TryGet()) layout->Show();
    } else if (type == FightingPageType::NormalAuto) {
        if (FightingAutoMode* layout = autoMode.TryGet()) layout->Show();
    } else {
        if (FightingAutoMode* layout = autoMode.TryGet()) layout->Close();
        if (FightingHandleMode* layout = handleMode.TryGet()) layout->Close();
    }
    // Has the last word on the fire button after the layouts have run: on for manual fire and the
    // cannon, off for automatic fire and the scope.
    SetActive(fireBtn, type == FightingPageType::NormalHandle || type == FightingPageType::Gatling);
    if (SniperModeControl* scope = sniperControl.TryGet()) {
        scope->Owner().SetActive(type == FightingPageType::Sniper);
        if (type == FightingPageType::Sniper) {
            GameScene* scene = Scene();
            Player* player = BattlePlayer();
            BaseCameraScript* camera = scene ? scene->mainCamera.TryGet() : nullptr;
            // The callbacks hold references instead of plain pointers, because the scope keeps
            // them and may call them after the player or the camera rig is gone.
            scope->SetAction(
                [ref = Ref<Player>(player)](bool visible) {
                    if (Player* owner = ref.TryGet()) owner->SetVisiable(visible);
                },
                [ref = Ref<BaseCameraScript>(camera)](float value) {
                    if (BaseCameraScript* rig = ref.TryGet()) rig->SetSnipeUISliderValue(value);
                });
            WeaponBase* gun = player ? player->CurWeapon() : nullptr;
            // The scope is fitted from the table row of the gun in hand, and gets null when there
            // is no gun.
            scope->SetSniper(gun ? WeaponDataSystem::GetData(gun->Name()) : nullptr);
        }
    }
    SceneObject* fire = fireBtn.TryGet();
    // One fire button serves both places. It moves to the cannon's spot here and back to the
    // normal spot for every other layout, even while it is hidden, so it is in place when manual
    // fire returns.
    if (type == FightingPageType::Gatling) {
        if (GatilingGuide* guide = gatilingGuide.TryGet()) guide->Show();
        if (fire) {
            fire->SetActive(true);
            PlaceUnder(*fire, gatilingFireTran.TryGet());
        }
        GunHotShow(true);
        SetActive(changeGunBtn, false);
    } else {
        SetActive(changeGunBtn, true);
        if (fire) PlaceUnder(*fire, normalFireTran.TryGet());
        GunHotShow(false);
    }
}

// Each message ends in RefreshHp, those without a case included, so the HP and the targets are
// redrawn with whatever happens in the battle. Without a scene only the base handler runs.
void FightingPage::HandleMessage(GameMessageType type) {
    GamePage::HandleMessage(type);
    GameScene* scene = Scene();
    if (!scene) return;
    switch (type) {
        case GameMessageType::GameMode_Player: ChangeModel(ShootSettingLayout()); break;
        case GameMessageType::GameMode_Snipe: ChangeModel(FightingPageType::Sniper); break;
        case GameMessageType::GameMode_Animation: ChangeModel(FightingPageType::Animation); break;
        case GameMessageType::GameMode_Cannon: ChangeModel(FightingPageType::Gatling); break;
        case GameMessageType::NPC_Hurt:
            if (FightingNPCHpPanel* panel = npcHPPanel.TryGet()) panel->Refresh();
            break;
        case GameMessageType::GetOn_Container: {
            SetActive(containerHpObj, true);
            // The bar starts full on boarding; RefreshContainerHp sets the real share at the next
            // hit.
            SetFill(containerHpSlider, 1);
            Player* rider = BattlePlayer();
            // With no player or no container the cast gives null, and the normal container's
            // object is shown.
            const bool helicopter = rider && dynamic_cast<HelicopterContainer*>(rider->Container());
            SetActive(obj_helicopter, helicopter);
            SetActive(obj_normalContainer, !helicopter);
            break;
        }
        case GameMessageType::GetOff_Container: SetActive(containerHpObj, false); break;
        case GameMessageType::GuideQTE:
            if (SceneObject* qte = teach_QTE.TryGet()) {
                if (TeachObject* lesson = qte->GetComponent<TeachObject>()) lesson->SetThisToTeachMask();
            }
            break;
        case GameMessageType::BossLockHp:
            if (Animator* sign = ani_bossHP.TryGet()) {
                sign->Owner().SetActive(true);
                sign->Play("Boss_Invincible_2");
            }
            // Lock messages may repeat. The bar's animation starts only on the first one, and only
            // if the state now playing has run its length, so it is not cut short or restarted.
            if (!isLockHP) {
                Animator* bar = ani_bossHP2.TryGet();
                if (bar && bar->NormalizedTime(0) >= 1) bar->Play("Boss_Invincible", 0, 0);
            }
            isLockHP = true;
            break;
        case GameMessageType::BossUnLockHp:
            SetActive(ani_bossHP, false);
            isLockHP = false;
            break;
        case GameMessageType::Climb_OPEN: SetTestBtn(true); break;
        case GameMessageType::Climb_CLOSE: SetTestBtn(false); break;
        case GameMessageType::StartReload: SetActive(reloadTip, true); break;
        case GameMessageType::EndReload: SetActive(reloadTip, false); break;
        default: break;
    }
    RefreshHp();
}

// ---- Pause and the end of a stage --------------------------------------------------------------------------------

void FightingPage::PauseClick() {
    Button* pause = pauseBtn.TryGet();
    GameScene* scene = Scene();
    // OnBack comes here without touching the button, so a hidden pause button has to refuse as
    // well.
    if (!pause || !pause->Owner().ActiveInHierarchy() || !scene) return;
    // Only a running battle can be paused. A second call while paused would put up another
    // PausePop, and one after the end would move the state from GameOver to Paused.
    if (scene->gameState != GamePlayingState::Playing) return;
    if (scene->gameMode == GameMode::Animation || scene->gameMode == GameMode::CG) return;
    PauseGame();
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("PausePop", false);
}

void FightingPage::PauseGame() {
    PlaySound(UIEffect::Click);
    ChangeGameState(GamePlayingState::Paused);
    // A running slow motion stands still while the scale is 0 (TimeSpeedCtrl), so the time limit stops too.
    Time::SetScale(0);
    if (UIPool* pool = Pool()) {
        pool->HideUIPool(UIPoolRoot::NormalRoot);
        pool->HideUIPool(UIPoolRoot::FightingRoot);
    }
}

// Undoes PauseGame step by step, then picks the layout again in the two normal modes, since the
// shooting setting may have changed. The scope and the cannon do not depend on that setting and
// keep their layout.
void FightingPage::ContinueGame() {
    Time::SetScale(1);
    if (UIPool* pool = Pool()) {
        pool->ShowUIPool(UIPoolRoot::NormalRoot);
        pool->ShowUIPool(UIPoolRoot::FightingRoot);
    }
    ChangeGameState(GamePlayingState::Playing);
    if (curPageType == FightingPageType::NormalAuto || curPageType == FightingPageType::NormalHandle) {
        ChangeModel(ShootSettingLayout());
    }
}

// Logs the state being left, by name if the enum is described and by number if not. The bus
// message goes out after the scene has taken the new state, so listeners that ask the scene read
// the new one.
void FightingPage::ChangeGameState(GamePlayingState state) {
    GameScene* scene = Scene();
    if (!scene) return;
    const EnumInfo* states = Types::EnumOf<GamePlayingState>();
    const std::string* name = states ? states->NameOf(static_cast<int64_t>(scene->gameState)) : nullptr;
    log::Debug("GameScene.Self.GameState : {}", name ? *name : std::to_string(static_cast<int>(scene->gameState)));
    scene->SetGameState(state);
    if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(GameMessageType::GameModeChanged);
}

void FightingPage::SetGameOver(bool isSuccess, bool isCanRelive) {
    // A second report of the end (a win reported twice, a late loss) must not pay or pop pages again.
    if (ended_) return;
    // Endless stages end on the result page whatever the outcome, and so does a win. Only a loss
    // elsewhere gets as far as the revive offer, which needs both the caller's permission and
    // reliveNum of at least 1.
    if (IsEndless() || isSuccess) {
        ShowGameOver(isSuccess);
        UIPool* pool = Pool();
        if (!IsEndless() && pool) pool->HideUIPool(UIPoolRoot::FightingRoot);
        return;
    }
    if (isCanRelive && reliveNum >= 1) {
        OfferRevive();
        return;
    }
    FailToEnd();
}

// Over is set first, so that a later FailToEnd stops at its check. Close then raises ended_ before
// the state changes, and the result page learns the outcome in its set-up callback.
void FightingPage::ShowGameOver(bool success) {
    curPageType = FightingPageType::Over;
    Close();
    ChangeGameState(GamePlayingState::GameOver);
    if (UIManager* pages = UIManager::Instance()) {
        pages->ShowPage<GameOverPage>(false, [success](GameOverPage& page) { page.SetSuccess(success); });
    }
}

// Pauses the scene's state but, unlike PauseGame, leaves the time scale alone. The revive page
// answers through one of two callbacks: Relive followed by SetContinue, or FailToEnd. Until then
// ended_ stays false, because the battle may still go on.
void FightingPage::OfferRevive() {
    ChangeGameState(GamePlayingState::Paused);
    if (UIManager* pages = UIManager::Instance()) {
        pages->ShowPage<RelivePage>(false, [this](RelivePage& page) {
            page.SetCallBack({this,
                              [this] {
                                  Relive();
                                  if (Process* process = Process::Instance()) process->SetContinue(true);
                              }},
                             {this, &FightingPage::FailToEnd});
        });
    }
    if (UIPool* pool = Pool()) pool->HideUIPool(UIPoolRoot::FightingRoot);
}

void FightingPage::FailToEnd() {
    // The revive page's refusal can come after the battle has already ended another way; the
    // result page must not open twice.
    if (curPageType == FightingPageType::Over) {
        log::Error("RECover Close FightingPage");
        return;
    }
    ShowGameOver(false);
}

// Revives the escorts and the player before the state goes back to Playing, then redraws HP, gun
// and bullets. The pool's fighting root, hidden by OfferRevive, comes back last.
void FightingPage::Relive() {
    if (FightingDataManager* battle = FightingDataManager::Instance()) ++battle->reliveCount;
    if (FightingNPCHpPanel* panel = npcHPPanel.TryGet()) {
        panel->Rebrith();
        panel->Refresh();
    }
    if (Player* player = BattlePlayer()) player->DoRebirth();
    ChangeGameState(GamePlayingState::Playing);
    RefreshHp();
    Refresh();
    if (UIPool* pool = Pool()) pool->ShowUIPool(UIPoolRoot::FightingRoot);
}

// ---- Controls ----------------------------------------------------------------------------------------------------

void FightingPage::OnFireStart() {
    GameScene* scene = Scene();
    Player* player = BattlePlayer();
    if (!scene || !player) return;
    // The scene's mode decides what a press means, not the page's layout: a held trigger, a cannon
    // that fires until release, or one call to the scope.
    switch (scene->gameMode) {
        case GameMode::SnipeMode:
            if (SniperModeControl* scope = sniperControl.TryGet()) scope->OnFire();
            break;
        case GameMode::PlayerMode: player->SetShootBtnPressed(true); break;
        case GameMode::CannonMode:
            if (PlayerCannon* cannon = player->Cannon()) cannon->DoShoot(true);
            break;
        default: break;
    }
}

void FightingPage::OnFireEnd() {
    GameScene* scene = Scene();
    Player* player = BattlePlayer();
    if (!scene || !player) return;
    // The scope has no case here, because OnFireStart has already made its one call on the press.
    switch (scene->gameMode) {
        case GameMode::PlayerMode: player->SetShootBtnPressed(false); break;
        case GameMode::CannonMode:
            if (PlayerCannon* cannon = player->Cannon()) cannon->DoShoot(false);
            break;
        default: break;
    }
}

void FightingPage::ReloadBulletClick() {
    Player* player = BattlePlayer();
    // A roll is not interrupted by a reload; the press is dropped without a tip.
    if (player && !Rolling(*player)) player->DoReload();
}

void FightingPage::SkillClick() {
    Player* player = BattlePlayer();
    if (!player || Rolling(*player)) return;
    if (isSkillCD) {
        Tip("SKILL_COOLDOWN");
        return;
    }
    // The cooldown starts only once the player has accepted the skill, so a refusal costs a tip
    // and nothing more.
    if (!player->DoSkill()) {
        Tip("CANOT_DO_SKILL");
        return;
    }
    isSkillCD = true;
    _skillTime = skillCDTime;
    SetActive(skillCDImg, true);
}

// Refuses silently, unlike SkillClick: during the cooldown, while climbing or with too little
// endurance the press does nothing. With a cost of 30, an endurance of 29 is refused and 30 rolls.
void FightingPage::RollClick() {
    Player* player = BattlePlayer();
    if (!player || isRollCD || Climbing(*player)) return;
    if (player->curEndurance < player->costRoll) return;
    player->DoRoll();
    isRollCD = true;
    _rollTime = rollCDTime;
    SetActive(RollCDImg, true);
}

namespace {

/// One frame of a cooldown overlay; the frame that reaches 0 still draws, the next hides it.
void CoolDown(bool& cooling, float& left, float length, const Ref<UiImage>& overlay) {
    if (!cooling) return;
    if (left > 0) {
        // With a length of 10 and 2.5 seconds left after this step the overlay fills to 0.25. A
        // length of 0 gives 0 instead of a division by zero.
        left -= Time::Delta();
        SetFill(overlay, length > 0 ? left / length : 0);
        return;
    }
    SetActive(overlay, false);
    cooling = false;
}

}  // namespace

void FightingPage::SkillCoolDown() {
    CoolDown(isSkillCD, _skillTime, skillCDTime, skillCDImg);
}

void FightingPage::RollCoolDown() {
    CoolDown(isRollCD, _rollTime, rollCDTime, RollCDImg);
}

// Shows the bar only while endurance is below its maximum and colours it by whether a roll can be
// paid for. With a maximum of 100 and a cost of 30, an endurance of 29 fills 0.29 in enduranceLow,
// and 30 turns it to enduranceReady.
void FightingPage::RefreshEndurance() {
    Player* player = BattlePlayer();
    UiImage* bar = endurance.TryGet();
    if (!player || !bar) return;
    if (SceneObject* frame = bar->Owner().Parent()) frame->SetActive(player->curEndurance < player->MaxEndurance);
    bar->SetFillAmount(player->MaxEndurance > 0 ? player->curEndurance / player->MaxEndurance : 0);
    bar->color = player->curEndurance >= player->costRoll ? enduranceReady : enduranceLow;
}

// Asks the player to change guns and turns a refusal into a tip. In the scope layout the change is
// refused here, before the player is asked. The overload that takes a weapon changes nothing in
// hand; it only redraws the page.
void FightingPage::ChangeGun() {
    Player* player = BattlePlayer();
    if (!player || Rolling(*player) || Climbing(*player)) return;
    if (curPageType == FightingPageType::Sniper) {
        Tip("CanNotChangeGun");
        return;
    }
    switch (player->DoChangeGun()) {
        case WeaponUseState::TLevel:
        case WeaponUseState::LimitedGun: Tip("CanNotChangeGun"); break;
        case WeaponUseState::FirstGunLimited: Tip("FirstGunLimited"); break;
        case WeaponUseState::NOT_EXSIT: Tip("SceondWeapon_NOT_EXSIT"); break;
        // Neither of these has anything to tell the player, so no tip is shown.
        case WeaponUseState::Available:
        case WeaponUseState::NONE: break;
    }
}

// ChangeGun has two overloads; this name has one, and it is the one listed under METHODS.
void FightingPage::ChangeGunClick() {
    ChangeGun();
}

void FightingPage::CommandBtnClick() {
    if (CommandBtnBack) CommandBtnBack();
    // The counter rises with each press, whether or not a callback was set.
    if (Preferences* store = Preferences::Current()) store->SetInt(kGetPropCounter, store->GetInt(kGetPropCounter) + 1);
}

void FightingPage::DoClimb() {
    if (Player* player = BattlePlayer()) player->DoClimb();
}

// Brings the row of buttons in line with the player's counts. A button is made the first time an
// id has a count above 0 and is kept from then on: at 0 it is hidden and not destroyed, so its
// number in the row stays its own when the prop comes back.
void FightingPage::RefreshProps(bool isFresh) {
    Player* player = BattlePlayer();
    SceneObject* parent = propTrans.TryGet();
    if (!player || !parent) return;
    for (const auto& [id, count] : player->propIds) {
        auto found = propItems.find(id);
        UIPropItem* item = found != propItems.end() ? found->second.TryGet() : nullptr;
        if (count > 0 && !item) {
            SceneObject* made = Template::Instantiate(std::string(UIPool::kChildFolder) + "UIPropItem", parent);
            item = made ? made->GetComponent<UIPropItem>() : nullptr;
            if (!item) continue;
            // Named by their place in the row, so keys can press the first, second and third.
            made->SetName(kPropButtonName + std::to_string(propOrder.size()));
            item->Init(id, count);
            propItems[id] = item;
            propOrder.push_back(id);
            made->SetActive(true);
        }
        // An id with a count of 0 that never had a button leaves nothing to hide.
        if (!item) continue;
        if (count <= 0) {
            item->Owner().SetActive(false);
        } else {
            item->Owner().SetActive(true);
            item->Refresh(count, isFresh);
        }
    }
}

// ---- Task views --------------------------------------------------------------------------------------------------

void FightingPage::ShowTaskDescription(std::string_view description, std::string_view format) {
    UIText* title = taskNameTxt.TryGet();
    if (!title) return;
    // The title stays hidden while the banner plays, and the banner's callback shows it at the
    // end. Without a banner it shows at once. The text is set in either case, because the
    // formatted result decides whether there is anything to show.
    title->Owner().SetActive(false);
    title->SetFormat(description, format);
    std::string text = title->Text();
    if (text.empty()) return;
    if (TaskTitleShowEffect* banner = nameShowEffect.TryGet()) {
        banner->Show(description, format, {this, [this] { SetActive(taskNameTxt, true); }});
    } else {
        title->Owner().SetActive(true);
    }
}

void FightingPage::RefreshTaskInfo(TaskType type, int current, int target) {
    SceneObject* frame = FrameOf(taskInfoObj);
    // 0 of 0 means a task without a counter, while 0 of 5 still shows as 0/5. isShowTaskInfo
    // remembers the choice for SwitchTaskEffect, which hides the frame for a while.
    if (current == 0 && target == 0) {
        isShowTaskInfo = false;
        if (frame) frame->SetActive(false);
        SetActive(taskInfoObj, false);
        return;
    }
    isShowTaskInfo = true;
    SetActive(taskInfoObj, true);
    if (frame) frame->SetActive(true);
    int index = static_cast<int>(type);
    // The task's type is the index into the icon list; a type outside the list keeps the icon
    // shown before.
    if (UiImage* icon = taskInfoImg.TryGet(); icon && index >= 0 && index < static_cast<int>(taskInfoSpArr.size())) {
        icon->sprite = taskInfoSpArr.at(index);
    }
    SetLabel(taskInfoTxt, std::to_string(current) + "/" + std::to_string(target));
}

void FightingPage::SetCountdown(bool show, float dt) {
    SetActive(taskTimeTxtObj, show);
    // The cast drops the fraction before formatting, so 59.9 seconds left count as 59.
    SetLabel(taskTimeTxt, TimeManager::SecondToTime(static_cast<int>(dt), false));
}

void FightingPage::ShowCommandButton(bool isOn, std::string_view name, Action<> callback) {
    SetActive(commandBtn, isOn);
    if (UIText* label = commandBtnTxt.TryGet()) label->SetText(name);
    // Hiding keeps the last callback, so a caller that only hides the button can pass an empty
    // one, as CloseReInit does. The next showing replaces it.
    if (isOn) CommandBtnBack = std::move(callback);
}

void FightingPage::ShowTaskSlider(bool show, float value) {
    SetActive(taskSliderObj, show);
    // The value counts only while showing; a hidden slider keeps its last fill.
    if (show) SetFill(taskSliderImg, value);
}

void FightingPage::ShowOperationSlider(bool show, float value) {
    SetActive(operationSliderObj, show);
    if (show) SetFill(operationSliderImg, value);
}

// Sorts a pick-up by its item id. Props, bullets and blood packs go to the player through AddDrop,
// everything else to the battle's record. The amount that comes back is the number shown, 0 when
// there is no player or no record, and the drop then waits its turn in the queue.
void FightingPage::ShowPickUp(DropType type, int id) {
    if (!ItemBaseDataManage::GetData(id)) {
        log::Error("DROP ID == 0");
        return;
    }
    Player* player = BattlePlayer();
    if (id >= FightingDataManager::kFirstPropId && id <= FightingDataManager::kLastPropId) {
        int count = player ? player->AddDrop(type, 0) : 0;
        ShowDropItem(type, count, id);
        RefreshProps(false);
    } else if (id == FightingDataManager::kBulletsId) {
        // The player receives it as BULLET whatever type was passed in, while the widget still
        // shows under the given type. Blood packs work the same way.
        int added = player ? player->AddDrop(DropType::BULLET, 0) : 0;
        ShowDropItem(type, added, FightingDataManager::kBulletsId);
    } else if (id == FightingDataManager::kBloodPackId) {
        int healed = player ? player->AddDrop(DropType::BLOOD, 0) : 0;
        ShowDropItem(type, healed, FightingDataManager::kBloodPackId);
        RefreshHp();
    } else {
        FightingDataManager* battle = FightingDataManager::Instance();
        ShowDropItem(type, battle ? battle->SetDropItem(id) : 0, id);
    }
}

// Builds the markers anew each time: the old ones and the route are hidden first, so an empty list
// simply clears the screen. The escort rows' markers were renamed and are not touched by this.
void FightingPage::RefreshTargetPoints(TaskType type, const std::vector<Ref<SceneObject>>& points) {
    UIPool* pool = Pool();
    if (pool) pool->HideUIPool<UITargetPoint>();
    if (MissionPath* path = missionPaths.TryGet()) path->Hide();
    if (points.empty()) return;
    const StageData* stage = FightingDataManager::PlayingStage();
    Player* player = BattlePlayer();
    if (stage && player && stage->id <= kGuidedStageMax &&
        PlayerDataSystem::Player().passStageID <= kGuidedProgressMax) {
        // The nearest by whole metres; among equals the earliest.
        SceneObject* nearest = nullptr;
        int best = 0;
        for (const Ref<SceneObject>& point : points) {
            if (!point) continue;
            // 7.9 and 7.2 metres both become 7, so the one listed first is kept.
            int metres = static_cast<int>(glm::length(point->Position() - player->Owner().Position()));
            if (!nearest || metres < best) {
                nearest = point.TryGet();
                best = metres;
            }
        }
        // The route object is made once, on first need, and reused by later calls, which hide it,
        // reset it to a new target and show it again.
        if (!missionPaths) {
            SceneObject* made = Template::Instantiate(kMissionPathTemplate, &Owner());
            if (made) {
                made->SetLocalScale(Vec3(1));
                made->SetLocalPosition(Vec3(0));
                missionPaths = made->GetComponent<MissionPath>();
            }
        }
        if (MissionPath* path = missionPaths.TryGet()) {
            path->Init();
            path->Reset(nearest);
            path->Show();
        }
    }
    // Checked only here because the route above does not come from the pool.
    if (!pool) return;
    for (const Ref<SceneObject>& point : points) {
        UITargetPoint* marker = pool->SetUIPool<UITargetPoint>(UIPoolRoot::FightingRoot, false);
        if (!marker) continue;
        marker->Init(type, point);
        marker->Owner().SetActive(true);
    }
}

void FightingPage::ShowNpcHp(SceneNPC* npc, bool hp, bool tag) {
    if (FightingNPCHpPanel* panel = npcHPPanel.TryGet()) panel->Init(npc, hp, tag);
}

// Covers the change of task with an effect. The counter's frame is hidden now, and restore brings
// it back when the effect is done. restore reads isShowTaskInfo at that later moment, so a new
// task without a counter leaves the frame hidden. With no effect object restore runs at once.
void FightingPage::SwitchTaskEffect() {
    PlaySound(UIEffect::Click);
    if (SceneObject* frame = FrameOf(taskInfoObj)) frame->SetActive(false);
    SwtichTaskEffectChild* effect = switchEffectObj.TryGet();
    Action<> restore{this, [this] {
                         if (!isShowTaskInfo) return;
                         if (SceneObject* counter = FrameOf(taskInfoObj)) counter->SetActive(true);
                     }};
    if (effect)
        effect->Init(restore);
    else
        restore();
}

void FightingPage::OnProcessNodeComplete(int index) {
    // Node indexes start at 0: finishing node 0 sets enemy level and wave counter to 1.
    if (FightingDataManager* battle = FightingDataManager::Instance()) battle->SetWavesEnemyLevel(index + 1);
    if (UIText* waves = enemyWavesTxt.TryGet()) waves->SetText("Wave_Display", std::to_string(index + 1), "");
    // The banner is hidden up to index 8, as 8 + 2 is not above 10. From index 9 on, a hunting
    // stage leaves it as it is.
    bool huntingLate =
        CurrentPlayType() == static_cast<int>(StagePlayType::UNLIMITED_HUNTING) && index + 2 > kHuntingBannerFromNode;
    if (!huntingLate) {
        if (SceneObject* banner = FrameOf(huntingWaveStartTxt)) banner->SetActive(false);
    }
}

// ---- Battle feedback ---------------------------------------------------------------------------------------------

void FightingPage::RefreshBulletNum(int bulletNum, int reloadBullet) {
    Player* player = BattlePlayer();
    // The tip to change guns needs an empty clip, an empty reserve and a yes from the player's
    // CheckWeapons.
    bool otherGunLeft = bulletNum == 0 && reloadBullet == 0 && player && player->CheckWeapons();
    SetActive(changeGunTip, otherGunLeft);
    SetLabel(bulletsTxt, std::to_string(bulletNum) + " / " + std::to_string(reloadBullet));
    SetFill(bulletSlider, static_cast<float>(bulletNum) / static_cast<float>(weaponCapacity));
}

void FightingPage::RefreshBulletNum(WeaponBase& weapon) {
    // Stored before the numbers are drawn, because the other overload divides by it: 10 bullets in
    // a clip of 40 fill the slider to 0.25.
    weaponCapacity = weapon.maxCapacity;
    RefreshBulletNum(weapon.curCapacity, weapon.magazine);
}

// Redraws the page for a gun without changing the one in hand. A gun with no table row or no
// picture still updates the bullets and keeps the old picture.
void FightingPage::ChangeGun(WeaponBase* weapon) {
    if (!weapon) return;
    RefreshBulletNum(*weapon);
    const WeaponBaseData* row = WeaponDataSystem::GetData(weapon->Name());
    UiImage* picture = gunImg.TryGet();
    if (row && picture) {
        if (auto sprite = ItemBaseDataManage::GetImg(row->itemID)) picture->sprite = sprite;
    }
}

void FightingPage::SetHurt() {
    if (UIHurtEffect* overlay = hurtBloodEffect.TryGet()) overlay->SetHurt();
}

// Passes a shot to the scope alone; in every mode but sniping it does nothing, whereas OnFireStart
// also serves the trigger and the cannon.
void FightingPage::OnFire() {
    GameScene* scene = Scene();
    if (!scene || scene->gameMode != GameMode::SnipeMode) return;
    if (SniperModeControl* scope = sniperControl.TryGet()) scope->OnFire();
}

void FightingPage::ShowHurtEnemy(Vec3 origin) {
    // Damage without a source (a burning tick) still changes the HP shown, but flashes nothing.
    RefreshHp();
    // The zero vector stands for damage without a source. Returning here skips the blood overlay,
    // the container's bar and the direction warning.
    if (origin == Vec3(0)) return;
    SetHurt();
    RefreshContainerHp();
    if (HurtEnemyWarn* warn = enemyHurtWarn.TryGet()) warn->SetPos(origin);
}

void FightingPage::RefreshContainerHp() {
    SceneObject* bar = containerHpObj.TryGet();
    if (!bar || !bar->ActiveInHierarchy()) return;
    Player* rider = BattlePlayer();
    const PlayerContainer* riding = rider ? rider->Container() : nullptr;
    // Health below 0 counts as 0: with a maximum of 200, -5 gives an empty bar and 50 fills 0.25.
    if (riding && riding->maxHp > 0) SetFill(containerHpSlider, std::max(0.0f, riding->hp) / riding->maxHp);
}

void FightingPage::ElementalHurtEffectShow(ElementalHurtEffectType type, bool show) {
    int index = static_cast<int>(type);
    // The effect type is the index into the list; a type with no entry is ignored.
    if (index < 0 || index >= static_cast<int>(elementalHurtEffects.size())) return;
    ParticleSystem* effect = elementalHurtEffects.at(index).TryGet();
    if (!effect) return;
    // The effect's object also carries its tint over the screen's edges, which goes with it.
    if (show) {
        effect->Owner().SetActive(true);
        effect->Play();
    } else {
        effect->Stop(true, true);
        effect->Owner().SetActive(false);
    }
}

void FightingPage::FireHurtEffectShow(bool show) {
    ElementalHurtEffectShow(ElementalHurtEffectType::FireHurt, show);
}

// Two bars take turns, one for normal heat and one for overheating, and the one that shows gets
// the value. Outside the cannon layout the call is dropped, so a late heat report cannot bring the
// bars back.
void FightingPage::GunHotShow(float value, bool isHot) {
    if (curPageType != FightingPageType::Gatling) return;
    SceneObject* heat = FrameOf(hotEffect);
    SceneObject* overheat = FrameOf(overHotEffect);
    if (heat) heat->SetActive(!isHot);
    if (overheat) overheat->SetActive(isHot);
    SetFill(isHot ? overHotEffect : hotEffect, value);
}

// Starts the heat display at 0 or hides both bars. Starting goes through the other overload, which
// works only if curPageType is already Gatling, so ChangeModel has to store the type before
// calling this.
void FightingPage::GunHotShow(bool show) {
    if (show) {
        if (SceneObject* heat = FrameOf(hotEffect)) heat->SetActive(true);
        GunHotShow(0, false);
        return;
    }
    if (SceneObject* heat = FrameOf(hotEffect)) heat->SetActive(false);
    if (SceneObject* overheat = FrameOf(overHotEffect)) overheat->SetActive(false);
}

void FightingPage::SetBossWeaknessPoint(const std::vector<Ref<SceneObject>>& weakness) {
    UIPool* pool = Pool();
    if (!pool) return;
    // The list given is the whole set, so the old markers go first and an empty list leaves none.
    // Each new marker gets its point before it is switched on.
    pool->HideUIPool<BossWeaknessPoint>();
    for (const Ref<SceneObject>& point : weakness) {
        BossWeaknessPoint* marker = pool->SetUIPool<BossWeaknessPoint>(UIPoolRoot::FightingRoot, false);
        if (!marker) continue;
        marker->Init(point);
        marker->Owner().SetActive(true);
    }
}

void FightingPage::SetBossAndTask(bool isBoss, int hpNum) {
    // The task area and the boss bar take each other's place, so one of them is switched off as
    // the other comes on.
    SetActive(taskObj, !isBoss);
    SetActive(bossHpPanel, isBoss);
    if (!isBoss) return;
    if (BossHPPanel* bar = bossHpPanel.TryGet()) bar->SetHPNum(hpNum);
    SceneObject* warning = bossWarning.TryGet();
    if (!warning || !IsBossChallenge()) return;
    warning->SetActive(true);
    Tween::KillTweensOf(*warning);
    // The tween moves nothing: with its empty step it serves as a timer of 8 seconds. Its target
    // is the warning's object, so the KillTweensOf call above finds a timer still running, and a
    // second boss gets the full time.
    Tween::Float(0, kBossWarningSeconds, kBossWarningSeconds, {this, [](float) {}})
        .SetTarget(*warning)
        .OnComplete({this, [this] { SetActive(bossWarning, false); }});
}

void FightingPage::SetBossHp(float hp, float maxhp) {
    if (BossHPPanel* bar = bossHpPanel.TryGet()) bar->SetHp(hp, maxhp);
}

void FightingPage::SetBossEnergyHp(int index, float hp, float maxHp) {
    if (BossHPPanel* bar = bossHpPanel.TryGet()) bar->SetEnergyHP(index, hp, maxHp);
}

void FightingPage::ShowDamageNum(int num, Vec3 pos, bool isCrit) {
    UIPool* pool = Pool();
    if (!pool) return;
    if (UIDamageNum* number = pool->SetUIPool<UIDamageNum>(UIPoolRoot::FightingRoot, false)) {
        number->Init(num, pos, isCrit);
    }
}

// Takes enemy positions as offsets from the player and points an arrow at those that are near but
// not in view. Arrow i serves position i, and all arrows are hidden first, so one that was used
// last time does not linger.
void FightingPage::ShowWarnEnemy(const std::vector<Vec3>& pos) {
    for (const Ref<SceneObject>& arrow : warningTips) SetActive(arrow, false);
    SceneObject* original = warningTipPre.TryGet();
    SceneObject* parent = waringTran.TryGet();
    for (size_t i = 0; i < pos.size(); ++i) {
        // The missing arrow is made before the enemy is checked, even if it then stays hidden.
        // That keeps the list at least i + 1 long, which the lookup by index below relies on.
        if (warningTips.size() < i + 1) {
            if (!original || !parent) return;
            SceneObject* made = Template::Copy(*original, parent);
            PlaceUnder(*made, parent);
            made->SetActive(false);
            warningTips.emplace_back(made);
        }
        Vec2 ground(pos[i].x, pos[i].z);
        // The limit itself is out: an offset of (6, 8) is 10 metres away and gets no arrow, while
        // (3, 4) is 5 away and goes on.
        if (glm::length(ground) >= kWarnRange) continue;
        float angle = hud::AngleTowards(ground);
        // Angles wrap at 360, so the view ahead has two edges: 20 and 345 degrees are both within
        // 30 of straight ahead and get no arrow, while 90 does.
        if (angle < kWarnAheadDegrees || angle > 360 - kWarnAheadDegrees) continue;
        SceneObject* arrow = warningTips.at(i).TryGet();
        if (!arrow) continue;
        arrow->SetLocalEulerAngles({0, 0, angle});
        // Arrows sit on a circle whatever the distance: (3, 4) becomes the direction (0.6, 0.8)
        // and the offset (48, 64).
        Vec2 at = glm::normalize(ground) * kWarnRadius;
        if (Placement* placement = arrow->GetComponent<Placement>()) placement->offset = at;
        arrow->SetActive(true);
    }
}

void FightingPage::ShowClampEffect(float time) {
    UIPool* pool = Pool();
    if (!pool) return;
    // Without a marked place in the pool the effect starts at the origin.
    Vec3 at = pool->clampPos ? pool->clampPos->LocalPosition() : Vec3(0);
    if (UIClampEffect* clamp = pool->SetUIPool<UIClampEffect>(UIPoolRoot::FightingRoot, false, at)) {
        clamp->Init(time);
    }
}

void FightingPage::ShowAddBulletBarSlider(bool show, float value) {
    SetActive(AddBulletBarObj, show);
    // Hiding sets the fill to 0 whatever value is passed, so the old progress is gone when the bar
    // returns.
    SetFill(addBulleSliderImg, show ? value : 0);
}

// Plays the sound at once but only queues the picture, which ShowDrop brings up later. Types
// without a case of their own sound like bullets.
void FightingPage::ShowDropItem(DropType type, int num, int itemID) {
    switch (type) {
        case DropType::NORMAL_BAG:
        case DropType::SPECIAL_BAG: PlaySound(UIEffect::DropBag); break;
        case DropType::GOLD: PlaySound(UIEffect::DropGold); break;
        case DropType::DNA: PlaySound(UIEffect::DropDNA); break;
        case DropType::BLOOD: PlaySound(UIEffect::DropBlood); break;
        case DropType::NONE:
        case DropType::NUM: break;
        default: PlaySound(UIEffect::DropBullet); break;
    }
    // An idle queue starts with its timer at 0, so the first drop appears at the next update.
    // While drops are still showing the timer is left alone, and the new one waits its turn.
    if (!isDropUp) {
        isDropUp = true;
        _time = 0;
    }
    dropList.push_back({type, num, itemID});
}

// Takes one drop off the queue each time the timer runs out. With a droptime of 0.5, three drops
// queued together appear at the next update and then about half a second apart.
void FightingPage::ShowDrop() {
    if (!isDropUp || dropList.empty()) return;
    _time -= Time::Delta();
    if (_time > 0) return;
    UIDropData drop = dropList.front();
    dropList.pop_front();
    _time = droptime;
    UIPool* pool = Pool();
    if (!pool) return;
    Action<> done{this, &FightingPage::OnDropShown};
    // Bags have a widget of their own and return early; every other type shares the plain one
    // below. Both get the same callback for when they are done.
    if (drop.type == DropType::NORMAL_BAG || drop.type == DropType::SPECIAL_BAG) {
        if (UISpDropItem* bag = pool->SetUIPool<UISpDropItem>(UIPoolRoot::FightingRoot, false)) {
            bag->Init(drop.type, drop.num, drop.itemID, done);
        }
        return;
    }
    Vec3 at = pool->dropItemPos ? pool->dropItemPos->LocalPosition() : Vec3(0);
    if (UIDropItem* item = pool->SetUIPool<UIDropItem>(UIPoolRoot::FightingRoot, false, at)) {
        item->Init(drop.type, drop.num, drop.itemID, done);
    }
}

// The queue goes idle only when nothing is left waiting. Until then isDropUp stays true, so
// ShowDrop keeps running and a new drop does not reset the timer.
void FightingPage::OnDropShown() {
    if (dropList.empty()) isDropUp = false;
}

}  // namespace mortwake
