#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/aim_state.h"
#include "battle/control_mode.h"
#include "battle/drop_type.h"
#include "battle/i_action_lisener.h"
#include "battle/i_enemy_hit_able.h"
#include "battle/i_weapon_owner.h"
#include "battle/input_info.h"
#include "battle/player_dot.h"
#include "battle/state_key.h"
#include "battle/weapon_use_state.h"
#include "data/battle_kinds.h"
#include "data/role/comput_data.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"

namespace mortwake {

class PropData;

class ActionController;
class Animator;
class ArmorBox;
class AudioClip;
class BaseCameraScript;
class FightingPage;
class GameScene;
class InputController;
class NavAgent;
class PlayerBagHold;
class PlayerCannon;
class PlayerClimb;
class PlayerContainer;
class PlayerRayCaster;
class PlayerSkinBinder;
class PlayerSpawnPoint;
class PlayerState;
class SniperModeControl;
class TestGrende;
class WeaponBase;
struct SnipeModePath;

/// The character model a player uses.
enum class PlayerType { Player1 = 0, Player2 = 1, Player3 = 2 };
/// How the player fires: AUTO while the aim probe sees an enemy in the reticle, MANUAL while the fire button is held.
enum class PlayerControlMode { AUTO = 0, MANUAL = 1 };
/// The phases of a climb.
enum class ClimbStep { ClimbOn = 0, Climbing = 1, ClimbOver = 2 };
/// The battle props, by item id.
enum class GamePropType {
    ANTITANK_GRENADE = 28001,
    SHOCK_BUMB = 28002,
    INCENDIARY_BOMB = 28003,
    VACCINES = 28004,
    BANDAGE = 28005,
    ADRENALINE = 28006,
    MINE = 28007,
    ANIMAL_TRAP = 28008,
    UVA = 28009,
    SNEER_BOMB = 28010,
};

/// A flat and a relative defence: what a blow costs after it.
struct Defence {
    float defendValue = 0;
    float defendPercent = 0;
    float bombDefendVal = 0;
    float bombDefendPer = 0;

    /// Never below 1.
    float GetFinalDmg(float damage) const;
};

/// The controllable character: in a battle the one the touches move, aim and fire, in the menu's showrooms a posed
/// model. It runs an upper (arms and body) and a lower (legs) state over shared state objects, holds three gun
/// slots (first, second, sniper), the role's fighting values, an endurance gauge, its damage over time and the
/// battle props it carries.
class Player : public Component,
               public IEnemyHitAble,
               public IActionLisener,
               public IWeaponOwner,
               public TriggerListener {
public:
    static constexpr int kSlots = 3;
    static constexpr int kSniperSlot = 2;
    static constexpr float kHitInvincibleSeconds = 0.3f;
    static constexpr float kRebirthInvincibleSeconds = 5;

    // Template values.
    PlayerType playerType = PlayerType::Player1;
    float aimLastDuration = 3;  ///< Seconds AIM lasts without fire.
    float guardRadius = 3;      ///< Metres.
    float walkSpeed = 3;        ///< m/s forward; times (1 + the role's speed) at Init.
    float walkBackSpeed = 1;
    float walkLeftSpeed = 2;
    float runSpeed = 5;
    BodyType bodyType = BodyType::Medium;
    Ref<SceneObject> evntReceiver;  ///< The trigger-event receiver; off from Init until a boss switches it on.
    Ref<SceneObject> throwPoint;
    std::vector<Ref<SceneObject>> equipPoints;  ///< Gun attach points by a gun's equipPointID; 0 also holds props.
    Ref<Animator> animator;
    Ref<NavAgent> nav;
    Ref<PlayerRayCaster> raycaster;
    Ref<PlayerSkinBinder> skinBinder;
    float skillRadius = 5;   ///< Metres.
    Curve skillTimeCurve;    ///< The skill's slow motion.
    Ref<SceneObject> knife;  ///< Player2's knife, shown while the gun is hidden.
    Asset<AudioClip> skillAudio;
    Ref<SceneObject> skillEffect;
    Ref<SceneObject> aimPoint;
    Asset<AudioClip> PropAudio;
    Ref<SceneObject> PropEffect;
    Ref<TestGrende> testGrende;
    float downSpeed = 5;  ///< m/s sliding down a climb.
    Asset<AudioClip> deadAudio;
    std::vector<Asset<AudioClip>> hurtAudio;
    float targetHeadLookWeight = 0;
    float ResetEnemyShoot = 0.5f;  ///< Seconds the kill marker lasts.
    float MaxEndurance = 100;
    float coverSpeed = 1;    ///< Endurance regained per second.
    float costSpeed = 2;     ///< Endurance spent per second of forced running.
    float canAddSpeed = 10;  ///< Endurance above which forced running may start.
    float costRoll = 50;
    float RollStart = 0.1f, RollStop = 0.8f;  ///< The roll's moving window, in shares of the roll clip.
    float rollLeft = 1;                       ///< m/s of a roll.
    float rollSpeedDown = 1;                  ///< Per second, after the window.
    int propID = 28003;                       ///< The prop of the parameterless prop operations.

    // Climbing targets, copied from the climb object.
    Ref<SceneObject> startPoint, slideEnd, downEnd;
    std::vector<Ref<SceneObject>> stepPoints, endPoints, downPoints;
    int stepIndex = 0;
    ClimbStep curClimbStep = ClimbStep::ClimbOn;
    bool canClimb = false;
    bool isClimbUp = false;
    Vec3 climbRotationEuler{0};  ///< Degrees: the climb object's rotation, which the camera reads.

    // Run-time state.
    Ref<BaseCameraScript> gameCamera;
    Ref<WeaponBase> curWeapon;  ///< The gun in hand.
    Ref<PlayerContainer> playerContainer;
    Ref<SceneObject> curContainer;  ///< The container's player root while riding, which the camera follows.
    Ref<InputController> inputController;
    InputInfo inputInfo;
    Ref<ActionController> actionController;
    float targetSpeed = 0;  ///< 0 standing, 1 walking, 2 running.
    float hp = 0, maxHP = 100;
    /// Mirrors of the current states' keys, for the camera and the interface.
    StateKey upperState = StateKey::NONE;
    StateKey lowerState = StateKey::NONE;
    SnipeModePath* movePath = nullptr;  ///< The path being followed, owned by the spawn point.
    float holdControlTime = 0;          ///< Seconds left of a control hold.
    std::function<void()> callbackAfterReleaseCtrl;
    Ref<GameScene> gameScene;
    std::array<Ref<WeaponBase>, kSlots> equipWeapon;
    int curWeaponIndex = 0;
    ComputData playerData;
    Defence playerDefence;
    bool inUI = false;  ///< Set up outside a battle, in a showroom.
    std::function<void()> pickupCallback;
    Ref<ArmorBox> armorBox;
    Ref<SceneObject> weaponClip;  ///< The clip copy in the left hand during a reload.
    float headLookWeight = 0;
    Ref<PlayerClimb> climbObject;
    Ref<WeaponBase> tryWeapon;  ///< A trial gun waiting for the swap frame.
    Ref<FightingPage> uiInGame;
    float invincibleTime = 0;  ///< Seconds.
    PlayerControlMode controlMode = PlayerControlMode::MANUAL;
    bool inTeach = false;
    bool shootBtnPressed = false;
    std::vector<std::shared_ptr<PlayerDot>> dotList;
    float speedRatio = 1;
    bool isCanDebuff = true;           ///< False while a medicine holds the effects still.
    bool hasShootedEnemy = false;      ///< A shot hit an enemy; the camera starts a hit marker.
    bool hasShootedEnemyDead = false;  ///< That hit killed; cleared ResetEnemyShoot seconds later.
    Ref<PlayerBagHold> playerBagHold;
    int index = 0;  ///< The holster index for the guns not in hand.
    float curEnemyShoot = 0;
    Vec3 preContainerPos{0};  ///< In the container's player-root frame.
    float curEndurance = 0;
    bool OpenRun = false;
    std::map<int, int> propIds;           ///< Carried battle props: item id to count.
    PropData* curUsedPropData = nullptr;  ///< The record of the prop being used; nullptr before any use.
    int curUsedPropId = 0;                ///< Its item id, kept when the table has no row for it.
    bool canReload = false;
    bool formRoll = false;  ///< A roll has just ended; the camera glides back from it.
    AimState aimState = AimState::Missed;

    /// The eighteen shared states.
    static PlayerState& DEAD_STATE();
    static PlayerState& IDLE_STATE();
    static PlayerState& RELOAD_STATE();
    static PlayerState& SHOOT_STATE();
    static PlayerState& AIM_STATE();
    static PlayerState& PATHMOVE_STATE();
    static PlayerState& CHANGEGUN_STATE();
    static PlayerState& SNIPE_STATE();
    static PlayerState& HURT_STATE();
    static PlayerState& SKILL_STATE();
    static PlayerState& CLIMB_STATE();
    static PlayerState& UI_STATE();
    static PlayerState& PICKUP_STATE();
    static PlayerState& ROLL_STATE();
    static PlayerState& Prop_STATE();
    static PlayerState& DOWN_IDLE();
    static PlayerState& DOWN_WALK();
    static PlayerState& DOWN_RUN();

    /// 18001, 18002 and 18003 give Player1, Player2 and Player3; any other id Player1.
    static PlayerType GetPlayerType(int roleID);
    /// The reverse: 18001..18003.
    int RoleID() const;

    // Set-up.
    /// Must come before Init in a battle: the guns bind their HUD callbacks while they load.
    void SetUI(FightingPage* page);
    /// Prepares the character for a battle or, without a battle root, for a showroom. An empty name leaves its slot
    /// empty; `forceWpType` None forces nothing.
    void Init(const std::string& gunName, const std::string& gunName2, WeaponType forceWpType);
    void EnableTriggerEvntReceiver(bool enable);

    // States.
    void SetState(PlayerState& upper);
    void SetDownState(PlayerState& lower);
    PlayerState* State() const { return state_; }
    PlayerState* DownState() const { return downState_; }
    bool InState(const PlayerState& upper) const { return state_ == &upper; }

    // What the states, the camera and the HUD read.
    float HP() const { return hp; }
    float MaxHP() const { return maxHP; }
    bool IsAiming() const;
    bool IsShooting() const;
    bool IsMoving() const;
    AimState GetAimState() const { return aimState; }
    /// The fire condition: MANUAL, the fire button held and not running; AUTO, an enemy in the reticle.
    bool OnShoot() const;
    bool StillShoot() const;
    /// The clip of the gun in hand is not empty.
    bool WeaponCanShoot() const;
    bool ShootBtnPressed() const { return shootBtnPressed; }
    void SetShootBtnPressed(bool pressed) { shootBtnPressed = pressed; }
    PlayerControlMode CurControlMode() const { return controlMode; }
    bool InUI() const { return inUI; }
    float HeadLookWeight() const { return headLookWeight; }
    Quat ClimbRotation() const;
    bool HasShootedEnemy() const { return hasShootedEnemy; }
    void SetHasShootedEnemy(bool value) { hasShootedEnemy = value; }
    bool HasShootedEnemyDead() const { return hasShootedEnemyDead; }
    void SetHasShootedEnemyDead(bool value) { hasShootedEnemyDead = value; }
    WeaponBase* CurWeapon() const;
    /// The mounted cannon the player works, in CannonMode.
    PlayerCannon* Cannon() const;
    void SetCannon(PlayerCannon* cannon);
    PlayerContainer* Container() const;

    // Control and movement.
    /// With `canControl` false, holds move and turn input for `holdControlTime` seconds (unless a tutorial step
    /// holds them); with true, gives them back and runs the stored callable.
    void EnableControl(bool canControl, float holdControlTime, std::function<void()> callbackAfterReleaseCtrl);
    /// Move input off for `duration` seconds of game time.
    void DisableMove(float duration);
    void EnaleMove(bool enable);
    void EnableTurnAround(bool enable);
    void SetInTeach(bool teach);
    void DoOpenRun(bool open);
    /// Asks whether `target` can be reached on foot; one question is answered per frame, first asked first.
    void CheckPath(const Vec3& target, std::function<void(bool)> callback);
    void SetPlayerControlMode(PlayerControlMode mode);
    /// The touch input's mode, switched by the battle root with the game mode.
    void SetControlMode(ControlMode mode);
    ControlMode GetControlMode() const;

    // Visibility and showroom.
    /// Shows or hides the outfit, the back holster and the gun in hand.
    void SetVisiable(bool visible);
    bool Visible() const { return visible_; }
    /// Also an animation event: 1 shows the gun, anything else hides it (and shows Player2's knife).
    void SetWeaponVisible(int param);
    void DoUIShowState(int actionID);
    void DoUIIdleState();
    void OnEnterUIShow();
    void OnExitUIShow();
    /// Takes the named gun in hand in the current slot; the showrooms use it.
    WeaponBase* EquipGun(const std::string& gunName);
    void TestChangeGun();

    // Forwarding for the states.
    void SetStateActions(bool isAiming, bool isShooting);
    void SetActionParams(float ikWeight, float rightHandWeight, float headWeight, float bodyWeight);
    void SetAction2Reload();
    void SetAction2ChangeGun();
    void DoShootState(bool enter);
    void ClearShootState();
    void StopRaycast(bool stop);
    void ZoomIn(float dt);
    void ZoomOut(float dt);
    void ZoomRollOut(float dt);
    void ZoomRun(float dt);
    void ZoomZero(float dt);
    void ZoomSnipe();

    // IWeaponOwner.
    BodyType GetBodyType() const override { return bodyType; }
    WeaponOwnerType GetOwnerType() const override { return WeaponOwnerType::Player; }
    const WeaponDmgAddition& GetWeaponDmgAddition() const override;

    // Actions.
    /// The firing frame of the shooting clip: fires the gun in hand in SHOOT.
    void OnPlayerShoot();
    void OnSnipeModeFire();
    void DoReload();
    void ReloadAllBullet();
    void CheckRaycastArmorbox(float dt, bool show);
    bool IsNeedAddBullets() const;
    void ShowAddBulletsSlider(float fill);
    void HideAddBulletsSlider();
    void TakeDownClip();
    void DropClip();
    void TakeOutClip();
    void SetUpClip();
    void DoWeaponReloadOnce();
    void PlayGunAnimation(const std::string& name);
    void PlayGunAudio(int index);
    void OnExitReload();
    WeaponUseState DoChangeGun();
    /// The swap frame of the change clip.
    void ChangeGunEvnt();
    void DoTryWeapon(const std::string& gunName);
    void SetWeaponParent();
    bool CheckWeapons() const;
    void SetWeaponRange(float range);
    float GeMaxDamage() const;
    void StartPathMove(SnipeModePath& path);
    void DoPathMove(Vec3& direction, float dt);
    void DoSnipe();
    void DoSnipe(float dt);
    void ChangeGunImmediatlyToSniper();
    void SetModelContainer(PlayerContainer* container);
    bool DoSkill();
    void OnPlayerSkillHurt();
    void DoExitSkillState();
    bool DoProp(int propId);
    bool DoProp();
    void DoPropDraw();
    void OnSpecialSkillKeyFrame();
    void DoExitPropState();
    void DoPickUp(std::function<void()> onPickUp);
    /// Gives a dropped item and answers the amount given.
    int AddDrop(DropType type, int num);
    void DoClimb();
    void PreprocessClimbData();
    void ExitClimb();
    void CaculateClimb(float dt);
    void DoRoll();
    void OnActionEnd(StateKey key) override;

    // Damage, death and revive.
    float GetDisturbRadius() const override { return guardRadius; }
    SceneObject* GetTransform() override;
    void OnHit(float damage, PlayerHurtType hurtType, const Vec3& origion, HurtEffect hurtEffect) override;
    bool IsDead() const override;
    void OnGetDot(std::shared_ptr<PlayerDot> dot) override;
    float GetMaxHP() const override { return maxHP; }
    void OnGetDotArea(bool enable) override;
    SceneObject* GetAimPoint() override;
    void DoInvincible(float duration) { invincibleTime = duration; }
    /// A medicine's immunity: effects hold still and show nothing while it lasts.
    void SetCanDebuff(bool can);
    void DoRebirth();
    void AddGameDropHp(float value);
    void ReduceHP(int num);
    void OnDead() {}
    bool CouldGetAnotherHit() const { return true; }
    void DoHurt();
    void DoDead();

    /// Where the path's move or root motion is held: the path's control hold runs.
    bool PathHoldsControl() const;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;
    /// A climbable place's trigger: entering it starts the climb check (the HUD's climb button), leaving stops it.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void LoadRoleData();
    WeaponBase* LoadWeapon(const std::string& name);
    int SelectEquipGun(WeaponType requireType) const;
    int OtherSlot() const;
    /// Takes the gun of `target` in hand at once; nothing for an empty slot.
    void SwapTo(int target);
    void RepositionOnPath(SnipeModePath& path, PlayerSpawnPoint& spawn);
    void ActivateCannon(SnipeModePath& path);
    /// The ridden container's platform, or none.
    SceneObject* RidingPlatform() const;
    bool StartProp(int propId, bool playAudio);
    void EndReload();
    void AdvanceTimers(float dt);
    void UpdateEndurance(float dt);
    void AnswerPathQuery();
    void AdvanceDots(float dt);
    void OnRootMotion(const Vec3& delta, const Quat& turn);
    float WalkSpeedOf(const Vec3& direction) const;
    void BindListeners();
    void ChangeStep();
    void EnableDotEffect(const PlayerDot& dot, bool on);
    void OnDotInterval(PlayerDot& dot);
    void OnDotDuration(PlayerDot& dot);
    void RemoveDot(const PlayerDot& dot);
    bool InBattle() const;
    bool InPlayerMode() const;
    bool InSnipeMode() const;
    bool GunAvailable(const WeaponBase* gun) const;
    void RefreshEnduranceUI();
    SniperModeControl* SniperControl() const;
    void PlayInGame(const Asset<AudioClip>& clip);
    Routine EnableMoveLater(float duration);
    Routine SetCanClimbAtEnd();
    Routine PlayCameraAnimationNextFrame(Vec3 position, Quat rotation, int finalMode, std::string aniName,
                                         bool lerpToAni, bool followPlayer);

    struct PathQuery {
        Vec3 target{0};
        std::function<void(bool)> callback;
    };

    PlayerState* state_ = nullptr;
    PlayerState* downState_ = nullptr;
    bool visible_ = true;
    Ref<PlayerCannon> cannon_;
    ControlMode touchMode_ = ControlMode::NONE;
    std::deque<PathQuery> pathQueries_;
    Ref<SceneObject> climbTarget_;  ///< Where the climb leaves the body: the top, or the foot going down.
    mutable WeaponDmgAddition addition_;
};

}  // namespace mortwake
