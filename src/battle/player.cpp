/*
 * Runs the player's character: it loads the role and guns, drives two state machines, moves the
 * body and answers hits, drops and animation events. Each frame the upper state (aiming,
 * reloading, climbing and so on) acts first, then the lower state (standing, walking, running),
 * then the animation driver. The animator calls back through OnRootMotion, which turns input or
 * clip motion into displacement, and through OnActionEnd, which picks the next upper state. Upper
 * changes pass through SetState, which may refuse them. Init has to run first, because it loads
 * the guns and enters the first states.
 */
#include "battle/player.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "armoury/player_skin_binder.h"
#include "battle/action_controller.h"
#include "battle/action_listener.h"
#include "battle/base_camera_script.h"
#include "battle/constant.h"
#include "battle/game_scene.h"
#include "battle/input_controller.h"
#include "battle/player_aim_state.h"
#include "battle/player_bag_hold.h"
#include "battle/player_cannon.h"
#include "battle/player_change_gun.h"
#include "battle/player_climb.h"
#include "battle/player_climb_state.h"
#include "battle/player_container.h"
#include "battle/player_dead_state.h"
#include "battle/player_down_idle.h"
#include "battle/player_down_run.h"
#include "battle/player_down_walk.h"
#include "battle/player_hurt.h"
#include "battle/player_idle_state.h"
#include "battle/player_path_move.h"
#include "battle/player_pick_up.h"
#include "battle/player_prop_state.h"
#include "battle/player_ray_caster.h"
#include "battle/player_reload_state.h"
#include "battle/player_roll.h"
#include "battle/player_shoot_state.h"
#include "battle/player_skill_state.h"
#include "battle/player_snipe.h"
#include "battle/player_spawn_point.h"
#include "battle/player_ui_state.h"
#include "battle/remove_timer_script.h"
#include "battle/snipe_mode_path.h"
#include "battle/weapon_base.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/sniper_mode_control.h"
#include "data/player/globall_data.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/armor_box.h"
#include "stage/fighting_data_manager.h"
#include "stage/game_prop_manager.h"
#include "stage/prop_data.h"
#include "stage/prop_data_manager.h"
#include "stage/test_grende.h"

namespace mortwake {

DESCRIBE_ENUM(PlayerType, Player1, Player2, Player3);
DESCRIBE_ENUM(PlayerControlMode, AUTO, MANUAL);
DESCRIBE_ENUM(DropType, NONE, GOLD, DNA, BULLET, BLOOD, NORMAL_BAG, SPECIAL_BAG, ANTITANK_GRENADE, SHOCK_BUMB,
              INCENDIARY_BOMB, VACCINES, BANDAGE, ADRENALINE, MINE, ANIMAL_TRAP, UVA, FIRECRACKERS, NUM);
DESCRIBE(Player, Component,
         FIELDS(playerType, aimLastDuration, guardRadius, walkSpeed, walkBackSpeed, walkLeftSpeed, runSpeed, bodyType,
                evntReceiver, throwPoint, equipPoints, animator, nav, raycaster, skinBinder, skillRadius,
                skillTimeCurve, knife, skillAudio, skillEffect, aimPoint, PropAudio, PropEffect, downSpeed, deadAudio,
                hurtAudio, targetHeadLookWeight, ResetEnemyShoot, MaxEndurance, coverSpeed, costSpeed, canAddSpeed,
                costRoll, RollStart, RollStop, rollLeft, rollSpeedDown, propID, inputController, actionController,
                playerBagHold, curWeapon, canReload, testGrende),
         METHODS(OnPlayerShoot, ChangeGunEvnt, TakeDownClip, DropClip, TakeOutClip, SetUpClip, DoWeaponReloadOnce,
                 OnPlayerSkillHurt, OnSpecialSkillKeyFrame, SetWeaponVisible, PlayGunAnimation, PlayGunAudio, DoOpenRun,
                 DoPropDraw, DoSkill, DoRoll, DoReload, DoClimb, DoChangeGun, TestChangeGun));

namespace {

constexpr int kRoleIDs[] = {18001, 18002, 18003};
constexpr NavAreaMask kWalkableArea = 1u << 0;
constexpr NavAreaMask kFootAreas = (1u << 0) | (1u << 9);  ///< Walkable and PlayerClimb.
constexpr float kDiagonalBoost = 1.2f;
constexpr float kHeadLookRate = 3;           ///< Per second.
constexpr float kPathArriveSquared = 0.04f;  ///< 0.2 m.
constexpr float kPathTurnRate = 10;          ///< Per second.
constexpr float kSnipeTurnRate = 5;          ///< Per second.
constexpr float kPropAhead = 0.6f;           ///< Metres in front of the player where props are laid.
constexpr float kClipLife = 5;               ///< Seconds a dropped clip lies on the ground.
constexpr int kDeadBodyLayer = 30;
constexpr float kSkillBaseDamage = 250;
constexpr float kSkillLevelFactor = 1.6f;
constexpr float kBloodHeal = 10;
constexpr float kBulletDropBase = 0.5f;
constexpr int kFirstProp = 28001;
constexpr int kLastProp = 28010;
constexpr const char* kClimbUpTag = "ClimbUp";
constexpr const char* kClimbDownTag = "ClimbDown";
constexpr float kMatchStart = 0.1f;  ///< The share of a climb clip over which a target is matched.
constexpr float kMatchEnd = 0.9f;

// Does nothing when no message bus exists.
void Send(GameMessageType type) {
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->SendGlobalMessage(type);
}

// Decides whether DoPropDraw shows the aiming preview and whether DoProp without an argument plays
// the prop sound.
bool IsThrownProp(int id) {
    return id == static_cast<int>(GamePropType::ANTITANK_GRENADE) || id == static_cast<int>(GamePropType::SHOCK_BUMB) ||
           id == static_cast<int>(GamePropType::INCENDIARY_BOMB) || id == static_cast<int>(GamePropType::SNEER_BOMB);
}

// None without a battle scene or without a spawn point in it; callers have to test for that.
PlayerSpawnPoint* SpawnPoint() {
    GameScene* scene = GameScene::Self();
    return scene ? scene->playerSpawnPoint.TryGet() : nullptr;
}

}  // namespace

float Defence::GetFinalDmg(float damage) const {
    // The flat value comes off before the percentage: 100 damage against 20 and 0.25 gives 80 *
    // 0.75 = 60. The floor of 1 means that even a blow weaker than the flat value still costs some
    // health.
    return std::max(1.0f, (damage - defendValue) * (1 - defendPercent));
}

// The shared states, made on first use in the order of the table the class keeps.
#define PLAYER_STATE(field, type)  \
    PlayerState& Player::field() { \
        static type state;         \
        return state;              \
    }
// One static object serves for each state, so the code below compares states by address. Anything
// stored inside a state would be shared by all players, which is why the player is passed into
// each call.
PLAYER_STATE(DEAD_STATE, PlayerDeadState)
PLAYER_STATE(IDLE_STATE, PlayerIdleState)
PLAYER_STATE(RELOAD_STATE, PlayerReloadState)
PLAYER_STATE(SHOOT_STATE, PlayerShootState)
PLAYER_STATE(AIM_STATE, PlayerAimState)
PLAYER_STATE(PATHMOVE_STATE, PlayerPathMove)
PLAYER_STATE(CHANGEGUN_STATE, PlayerChangeGun)
PLAYER_STATE(SNIPE_STATE, PlayerSnipe)
PLAYER_STATE(HURT_STATE, PlayerHurt)
PLAYER_STATE(SKILL_STATE, PlayerSkillState)
PLAYER_STATE(CLIMB_STATE, PlayerClimbState)
PLAYER_STATE(UI_STATE, PlayerUIState)
PLAYER_STATE(PICKUP_STATE, PlayerPickUp)
PLAYER_STATE(ROLL_STATE, PlayerRoll)
PLAYER_STATE(Prop_STATE, PlayerPropState)
PLAYER_STATE(DOWN_IDLE, PlayerDownIdle)
PLAYER_STATE(DOWN_WALK, PlayerDownWalk)
PLAYER_STATE(DOWN_RUN, PlayerDownRun)
#undef PLAYER_STATE

PlayerType Player::GetPlayerType(int roleID) {
    // An unknown id counts as Player1, which matches RoleID falling back to the first entry of its
    // table.
    switch (roleID) {
        case 18002: return PlayerType::Player2;
        case 18003: return PlayerType::Player3;
        default: return PlayerType::Player1;
    }
}

int Player::RoleID() const {
    const int type = static_cast<int>(playerType);
    // The range test keeps a type outside the three roles from reading past the table.
    return type >= 0 && type < 3 ? kRoleIDs[type] : kRoleIDs[0];
}

// ---- Set-up ----

void Player::OnWake() {
    // A reference already set on the template wins; the search on the same object only fills the
    // empty ones.
    if (!animator) animator = Owner().GetComponent<Animator>();
    if (!nav) nav = Owner().GetComponent<NavAgent>();
    if (!actionController) actionController = Owner().GetComponent<ActionController>();
    if (!inputController) inputController = Owner().GetComponent<InputController>();
    if (!raycaster) raycaster = Owner().GetComponent<PlayerRayCaster>();
    if (!skinBinder) skinBinder = Owner().GetComponent<PlayerSkinBinder>();
}

// Call this before Init: LoadWeapon binds a gun's bullet and gun-change callbacks only when a page
// is already known.
void Player::SetUI(FightingPage* page) {
    uiInGame = page;
}

// Builds the player in order of need: animator hooks and role data, then the guns, then the driver
// that is handed the chosen gun, then the first states, and the gun placement last. Without a
// battle scene the player starts in UI mode, where OnRootMotion moves nothing.
void Player::Init(const std::string& gunName, const std::string& gunName2, WeaponType forceWpType) {
    canReload = true;
    GameScene* scene = GameScene::Self();
    if (scene) scene->SetHaveOpen(true);
    if (playerType == PlayerType::Player2 && knife) knife->SetActive(false);
    gameScene = scene;
    controlMode = static_cast<PlayerControlMode>(GloballData::gameShootMode());
    pathQueries_.clear();
    EnableTriggerEvntReceiver(false);
    inUI = !scene;
    isCanDebuff = true;
    gameCamera = scene ? scene->mainCamera : Ref<BaseCameraScript>();
    if (!actionController) actionController = Owner().GetComponent<ActionController>();
    if (!animator) animator = Owner().GetComponent<Animator>();
    if (Animator* body = animator.TryGet()) {
        // Clip motion goes to OnRootMotion instead of straight to the body, so the upper state can
        // decide whether the clip or the input moves it.
        body->onRootMotion = {this, &Player::OnRootMotion};
        body->SetRootMotion(true);
    }
    BindListeners();
    LoadRoleData();

    // Slots 0 and 1 are the pair that DoChangeGun swaps. The sniper rifle has a slot of its own,
    // which a required weapon type, an otherwise empty pair or a sniper path can bring into hand.
    equipWeapon[0] = LoadWeapon(gunName);
    equipWeapon[1] = LoadWeapon(gunName2);
    if (ItemBaseData* sniper = PlayerDataSystem::Player().GetSniperGun())
        equipWeapon[kSniperSlot] = LoadWeapon(PlayerDataSystem::GetGunName(sniper));
    // The index is 0 when no slot holds a gun, so curWeapon may be empty from here on.
    curWeaponIndex = SelectEquipGun(forceWpType);
    curWeapon = equipWeapon[curWeaponIndex];
    if (WeaponBase* gun = curWeapon.TryGet()) gun->GunOn();

    if (ActionController* driver = actionController.TryGet()) {
        driver->Init(*this);
        driver->SetWeapon(curWeapon.TryGet(), playerType);
    }
    SetState(IDLE_STATE());
    SetDownState(DOWN_IDLE());
    // The outfit's back piece, once bound, places the carried guns; without one the template's own holds them.
    if (PlayerSkinBinder* binder = skinBinder.TryGet()) binder->DoBindSkin();
    if (!playerBagHold) playerBagHold = Owner().GetComponentInChildren<PlayerBagHold>(true);
    SetWeaponParent();

    curEndurance = MaxEndurance;
    if (scene) {
        if (BaseCameraScript* camera = gameCamera.TryGet()) camera->ResetTurnRange();
        RefreshEnduranceUI();
    }
    propIds.clear();
}

void Player::LoadRoleData() {
    playerData = PlayerDataSystem::Player().GetRole(RoleID());
    maxHP = static_cast<float>(playerData.hp);
    hp = maxHP;
    // A role speed of 0.1 turns a walking speed of 3 into 3.3. Only forward walking is scaled; the
    // backward, sideways and running speeds keep their own values.
    walkSpeed *= 1 + playerData.speed;
    playerDefence = Defence{playerData.defense, playerData.defensePrecent, playerData.boomDefenseValue,
                            playerData.boomDefensePrecent};
}

// Makes a gun from its template and returns it switched off; the caller switches on the one taken
// in hand. An empty name gives null, and so does a template without a gun, whose object is
// destroyed so that nothing stray hangs on the player.
WeaponBase* Player::LoadWeapon(const std::string& name) {
    if (name.empty()) return nullptr;
    SceneObject* made = Template::Instantiate(std::string("Prefabs/Weapon/") + name, &Owner());
    WeaponBase* gun = made ? made->GetComponentInChildren<WeaponBase>(true) : nullptr;
    if (!gun) {
        log::Error("{}: no gun template \"{}\"", Path(), name);
        if (made) Owner().GetWorld().Destroy(*made);
        return nullptr;
    }
    // An equipPointID outside the list, or one whose point is gone, hangs the gun on the player
    // object itself.
    SceneObject* point = gun->equipPointID >= 0 && gun->equipPointID < static_cast<int>(equipPoints.size())
                             ? equipPoints[gun->equipPointID].TryGet()
                             : nullptr;
    made->SetParent(point ? point : &Owner(), false);
    made->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    if (FightingPage* page = uiInGame.TryGet()) {
        // The callbacks hold a Ref instead of the bare pointer, so a gun that outlives the page
        // finds none and skips the update.
        Ref<FightingPage> hud = page;
        gun->BindUIShootCallback([hud](int clip, int reserve) {
            if (FightingPage* shown = hud.TryGet()) shown->RefreshBulletNum(clip, reserve);
        });
        gun->BindUIChangeGun([hud](WeaponBase& changed) {
            if (FightingPage* shown = hud.TryGet()) shown->ChangeGun(&changed);
        });
    }
    gun->Init(this, name);
    gun->GunOff();
    // Comes after GunOff, so that in walking mode a gun that is merely carried ends up visible.
    if (InPlayerMode()) gun->SetVisible(true);
    return gun;
}

int Player::SelectEquipGun(WeaponType requireType) const {
    // A refused or empty first slot falls back to the first slot that holds a gun, never to an empty one.
    int slot = 0;
    if (!equipWeapon[0] || !GunAvailable(equipWeapon[0].TryGet())) {
        // With slot 0 refused, a gun in slot 1 is taken without asking whether the stage allows
        // it. If slot 1 is empty, the refused gun in slot 0 still goes before the sniper rifle.
        slot = equipWeapon[1] ? 1 : equipWeapon[0] ? 0 : equipWeapon[kSniperSlot] ? kSniperSlot : 0;
    }
    // A required type overrides the choice above: the first slot of that type wins, even if the
    // stage refuses its gun. Without a match the earlier choice stands.
    if (requireType != WeaponType::None) {
        for (int i = 0; i < kSlots; ++i) {
            WeaponBase* gun = equipWeapon[i].TryGet();
            if (gun && gun->GetWeaponType() == requireType) return i;
        }
    }
    return slot;
}

bool Player::GunAvailable(const WeaponBase* gun) const {
    FightingDataManager* battle = FightingDataManager::Instance();
    // Without a FightingDataManager there are no stage rules, so any gun that exists is available.
    return gun && (!battle || battle->CheckGunAvailable(gun->Name()) == WeaponUseState::Available);
}

// Points the animator's ActionListener behaviours at this player, so that the end of a clip
// reaches OnActionEnd. RepositionOnPath calls it again when the player leaves a container.
void Player::BindListeners() {
    Animator* body = animator.TryGet();
    if (!body) return;
    for (const auto& behaviour : body->Behaviours()) {
        if (auto* listener = dynamic_cast<ActionListener*>(behaviour.get())) listener->SetListener(this);
    }
}

void Player::EnableTriggerEvntReceiver(bool enable) {
    if (SceneObject* receiver = evntReceiver.TryGet()) receiver->SetActive(enable);
}

// ---- States ----

void Player::SetState(PlayerState& upper) {
    // A hurt reaction does not cut off a prop in use. The health is lost all the same, because
    // OnHit subtracts it before asking for this state.
    if (&upper == &HURT_STATE() && state_ == &Prop_STATE()) return;
    // The refusal is silent, so a caller that depends on the change has to look at state_
    // afterwards, as DoChangeGun does.
    if (state_ && !state_->CanBreak()) return;
    if (state_) state_->OnExit(*this);
    // Both fields change before OnEnter, so a state that calls back into the player from there
    // already finds itself current. Setting the current state again is allowed and runs its exit
    // and entry once more.
    state_ = &upper;
    upperState = upper.Key();
    upper.OnEnter(*this);
}

void Player::SetDownState(PlayerState& lower) {
    // Unlike the upper machine, this one ignores a request for the state it is already in, and it
    // does not ask the old state whether it may be left.
    if (downState_ == &lower) return;
    if (downState_) downState_->OnExit(*this);
    downState_ = &lower;
    lowerState = lower.Key();
    lower.OnEnter(*this);
}

bool Player::IsAiming() const {
    return actionController && actionController->IsAiming();
}

bool Player::IsShooting() const {
    return actionController && actionController->IsShooting();
}

bool Player::IsMoving() const {
    return actionController && actionController->IsMoving();
}

bool Player::OnShoot() const {
    // Manual fire follows the button but pauses while the player runs. Automatic fire ignores the
    // button and waits until the aim has settled.
    if (controlMode == PlayerControlMode::MANUAL) return shootBtnPressed && downState_ != &DOWN_RUN();
    return aimState == AimState::Aimed;
}

bool Player::StillShoot() const {
    const WeaponBase* gun = curWeapon.TryGet();
    // Any one reason keeps the fire going: settled aim, a gun that reports it is still firing, or
    // the button held down.
    return aimState == AimState::Aimed || (gun && gun->StillShooting()) || shootBtnPressed;
}

bool Player::WeaponCanShoot() const {
    const WeaponBase* gun = curWeapon.TryGet();
    // Only the loaded clip counts; a gun with an empty clip and a full reserve still answers
    // false.
    return gun && gun->curCapacity > 0;
}

Quat Player::ClimbRotation() const {
    return math::FromEuler(climbRotationEuler);
}

WeaponBase* Player::CurWeapon() const {
    return curWeapon.TryGet();
}

PlayerCannon* Player::Cannon() const {
    return cannon_.TryGet();
}

void Player::SetCannon(PlayerCannon* cannon) {
    cannon_ = cannon;
}

PlayerContainer* Player::Container() const {
    return playerContainer.TryGet();
}

bool Player::InBattle() const {
    return !inUI && GameScene::Self();
}

bool Player::InPlayerMode() const {
    GameScene* scene = GameScene::Self();
    return scene && scene->GetGameMode() == GameMode::PlayerMode;
}

bool Player::InSnipeMode() const {
    GameScene* scene = GameScene::Self();
    return scene && scene->GetGameMode() == GameMode::SnipeMode;
}

bool Player::PathHoldsControl() const {
    // Holds only while a path move has taken the controls for a set time. Once OnFrame has run
    // that time down, gun changes, the skill, props, rolls and hurt reactions are no longer
    // refused on this ground, even if the path state goes on.
    return state_ == &PATHMOVE_STATE() && holdControlTime > 0;
}

// ---- The frame ----

void Player::OnFrame() {
    const float dt = Time::Delta();
    AdvanceTimers(dt);
    if (!state_) return;
    UpdateEndurance(dt);
    if (PlayerRayCaster* probe = raycaster.TryGet()) probe->DoRaycast(dt);
    // The upper state goes first, so any change it makes to the player or the input is seen in the
    // same frame by the speed choice, the lower state and the driver.
    state_->NextState(*this, dt, inputInfo);
    // The target is 2 for running, 1 for walking and 0 for standing. OpenRun asks for 2 whatever
    // the stick says.
    if (inputInfo.IsRunning() || OpenRun) {
        targetSpeed = 2;
    } else {
        targetSpeed = inputInfo.IsMoving() ? 1 : 0;
    }
    if (downState_) downState_->NextState(*this, dt, inputInfo);
    if (ActionController* driver = actionController.TryGet()) driver->SetAction(inputInfo, targetSpeed, dt);
    // Closes a share of the remaining gap each frame: 3 * 0.02 = 6 % at 50 frames a second.
    headLookWeight = math::Lerp(headLookWeight, targetHeadLookWeight, kHeadLookRate * dt);
    // Counts down a timed loss of control. At the end EnableControl(true) restores moving and
    // turning and runs the kept callback; it ignores the infinite time, which it stores only when
    // control is taken away. A hold time of 0 never starts this countdown.
    if (holdControlTime > 0) {
        holdControlTime -= dt;
        if (holdControlTime <= 0) EnableControl(true, std::numeric_limits<float>::infinity(), nullptr);
    }
    AnswerPathQuery();
    AdvanceDots(dt);
}

void Player::AdvanceTimers(float dt) {
    if (hasShootedEnemyDead) {
        // The flag lasts ResetEnemyShoot seconds and then clears itself; the counter is zeroed
        // with it so that the next time starts from the beginning.
        curEnemyShoot += dt;
        if (curEnemyShoot >= ResetEnemyShoot) {
            curEnemyShoot = 0;
            hasShootedEnemyDead = false;
        }
    }
    // Runs until it is just below 0 and then rests there. OnHit treats only values above 0 as
    // immunity.
    if (invincibleTime >= 0) invincibleTime -= dt;
}

void Player::UpdateEndurance(float dt) {
    // Deliberately unclamped: a frame may end a little above the maximum or below 0.
    if (!OpenRun && curEndurance < MaxEndurance) {
        curEndurance += dt * coverSpeed;
        RefreshEnduranceUI();
    } else if (OpenRun && curEndurance > 0) {
        curEndurance -= dt * costSpeed;
        RefreshEnduranceUI();
    } else if (OpenRun) {
        // Reached once a run has used up its endurance: this frame ends the run, and recovery
        // starts on the next.
        OpenRun = false;
    }
}

void Player::AnswerPathQuery() {
    // At most one search is made per frame, so five queries asked together are answered over five
    // frames.
    if (pathQueries_.empty()) return;
    // First asked, first answered, so two drops at one spot each get their answer.
    PathQuery query = std::move(pathQueries_.front());
    // Taken off the queue before its callback runs, so a callback may call CheckPath again without
    // disturbing the answer in progress.
    pathQueries_.pop_front();
    NavPath path;
    const bool found = Navigation::CalculatePath(Owner().Position(), query.target, kFootAreas, path);
    // A partial path counts as unreachable, even though the search itself succeeded.
    if (query.callback) query.callback(found && path.status == NavPathStatus::Complete);
}

void Player::AdvanceDots(float dt) {
    // An effect may end itself, or a fatal tick may empty the list, while the list is walked.
    const std::vector<std::shared_ptr<PlayerDot>> walk = dotList;
    for (const std::shared_ptr<PlayerDot>& dot : walk) {
        // The test skips whatever left the list earlier in this pass; the shared pointers in the
        // copy keep those records alive until the loop is done.
        if (std::find(dotList.begin(), dotList.end(), dot) != dotList.end()) dot->DoCaculate(dt);
    }
}

// Moves the body by one of two sources, chosen by the upper state. Death, hurt and climb use the
// clip's own motion. Otherwise the clip's motion is ignored and the step is built from the input
// direction, the animator's speed and the roll settings.
void Player::OnRootMotion(const Vec3& delta, const Quat& turn) {
    if (inUI) return;
    const float dt = Time::Delta();
    NavAgent* agent = nav.TryGet();
    auto moveBy = [&](const Vec3& displacement) {
        // Off any navigation surface (a bare test street) the body moves as it is told.
        if (agent && agent->Enabled() && (agent->OnMesh() || agent->Warp(Owner().Position()))) {
            agent->Move(displacement);
        } else {
            Owner().SetPosition(Owner().Position() + displacement);
        }
    };
    if (state_ == &DEAD_STATE() || state_ == &HURT_STATE()) {
        moveBy(delta);
        return;
    }
    if (state_ == &CLIMB_STATE()) {
        moveBy(delta);
        Owner().SetRotation(turn * Owner().Rotation());
        return;
    }
    // Riding: the platform carried the character along since the last step.
    SceneObject* platform = RidingPlatform();
    // preContainerPos is a place in the platform's own space, so converting it with the platform's
    // present pose carries the character along. It is stored again at the end, after the
    // character's own step.
    if (platform) Owner().SetPosition(platform->TransformPoint(preContainerPos));
    // These states add no step of their own. They leave only after the platform has been followed,
    // so a sniper on a moving container still travels with it.
    if (state_ == &SNIPE_STATE() || state_ == &SKILL_STATE() || state_ == &Prop_STATE()) return;
    Animator* body = animator.TryGet();
    Vec3 d = inputInfo.moveDirection;
    const bool rolling = state_ == &ROLL_STATE();
    if (rolling && body) {
        const int roll = body->GetInt(PlayerAnimatorKey::RollInt);
        if (d == Vec3(0) && roll == 0) {
            d = math::kForward;
            body->SetFloat(PlayerAnimatorKey::MoveDirZ, rollLeft, ActionController::kMoveDamp, dt);
            body->SetFloat(PlayerAnimatorKey::Speed, 1, ActionController::kSpeedDamp, dt);
        }
        // The roll's number replaces the stick: 0 forward, 1 back, 2 right, 3 left, all in the
        // character's frame. Steering therefore does not bend a roll that has begun.
        switch (roll) {
            case 0: d = math::kForward, body->SetFloat(PlayerAnimatorKey::MoveDirZ, rollLeft); break;
            case 1: d = -math::kForward, body->SetFloat(PlayerAnimatorKey::MoveDirZ, -rollLeft); break;
            case 2: d = math::kRight, body->SetFloat(PlayerAnimatorKey::MoveDirX, rollLeft); break;
            case 3: d = -math::kRight, body->SetFloat(PlayerAnimatorKey::MoveDirX, -rollLeft); break;
            default: break;
        }
    }
    const float s = body ? body->GetFloat(PlayerAnimatorKey::Speed) : targetSpeed;
    // While running, s goes from 1 to 2 and blends walking into running: with speeds 2 and 5, s =
    // 1.5 gives 2 + 0.5 * 3 = 3.5. Otherwise s scales the walking speed, so starts and stops
    // follow the animation's easing. The zero test keeps normalize from dividing by zero.
    float speed = inputInfo.IsRunning() ? walkSpeed + (s - 1) * (runSpeed - walkSpeed)
                                        : s * WalkSpeedOf(d == Vec3(0) ? d : glm::normalize(d));
    if (rolling && body) {
        const float t = body->NormalizedTime(ActionController::FULL_BODY);
        // The roll's speed follows the clip's normalised time: standing until RollStart, then
        // rollLeft until RollStop, then the ordinary speed reduced by the share dt *
        // rollSpeedDown.
        if (t < RollStart) {
            speed = 0;
        } else if (t > RollStart && t <= RollStop) {
            speed = rollLeft;
        } else {
            speed = math::Lerp(speed, 0, dt * rollSpeedDown);
        }
    }
    Vec3 world = Owner().TransformDirection(d);
    world.y = 0;
    // Standing still ends here, before a zero vector can be normalised. preContainerPos stays as
    // it is, which still matches the place the character was just set to.
    if (world == Vec3(0)) return;
    world = glm::normalize(world);
    if (d.x != 0 && d.z != 0) speed *= kDiagonalBoost;
    // While a medicine makes the player immune, a slowing effect it still holds does not slow it.
    moveBy(world * speed * (isCanDebuff ? speedRatio : 1) * dt);
    if (platform) preContainerPos = platform->InverseTransformPoint(Owner().Position());
}

SceneObject* Player::RidingPlatform() const {
    PlayerContainer* riding = playerContainer.TryGet();
    return riding ? riding->playerRoot.TryGet() : nullptr;
}

float Player::WalkSpeedOf(const Vec3& direction) const {
    // The angle is measured from the sideways axis, so 90 is straight ahead or back; x = 0 is
    // answered directly to avoid a division by zero.
    const float angle = direction.x == 0 ? 90 : glm::degrees(std::atan(std::abs(direction.z / direction.x)));
    const float forward = direction.z > 0 ? walkSpeed : walkBackSpeed;
    // The blended vector is shorter in the middle than at its ends: with both speeds 3, 45 degrees
    // gives the length of (1.5, 0, 1.5), about 2.12. OnRootMotion's diagonal boost then raises
    // that to about 2.55.
    return glm::length(math::Lerp(Vec3(walkLeftSpeed, 0, 0), Vec3(0, 0, forward), angle / 90));
}

// ---- Control ----

void Player::EnableControl(bool canControl, float holdTime, std::function<void()> callback) {
    // Only taking control away stores a time and a callback. OnFrame counts the time down and
    // calls back in with true; giving control back by hand also runs the callback.
    if (!canControl) {
        holdControlTime = holdTime;
        callbackAfterReleaseCtrl = std::move(callback);
    }
    // During a lesson the move and turn switches are left alone, while the hold time and the
    // callback still work.
    if (!inTeach) {
        EnaleMove(canControl);
        EnableTurnAround(canControl);
    }
    // Kept after it runs, as plots that give control back expect.
    if (canControl && callbackAfterReleaseCtrl) {
        // Runs a copy, because the callback may call EnableControl itself and replace the member
        // while it is running.
        std::function<void()> run = callbackAfterReleaseCtrl;
        run();
    }
}

// Stops moving but not turning. Overlapping calls do not add up: movement returns when the first
// pending timer runs out.
void Player::DisableMove(float duration) {
    EnaleMove(false);
    StartRoutine(EnableMoveLater(duration));
}

Routine Player::EnableMoveLater(float duration) {
    co_await Seconds(duration);
    EnaleMove(true);
}

void Player::EnaleMove(bool enable) {
    if (InputController* input = inputController.TryGet()) input->SetEnableMoveInput(enable);
}

void Player::EnableTurnAround(bool enable) {
    if (InputController* input = inputController.TryGet()) input->SetEnableTurningAround(enable);
}

void Player::SetInTeach(bool teach) {
    inTeach = teach;
    if (InputController* input = inputController.TryGet()) input->inTeach = teach;
}

void Player::DoOpenRun(bool open) {
    if (!open) {
        OpenRun = false;
    } else if (curEndurance > canAddSpeed) {
        OpenRun = true;
    }
}

// The answer comes later, from OnFrame, and is measured from where the player stands then. Queries
// still waiting at Init or OnDestroy are dropped without an answer.
void Player::CheckPath(const Vec3& target, std::function<void(bool)> callback) {
    pathQueries_.push_back({target, std::move(callback)});
}

void Player::SetPlayerControlMode(PlayerControlMode mode) {
    controlMode = mode;
    WeaponBase* gun = curWeapon.TryGet();
    ActionController* driver = actionController.TryGet();
    if (mode == PlayerControlMode::AUTO && gun && driver) driver->SetAnimatorShootSpeed(gun->ShootSpeed());
}

void Player::SetControlMode(ControlMode mode) {
    if (InputController* input = inputController.TryGet()) input->ChangeControlMode(mode);
}

ControlMode Player::GetControlMode() const {
    InputController* input = inputController.TryGet();
    return input ? input->CtrlMode() : ControlMode::NONE;
}

// ---- Visibility and the showroom ----

void Player::SetVisiable(bool visible) {
    // OnHit reads this flag: a hidden player whose health runs out reports the death without
    // entering the dead state.
    visible_ = visible;
    if (PlayerSkinBinder* binder = skinBinder.TryGet()) {
        binder->SetVisible(visible);
    } else {
        for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(true)) {
            // Guns are left out of this walk because they follow their own rule: below, only the
            // gun in hand is switched, and not during the showroom state.
            if (!renderer->Owner().GetComponentInParent<WeaponBase>()) renderer->SetEnabled(visible);
        }
    }
    if (PlayerBagHold* bag = playerBagHold.TryGet()) bag->Owner().SetActive(visible);
    WeaponBase* gun = curWeapon.TryGet();
    if (state_ && state_ != &UI_STATE() && gun) gun->SetVisible(visible);
}

void Player::SetWeaponVisible(int param) {
    // Only 1 shows the gun; any other value hides it. For Player2 the knife is switched the
    // opposite way, so the two are not set visible together.
    const bool show = param == 1;
    if (WeaponBase* gun = curWeapon.TryGet()) gun->SetVisible(show);
    if (playerType == PlayerType::Player2 && knife) knife->SetActive(!show);
}

void Player::DoUIShowState(int actionID) {
    if (ActionController* driver = actionController.TryGet()) driver->OnUIShow(actionID);
    SetState(UI_STATE());
}

void Player::DoUIIdleState() {
    SetState(IDLE_STATE());
}

void Player::OnEnterUIShow() {
    SetWeaponVisible(0);
}

void Player::OnExitUIShow() {
    SetWeaponVisible(1);
}

// Replaces the gun in hand at once, without a change animation or a question to the stage's rules.
// If the template cannot be loaded, the slot and the hand stay empty and the result is null.
WeaponBase* Player::EquipGun(const std::string& gunName) {
    WeaponBase* gun = curWeapon.TryGet();
    if (gun && gun->Name() == gunName) {
        if (!gun->Visible()) gun->SetVisible(true);
        return gun;
    }
    if (gun) {
        gun->SetVisible(false);
        Owner().GetWorld().Destroy(gun->Owner());
    }
    // The new gun takes the slot of the one it replaces, so no slot keeps a destroyed gun.
    WeaponBase* made = LoadWeapon(gunName);
    equipWeapon[curWeaponIndex] = made;
    curWeapon = made;
    if (made) made->GunOn();
    // The driver is told even when no gun was made, so that it does not keep the destroyed one.
    if (ActionController* driver = actionController.TryGet()) {
        driver->SetWeapon(made, playerType);
        driver->OnForceChangeGun();
    }
    return made;
}

void Player::TestChangeGun() {
    EquipGun("Gun_AUG");
}

// ---- Forwarding for the states ----

void Player::SetStateActions(bool aiming, bool shooting) {
    if (ActionController* driver = actionController.TryGet()) driver->SetStateActions(aiming, shooting);
}

void Player::SetActionParams(float ikWeight, float rightHandWeight, float headWeight, float bodyWeight) {
    if (ActionController* driver = actionController.TryGet())
        driver->SetActionParams(ikWeight, rightHandWeight, headWeight, bodyWeight);
}

void Player::SetAction2Reload() {
    if (ActionController* driver = actionController.TryGet()) driver->OnReload();
}

void Player::SetAction2ChangeGun() {
    if (ActionController* driver = actionController.TryGet()) driver->OnChangeGun();
}

void Player::DoShootState(bool enter) {
    if (WeaponBase* gun = curWeapon.TryGet()) gun->DoShootState(enter);
}

void Player::ClearShootState() {
    if (WeaponBase* gun = curWeapon.TryGet()) gun->ClearShootState();
}

void Player::StopRaycast(bool stop) {
    if (PlayerRayCaster* probe = raycaster.TryGet()) probe->DoStop(stop);
}

// The zooms that take a time step pair a camera move with a target field of view. Aiming and
// running have their own value, while the out, roll and zero variants share the normal one.
void Player::ZoomIn(float dt) {
    if (BaseCameraScript* camera = gameCamera.TryGet()) {
        camera->ZoomIn(dt);
        camera->SetTargetFOV(camera->CAMERA_AIM_FOV, false);
    }
}

void Player::ZoomOut(float dt) {
    if (BaseCameraScript* camera = gameCamera.TryGet()) {
        camera->ZoomOut(dt);
        camera->SetTargetFOV(camera->CAMERA_NORMAL_FOV, false);
    }
}

void Player::ZoomRollOut(float dt) {
    if (BaseCameraScript* camera = gameCamera.TryGet()) {
        camera->ZoomRollOut(dt);
        camera->SetTargetFOV(camera->CAMERA_NORMAL_FOV, false);
    }
}

void Player::ZoomRun(float dt) {
    if (BaseCameraScript* camera = gameCamera.TryGet()) {
        camera->ZoomRun(dt);
        camera->SetTargetFOV(camera->CAMERA_RUN_FOV, false);
    }
}

void Player::ZoomZero(float dt) {
    if (BaseCameraScript* camera = gameCamera.TryGet()) {
        camera->ZoomZero(dt);
        camera->SetTargetFOV(camera->CAMERA_NORMAL_FOV, false);
    }
}

void Player::ZoomSnipe() {
    if (BaseCameraScript* camera = gameCamera.TryGet()) camera->SetTargetFOV(Constant::SNIPE_FOV[0], false);
}

const WeaponDmgAddition& Player::GetWeaponDmgAddition() const {
    // Rebuilds one member on each call and returns a reference to it, so a caller that needs the
    // old values after another call has to copy them.
    addition_ = WeaponDmgAddition{};
    addition_.criticalProbabaility = playerData.critRate;
    addition_.criticalDmg = playerData.critPrecent;
    addition_.headShotDmg = playerData.headDamagePrecent;
    // Bounded by both sizes: a short role table leaves the remaining entries at their defaults,
    // and a long one is cut off.
    for (size_t i = 0; i < std::size(addition_.weaponIncrease) && i < playerData.damagePrecent.size(); ++i)
        addition_.weaponIncrease[i] = playerData.damagePrecent[i];
    for (size_t i = 0; i < std::size(addition_.enemyDmgIncrease) && i < playerData.enemyDamage.size(); ++i)
        addition_.enemyDmgIncrease[i] = playerData.enemyDamage[i];
    return addition_;
}

// ---- Firing and reloading ----

void Player::OnPlayerShoot() {
    WeaponBase* gun = curWeapon.TryGet();
    // A shot event that arrives after the player has left the shooting state fires nothing.
    if (gun && state_ == &SHOOT_STATE()) gun->OnPlayerFire();
}

void Player::OnSnipeModeFire() {
    if (WeaponBase* gun = curWeapon.TryGet()) gun->OnSpecialFire();
}

void Player::DoReload() {
    if (!canReload) return;
    WeaponBase* gun = curWeapon.TryGet();
    // In sniper mode the rifle reloads without its reserve, so an empty reserve does not refuse the reload there.
    if (!gun || gun->CapacityFull() || gun->curCapacity >= gun->maxCapacity || (gun->magazine <= 0 && !InSnipeMode()))
        return;
    // The reload is dropped silently in these states. Aiming and shooting are not among them, so a
    // reload may cut either off.
    for (PlayerState* refused :
         {&ROLL_STATE(), &RELOAD_STATE(), &CHANGEGUN_STATE(), &PATHMOVE_STATE(), &CLIMB_STATE(), &DEAD_STATE()}) {
        if (state_ == refused) return;
    }
    if (InSnipeMode()) {
        // Closes the scope for the length of the reload; EndReload opens it again.
        if (SniperModeControl* scope = SniperControl()) scope->ReloadCloseMirror();
    }
    SetState(RELOAD_STATE());
}

void Player::ReloadAllBullet() {
    if (WeaponBase* gun = curWeapon.TryGet()) gun->ResetAllBullet();
    HideAddBulletsSlider();
}

void Player::CheckRaycastArmorbox(float dt, bool lookedAt) {
    if (ArmorBox* box = armorBox.TryGet()) {
        // The box fills only while it is looked at and the gun lacks rounds in its clip or its
        // reserve. Otherwise it gets no time and is told not to show.
        const bool show = lookedAt && IsNeedAddBullets();
        box->DoFill(show ? dt : 0, show);
    } else {
        HideAddBulletsSlider();
    }
}

bool Player::IsNeedAddBullets() const {
    const WeaponBase* gun = curWeapon.TryGet();
    return gun && (gun->curCapacity < gun->maxCapacity || gun->magazine < gun->maxMagazine);
}

void Player::ShowAddBulletsSlider(float fill) {
    if (FightingPage* page = uiInGame.TryGet()) page->ShowAddBulletBarSlider(true, fill);
}

void Player::HideAddBulletsSlider() {
    if (FightingPage* page = uiInGame.TryGet()) page->ShowAddBulletBarSlider(false, 0);
}

// Starts the clip's part in a reload: a copy of the gun's clip goes into the left hand and the
// gun's own is hidden. DropClip then lets a second copy fall, TakeOutClip shows the held copy
// again as the fresh clip, and SetUpClip destroys it and shows the gun's own.
void Player::TakeDownClip() {
    WeaponBase* gun = curWeapon.TryGet();
    SceneObject* ammo = gun ? gun->gunAmmo.TryGet() : nullptr;
    ActionController* driver = actionController.TryGet();
    SceneObject* hand = driver ? driver->LeftHand() : nullptr;
    if (!ammo || !hand) return;
    // A clip left in the hand by an earlier event is removed first, so the hand holds at most one.
    if (SceneObject* old = weaponClip.TryGet()) Owner().GetWorld().Destroy(*old);
    SceneObject* copy = Instantiate(*ammo, hand);
    copy->SetPose(ammo->Position(), ammo->Rotation());
    // The copy now hangs under the hand, so it takes over the scale its original had from its
    // parent on the gun.
    if (SceneObject* parent = ammo->Parent()) copy->SetLocalScale(parent->LocalScale());
    copy->SetActive(true);
    weaponClip = copy;
    ammo->SetActive(false);
}

void Player::DropClip() {
    SceneObject* held = weaponClip.TryGet();
    if (!held) return;
    // What falls is a separate copy with its own collider, body and lifetime. The held clip is
    // only hidden, because TakeOutClip needs it again.
    SceneObject* dropped = Instantiate(*held, nullptr);
    dropped->SetPose(held->Position(), held->Rotation());
    dropped->SetLayer(kDeadBodyLayer);
    dropped->AddComponent<BoxCollider>().size = Vec3(0.04f, 0.12f, 0.06f);
    dropped->AddComponent<RigidBody>();
    dropped->AddComponent<RemoveTimerScript>().life = kClipLife;
    held->SetActive(false);
}

void Player::TakeOutClip() {
    SceneObject* held = weaponClip.TryGet();
    if (!held) return;
    // The timer is a fallback that removes the held clip if SetUpClip does not arrive. The test
    // keeps a repeated event from adding a second timer.
    if (!held->GetComponent<RemoveTimerScript>()) held->AddComponent<RemoveTimerScript>().life = kClipLife;
    held->SetActive(true);
}

void Player::SetUpClip() {
    SceneObject* held = weaponClip.TryGet();
    if (!held) return;
    held->SetActive(false);
    WeaponBase* gun = curWeapon.TryGet();
    if (SceneObject* ammo = gun ? gun->gunAmmo.TryGet() : nullptr) ammo->SetActive(true);
    Owner().GetWorld().Destroy(*held);
    weaponClip.Reset();
}

void Player::DoWeaponReloadOnce() {
    WeaponBase* gun = curWeapon.TryGet();
    ActionController* driver = actionController.TryGet();
    // When the gun answers false, the driver breaks off the reload animation, which ends a reload
    // that loads step by step.
    if (gun && !gun->ReloadOnce() && driver) driver->BreakReload();
}

void Player::PlayGunAnimation(const std::string& name) {
    if (WeaponBase* gun = curWeapon.TryGet()) gun->PlayGunAnimation(name);
}

void Player::PlayGunAudio(int index) {
    if (WeaponBase* gun = curWeapon.TryGet()) gun->PlayGunAudioEffect(index);
}

// Tidies up whichever step the reload reached. After a finished one the hand is already empty, and
// only the gun's animation, its clip and the upper action are put back.
void Player::OnExitReload() {
    WeaponBase* gun = curWeapon.TryGet();
    if (gun) gun->ResetGunAni();
    if (SceneObject* held = weaponClip.TryGet()) {
        held->SetActive(false);
        Owner().GetWorld().Destroy(*held);
        weaponClip.Reset();
    }
    // A reload broken off between taking the clip out and putting one in would leave the gun without one.
    if (SceneObject* ammo = gun ? gun->gunAmmo.TryGet() : nullptr) ammo->SetActive(true);
    if (ActionController* driver = actionController.TryGet()) driver->CancelUpperAction();
}

// ---- Gun changes ----

int Player::OtherSlot() const {
    // Any slot other than 0 leads back to 0, so a change made with the sniper slot in hand returns
    // to the ordinary pair.
    return curWeaponIndex == 0 ? 1 : 0;
}

// Starts the change; the guns themselves swap later, in ChangeGunEvnt. NONE means not at this
// moment, NOT_EXSIT means the other slot is empty, and other refusals are passed on from the
// stage's rules.
WeaponUseState Player::DoChangeGun() {
    if (state_ == &CHANGEGUN_STATE() || state_ == &RELOAD_STATE() || state_ == &DEAD_STATE() || PathHoldsControl())
        return WeaponUseState::NONE;
    WeaponBase* other = equipWeapon[OtherSlot()].TryGet();
    if (!other) return WeaponUseState::NOT_EXSIT;
    FightingDataManager* battle = FightingDataManager::Instance();
    const WeaponUseState allowed = battle ? battle->CheckGunAvailable(other->Name()) : WeaponUseState::Available;
    if (allowed != WeaponUseState::Available) return allowed;
    SetState(CHANGEGUN_STATE());
    // SetState may have been refused by a state that cannot be broken, so success is read from the
    // state itself.
    return state_ == &CHANGEGUN_STATE() ? WeaponUseState::Available : WeaponUseState::NONE;
}

void Player::ChangeGunEvnt() {
    // DoTryWeapon has already put a trial gun into the current slot, so the swap then targets that
    // slot instead of the other one.
    SwapTo(tryWeapon ? curWeaponIndex : OtherSlot());
}

void Player::SwapTo(int target) {
    WeaponBase* next = equipWeapon[target].TryGet();
    if (!next) return;
    // Read before tryWeapon is cleared. A gun replaced by a trial has lost its slot, so it must
    // not be shown as a carried one.
    const bool trial = static_cast<bool>(tryWeapon);
    if (WeaponBase* held = curWeapon.TryGet(); held && held != next) {
        held->GunOff();
        // In walking mode the guns not in hand hang in their holsters.
        if (InPlayerMode() && !trial) held->SetVisible(true);
    }
    tryWeapon.Reset();
    // Index and gun change together, and before SetWeaponParent, which works out from them which
    // gun goes to the hand and which to a holster.
    curWeaponIndex = target;
    curWeapon = next;
    next->GunOn();
    SetWeaponParent();
    if (ActionController* driver = actionController.TryGet()) driver->SetWeapon(next, playerType);
}

void Player::DoTryWeapon(const std::string& gunName) {
    int holding = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (equipWeapon[i] && equipWeapon[i]->Name() == gunName) holding = i;
    }
    // holding is -1 when no slot has the gun, and only then is a new one loaded below. Asking for
    // the gun already in hand does nothing.
    if (holding == curWeaponIndex) return;
    if (holding >= 0) {
        DoChangeGun();
        return;
    }
    WeaponBase* trial = LoadWeapon(gunName);
    if (!trial) return;
    // From here until ChangeGunEvnt the slot holds the trial while curWeapon is still the old gun;
    // SwapTo brings the two together.
    tryWeapon = trial;
    equipWeapon[curWeaponIndex] = trial;
    SetState(CHANGEGUN_STATE());
}

void Player::SetWeaponParent() {
    // This is 0 while slot 1 is in hand and 1 otherwise; the bag uses it together with the gun's
    // name to find a holster.
    index = curWeaponIndex == 1 ? 0 : 1;
    WeaponBase* held = curWeapon.TryGet();
    if (held) {
        const int point = held->equipPointID;
        SceneObject* grip =
            point >= 0 && point < static_cast<int>(equipPoints.size()) ? equipPoints[point].TryGet() : nullptr;
        held->Owner().SetParent(grip ? grip : &Owner(), false);
        // The local pose is zeroed, so the grip alone decides where the gun sits and how it is
        // turned.
        held->Owner().SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    }
    PlayerBagHold* bag = playerBagHold.TryGet();
    for (const Ref<WeaponBase>& slot : equipWeapon) {
        WeaponBase* gun = slot.TryGet();
        if (!gun || gun == held) continue;
        SceneObject* holster = bag ? bag->GetWeaponTrans(gun->Name(), index) : nullptr;
        if (!holster) {
            // Nowhere to hang it: hidden until it is taken in hand.
            gun->SetVisible(false);
            continue;
        }
        gun->Owner().SetParent(holster, false);
        gun->Owner().SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    }
}

// Tells whether the gun in hand, or the one a change would bring, is allowed and still has rounds.
// The sniper slot counts only while it is in hand.
bool Player::CheckWeapons() const {
    const WeaponBase* held = curWeapon.TryGet();
    if (held && GunAvailable(held) && !held->BulletsEmpty()) return true;
    const WeaponBase* other = equipWeapon[OtherSlot()].TryGet();
    return other && GunAvailable(other) && !other->BulletsEmpty();
}

void Player::SetWeaponRange(float range) {
    for (const Ref<WeaponBase>& slot : equipWeapon) {
        if (WeaponBase* gun = slot.TryGet()) gun->SetRange(range);
    }
}

// Looks through all slots, the sniper rifle's included, and gives 0 when none holds a gun.
float Player::GeMaxDamage() const {
    float best = 0;
    for (const Ref<WeaponBase>& slot : equipWeapon) {
        if (const WeaponBase* gun = slot.TryGet()) best = std::max(best, gun->GetDamage());
    }
    return best;
}

// ---- Path moves and sniper mode ----

void Player::StartPathMove(SnipeModePath& path) {
    // DoPathMove counts the path's delays down inside the path object, so a path that was used
    // before has to be reset first.
    path.Reset();
    PlayerSpawnPoint* spawn = SpawnPoint();
    // With a hold time, the mode change, the cannon and the return to idle wait until control is
    // given back. Without one, a cannon path starts its cannon at once.
    if (path.recoverControl > 0) {
        // This is a plain pointer, so the path object must live at least until the callback has
        // run.
        SnipeModePath* moving = &path;
        EnableControl(false, path.recoverControl, [this, moving] {
            PlayerSpawnPoint* point = SpawnPoint();
            if (GameScene* scene = GameScene::Self(); scene && point) scene->ChangeGameMode(point->GetFinalGameMode());
            // A sniper path changes no state here, because it enters the sniper state by itself,
            // through DoSnipe.
            if (moving->cannonMode) {
                ActivateCannon(*moving);
            } else if (!moving->snipeMode) {
                SetState(IDLE_STATE());
            }
        });
    } else if (path.cannonMode) {
        ActivateCannon(path);
    }
    if (path.snipeMode) {
        if (BaseCameraScript* camera = gameCamera.TryGet())
            camera->SetSnipeCameraParam(path.useSnipeDefaultZDis, path.snipeCameraDistance);
    }
    if (!path.aniName.empty() && spawn) {
        const GameMode mode = spawn->GetFinalGameMode();
        SceneObject& point = spawn->GetCameraPoint(-1);
        Vec3 position = point.Position();
        NavHit hit;
        // A camera point for sniper mode is used exactly as placed. For other modes it is moved
        // onto walkable ground if any lies within 1 metre.
        if (mode != GameMode::SnipeMode && Navigation::FindNearest(position, 1, kWalkableArea, hit))
            position = hit.position;
        StartRoutine(PlayCameraAnimationNextFrame(position, point.Rotation(), static_cast<int>(mode), path.aniName,
                                                  path.lerpToAni, path.followPlayer));
    }
    // Set before the state is entered, because DoPathMove and DoSnipe both read the path from this
    // member.
    movePath = &path;
    SetState(PATHMOVE_STATE());
}

// The arguments are taken by value because they are used a frame later, when the caller's own
// variables are gone.
Routine Player::PlayCameraAnimationNextFrame(Vec3 position, Quat rotation, int finalMode, std::string aniName,
                                             bool lerpToAni, bool followPlayer) {
    co_await NextFrame();
    if (BaseCameraScript* camera = gameCamera.TryGet()) {
        camera->InitChildren(position, rotation, static_cast<GameMode>(finalMode), true);
        camera->PlayAnimation(aniName, lerpToAni, nullptr, followPlayer);
    }
}

// Carries a path through its stages: an optional aiming pose after a delay, a wait, the jump to
// the start point, the walk to the end point, and for a sniper path the switch to sniping. The
// move is written to `direction` in the character's frame.
void Player::DoPathMove(Vec3& direction, float dt) {
    SnipeModePath* path = movePath;
    PlayerSpawnPoint* spawn = SpawnPoint();
    if (!path || !spawn) {
        direction = Vec3(0);
        return;
    }
    if (path->actionDelay > 0) {
        path->actionDelay -= dt;
        if (path->actionDelay <= 0 && path->action == PathMovePlayerAction::瞄准) SetStateActions(true, false);
    }
    // A counter of 0 makes the jump on the first call, and a negative one skips it altogether.
    if (path->delayToChangePlayerPosCounter >= 0) {
        path->delayToChangePlayerPosCounter -= dt;
        if (path->delayToChangePlayerPosCounter > 0) return;
        RepositionOnPath(*path, *spawn);
        // For a sniper path that uses only its start point, RepositionOnPath has already entered
        // the sniper state, and the walk below must not run on top of it.
        if (state_ != &PATHMOVE_STATE()) return;
    }
    SceneObject& end = spawn->GetEndPoint(-1);
    Vec3 toEnd = end.Position() - Owner().Position();
    // Height is ignored, so an end point placed above or below the ground can still be reached.
    toEnd.y = 0;
    if (!path->onlyStart && glm::dot(toEnd, toEnd) >= kPathArriveSquared) {
        Vec3 local = Owner().InverseTransformPoint(end.Position());
        local.y = 0;
        // The length is 2 for a run. InputInfo counts running from z above 1, so the run begins
        // once the body faces within 60 degrees of the end point.
        direction = (glm::length(local) > 0 ? glm::normalize(local) : local) * (path->isRun ? 2.0f : 1.0f);
        // At 10 per second, a frame of 0.02 s makes up a fifth of the remaining turn. The cap at 1
        // keeps a long frame from turning past the goal.
        Owner().SetRotation(math::Slerp(Owner().Rotation(), math::LookRotation(glm::normalize(toEnd)),
                                        std::min(1.0f, kPathTurnRate * dt)));
        return;
    }
    direction = Vec3(0);
    if (path->snipeMode) DoSnipe();
}

void Player::ActivateCannon(SnipeModePath& path) {
    if (PlayerCannon* station = path.playerCannon.TryGet())
        station->DoActive(playerType, path.minAngleH, path.maxAngleH, path.minAngleV, path.maxAngleV);
}

void Player::RepositionOnPath(SnipeModePath& path, PlayerSpawnPoint& spawn) {
    SetVisiable(!path.cannonMode);
    SceneObject& start = spawn.GetStartPoint(-1);
    NavAgent* agent = nav.TryGet();
    // The agent is switched off while riding, and Warp can fail away from the navigation surface;
    // the body is then placed directly.
    if (!agent || !agent->Enabled() || !agent->Warp(start.Position())) Owner().SetPosition(start.Position());
    Owner().SetRotation(start.Rotation());
    if (path.inContainer) {
        SetModelContainer(path.playerContainer.TryGet());
    } else if (PlayerContainer* riding = playerContainer.TryGet()) {
        if (path.hideContainer) riding->Owner().SetActive(false);
        SetModelContainer(nullptr);
        // After a container has been left, the ends of animations are directed to this player
        // again and the driver is given the current gun anew.
        BindListeners();
        if (ActionController* driver = actionController.TryGet()) driver->SetWeapon(curWeapon.TryGet(), playerType);
    }
    if (path.snipeMode) {
        // The rifle comes first, because DoSnipe resets the capacity of whichever gun is in hand.
        ChangeGunImmediatlyToSniper();
        if (path.onlyStart) DoSnipe();
    }
}

void Player::DoSnipe() {
    SnipeModePath* path = movePath;
    if (BaseCameraScript* camera = gameCamera.TryGet(); camera && path)
        camera->SetCameraTurnRange(path->minAngleH, path->maxAngleH, path->minAngleV, path->maxAngleV);
    if (ActionController* driver = actionController.TryGet()) driver->OnSnipe(path ? path->actionID : 0);
    if (WeaponBase* gun = curWeapon.TryGet()) gun->ResetCapacity();
    if (FightingPage* page = uiInGame.TryGet()) page->ResetUI();
    SetState(SNIPE_STATE());
}

void Player::DoSnipe(float dt) {
    PlayerSpawnPoint* spawn = SpawnPoint();
    if (!spawn) return;
    // Only the end point's yaw is used, so the body stays upright even if that point is tilted.
    const float yaw = spawn->GetEndPoint(-1).EulerAngles().y;
    Owner().SetRotation(
        math::Lerp(Owner().Rotation(), math::FromEuler(Vec3(0, yaw, 0)), std::min(1.0f, kSnipeTurnRate * dt)));
}

void Player::ChangeGunImmediatlyToSniper() {
    auto isSniper = [this](int slot) {
        const WeaponBase* gun = equipWeapon[slot].TryGet();
        return gun && gun->GetWeaponType() == WeaponType::Sniper;
    };
    if (isSniper(curWeaponIndex)) return;
    // The station is won only with a sniper rifle: the other slot's if it is one, else any slot's, else none.
    if (isSniper(OtherSlot())) {
        // Cleared first, so that SwapTo treats this as an ordinary change and not as the end of a
        // trial.
        tryWeapon.Reset();
        SwapTo(OtherSlot());
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (isSniper(slot)) {
            tryWeapon.Reset();
            SwapTo(slot);
            return;
        }
    }
}

void Player::SetModelContainer(PlayerContainer* container) {
    PlayerContainer* old = playerContainer.TryGet();
    // The old container is read before this line, because the message for getting off depends on
    // whether there was one.
    playerContainer = container;
    SceneObject* platform = container ? container->playerRoot.TryGet() : nullptr;
    if (container && !platform) platform = &container->Owner();
    curContainer = platform;
    NavAgent* agent = nav.TryGet();
    if (!container) {
        Owner().SetParent(nullptr, true);
        // Back on the street the agent takes over again from where the character stands.
        if (agent) {
            agent->SetEnabled(true);
            agent->Warp(Owner().Position());
        }
        // Sent only if a container was really left, so a repeated call with null stays silent.
        if (old) Send(GameMessageType::GetOff_Container);
        return;
    }
    // The platform carries the character; the street's navigation surface is not under it.
    if (agent) agent->SetEnabled(false);
    // The world pose is kept, so the offset measured next starts from where the character actually
    // stands.
    Owner().SetParent(platform, true);
    container->SetPlayer(this);
    preContainerPos = platform->InverseTransformPoint(Owner().Position());
    preContainerPos.y = 0;  // The start point was snapped onto the street: stand on the platform instead.
    Owner().SetPosition(platform->TransformPoint(preContainerPos));
    Send(GameMessageType::GetOn_Container);
}

// ---- The skill, props and pick-ups ----

bool Player::DoSkill() {
    // Both refusals come before the effect, the sound and the slow motion, so a refused skill
    // leaves no trace.
    for (PlayerState* refused : {&SKILL_STATE(), &HURT_STATE(), &DEAD_STATE(), &SNIPE_STATE(), &CLIMB_STATE()}) {
        if (state_ == refused) return false;
    }
    if (PathHoldsControl()) return false;
    if (SceneObject* effect = skillEffect.TryGet()) effect->SetActive(true);
    PlayInGame(skillAudio);
    if (GameScene* scene = GameScene::Self(); scene && !skillTimeCurve.Empty()) scene->DoGlobalSlow(skillTimeCurve);
    SetState(SKILL_STATE());
    return true;
}

void Player::OnPlayerSkillHurt() {
    auto levelOf = [this](int slot) {
        const WeaponBase* gun = equipWeapon[slot].TryGet();
        const WeaponBaseData* row = gun ? WeaponDataSystem::GetData(gun->Name()) : nullptr;
        // An empty slot counts as -1 and a gun without a data row as 0, so any gun outranks an
        // empty slot.
        return gun ? (row ? row->CurTLevel() : 0) : -1;
    };
    const int level = std::max(levelOf(0), levelOf(1));
    // Level 1 gives 250, level 2 gives 400 and level 3 gives 640. Level 0 gives 156.25, and two
    // empty slots give about 97.7. The sniper slot is not considered.
    const float damage = kSkillBaseDamage * std::pow(kSkillLevelFactor, static_cast<float>(level - 1));
    if (GameScene* scene = GameScene::Self()) scene->OnPlayerSkillHitEnemy(Owner().Position(), damage, skillRadius);
}

void Player::DoExitSkillState() {
    if (SceneObject* effect = skillEffect.TryGet()) effect->SetActive(false);
}

bool Player::DoProp(int propId) {
    auto carried = propIds.find(propId);
    if (carried == propIds.end() || carried->second <= 0) return false;
    // The stock is reduced only after the prop has been started, so a refusal costs nothing.
    if (!StartProp(propId, true)) return false;
    --carried->second;
    return true;
}

bool Player::DoProp() {
    // Uses the selected prop without looking at the carried stock; the sound plays only for the
    // thrown kinds.
    return StartProp(propID, IsThrownProp(propID));
}

bool Player::StartProp(int propId, bool playAudio) {
    // The throwing preview goes away even if the prop is then refused.
    if (TestGrende* preview = testGrende.TryGet()) preview->Owner().SetActive(false);
    for (PlayerState* refused : {&Prop_STATE(), &HURT_STATE(), &DEAD_STATE(), &SNIPE_STATE(), &CLIMB_STATE()}) {
        if (state_ == refused) return false;
    }
    if (PathHoldsControl()) return false;
    if (WeaponBase* gun = curWeapon.TryGet()) gun->SetVisible(false);
    curUsedPropId = propId;
    curUsedPropData = PropDataManager::GetPropData(propId);
    if (playAudio) PlayInGame(PropAudio);
    if (ActionController* driver = actionController.TryGet()) {
        // Without a data row the id stands in for the type. The animator counts from 1, so 28001
        // becomes 1 and 28010 becomes 10.
        const int type = curUsedPropData ? static_cast<int>(curUsedPropData->Type) : propId;
        driver->SetTrigger(PlayerAnimatorKey::OnProp);
        driver->SetInt(PlayerAnimatorKey::PropInt, type - kFirstProp + 1);
    }
    SetState(Prop_STATE());
    return true;
}

void Player::DoPropDraw() {
    TestGrende* preview = testGrende.TryGet();
    if (!preview || !IsThrownProp(propID)) return;
    preview->Owner().SetActive(true);
    preview->Draw(Owner().TransformDirection(math::kForward * preview->trapRange));
}

void Player::OnSpecialSkillKeyFrame() {
    // The prop enters the scene here and not in StartProp, so a throw cut short before this event
    // puts nothing down. Ids outside 28001 to 28010 are ignored.
    if (curUsedPropId < kFirstProp || curUsedPropId > kLastProp) return;
    if (GamePropManager* props = GamePropManager::Instance()) props->PutIntoScene(*this, curUsedPropId);
}

void Player::DoExitPropState() {
    if (SceneObject* effect = PropEffect.TryGet()) effect->SetActive(false);
    // A throw cut short (by a roll) reports no end, and the gun it hid would stay hidden.
    if (WeaponBase* gun = curWeapon.TryGet()) gun->SetVisible(true);
}

void Player::DoPickUp(std::function<void()> onPickUp) {
    // The callback waits for the end of the pick-up animation, in OnActionEnd. Another pick-up
    // started before then replaces it.
    pickupCallback = std::move(onPickUp);
    SetState(PICKUP_STATE());
}

int Player::AddDrop(DropType type, int num) {
    switch (type) {
        // Gold and DNA are only worked out here, rounded up, and not credited: 10 coins with a
        // bonus of 0.15 give 11.5, so 12 is returned.
        case DropType::GOLD: return static_cast<int>(std::ceil((1 + playerData.dropCoinAdd) * num));
        case DropType::DNA: return static_cast<int>(std::ceil((1 + playerData.dropDNAAddPrecent) * num));
        case DropType::BULLET: {
            WeaponBase* gun = curWeapon.TryGet();
            if (!gun) return 0;
            // Read before the rounds are added, because afterwards the gun no longer looks empty.
            // A player who had run dry and is idle or aiming then reloads at once.
            const bool wasEmpty = gun->BulletsEmpty();
            const int given = gun->AddBullet(playerData.dropBulletAddPrecent + kBulletDropBase, true);
            if (wasEmpty && (state_ == &AIM_STATE() || state_ == &IDLE_STATE())) DoReload();
            return given;
        }
        case DropType::BLOOD: {
            // A bonus of 0.2 and a flat 5 heal 1.2 * 10 + 5 = 17. The full amount is returned even
            // when the health bar had room for less.
            const float heal = (1 + playerData.dropHPAddPrecent) * kBloodHeal + playerData.dropHPAddValue;
            hp = std::clamp(hp + heal, 0.0f, maxHP);
            return static_cast<int>(std::ceil(heal));
        }
        default: break;
    }
    const int kind = static_cast<int>(type);
    // Relies on the carried kinds forming one unbroken run in the enum. One piece is added,
    // whatever `num` says.
    if (kind >= static_cast<int>(DropType::ANTITANK_GRENADE) && kind <= static_cast<int>(DropType::FIRECRACKERS)) {
        ++propIds[FightingDataManager::DropTypeToItemID(type)];
        return 1;
    }
    // The empty kind, both bags and the end marker come this far and raise an exception, so a
    // caller has to handle those kinds itself.
    const EnumInfo* names = Types::EnumOf<DropType>();
    const std::string* name = names ? names->NameOf(kind) : nullptr;
    throw std::invalid_argument(fmt::format("InValid DropItem {}", name ? *name : std::to_string(kind)));
}

void Player::PlayInGame(const Asset<AudioClip>& clip) {
    if (!clip) return;
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySoundInGame(clip, false, false);
}

// ---- Climbing and rolling ----

void Player::DoClimb() {
    for (PlayerState* refused : {&RELOAD_STATE(), &CHANGEGUN_STATE(), &PATHMOVE_STATE(), &CLIMB_STATE(), &HURT_STATE(),
                                 &ROLL_STATE(), &SKILL_STATE(), &DEAD_STATE()}) {
        if (state_ == refused) return;
    }
    if (!climbObject) return;
    // The probe stops looking for climbs while one is under way; entering a climb trigger switches
    // it on again.
    if (PlayerRayCaster* probe = raycaster.TryGet()) probe->SetCanCheckClimbAble(false);
    SetState(CLIMB_STATE());
}

void Player::PreprocessClimbData() {
    if (PlayerClimb* climb = climbObject.TryGet()) {
        startPoint = climb->startPoint;
        stepPoints = climb->stepPoints;
        endPoints = climb->endPoints;
        downPoints = climb->downPoints;
        slideEnd = climb->slideEnd;
        downEnd = climb->downEnd;
        climbRotationEuler = climb->Owner().EulerAngles();
        // A climb up ends at the last end point and a climb down at downEnd. ExitClimb puts the
        // body there when no navigation link does it.
        SceneObject* target = isClimbUp ? (endPoints.empty() ? nullptr : endPoints.back().TryGet()) : downEnd.TryGet();
        climbTarget_ = target;
        if (NavAgent* agent = nav.TryGet(); agent && target) agent->SetDestination(target->Position());
    }
    stepIndex = 0;
    curClimbStep = ClimbStep::ClimbOn;
    canClimb = false;
    if (ActionController* driver = actionController.TryGet()) driver->SetBool(PlayerAnimatorKey::ClimbUp, isClimbUp);
    SetWeaponVisible(0);
    StartRoutine(SetCanClimbAtEnd());
}

Routine Player::SetCanClimbAtEnd() {
    // Until the frame ends CaculateClimb does nothing, which gives the animator time to take up
    // the climb settings made in this frame.
    co_await EndOfFrame();
    canClimb = true;
}

// Fits the climb to the scenery: the hips are matched to the point that belongs to the current
// step, and ChangeStep chooses the next step when a clip ends. Nothing is matched during a
// transition, when the clip to be matched is not yet settled.
void Player::CaculateClimb(float dt) {
    Animator* body = animator.TryGet();
    if (!canClimb || !body || body->IsInTransition(ActionController::BASE_LAYER)) return;
    auto at = [](const std::vector<Ref<SceneObject>>& points, int i) -> SceneObject* {
        return i >= 0 && i < static_cast<int>(points.size()) ? points[i].TryGet() : nullptr;
    };
    SceneObject* target = nullptr;
    if (isClimbUp) {
        switch (curClimbStep) {
            case ClimbStep::ClimbOn: target = startPoint.TryGet(); break;
            case ClimbStep::Climbing: target = at(stepPoints, stepIndex); break;
            case ClimbStep::ClimbOver:
                // ChangeStep goes on counting in this step, so the index is held at the last end
                // point. With no end points it becomes -1, for which `at` answers null.
                stepIndex = std::min(stepIndex, static_cast<int>(endPoints.size()) - 1);
                target = at(endPoints, stepIndex);
                break;
        }
    } else if (curClimbStep == ClimbStep::ClimbOn) {
        target = at(downPoints, stepIndex);
    } else if (curClimbStep == ClimbStep::ClimbOver) {
        target = downEnd.TryGet();
    } else {
        // Sliding down along the body's own up until the slide's end height.
        Owner().SetPosition(Owner().Position() - Owner().Up() * downSpeed * dt);
        SceneObject* end = slideEnd.TryGet();
        if (end && Owner().Position().y < end->Position().y) {
            // Placing the body on the end point undoes whatever a long frame slid too far. The
            // trigger then takes the animation out of the slide.
            Owner().SetPosition(end->Position());
            if (ActionController* driver = actionController.TryGet()) driver->SetTrigger(PlayerAnimatorKey::OnBreak);
            curClimbStep = ClimbStep::ClimbOver;
        }
        return;
    }
    // A match that is already running is left to finish instead of being restarted each frame.
    if (target && !body->IsMatchingTarget())
        body->MatchTarget(target->Position(), body->GetRig().HumanBoneIndex(HumanBone::Hips), kMatchStart, kMatchEnd);
}

void Player::ChangeStep() {
    const int steps = static_cast<int>(stepPoints.size());
    if (isClimbUp) {
        switch (curClimbStep) {
            case ClimbStep::ClimbOn:
                curClimbStep = ClimbStep::Climbing;
                stepIndex = 0;
                break;
            case ClimbStep::Climbing:
                ++stepIndex;
                // With four step points the index goes 1, 2, 3. At 3, the last point, OnBreak
                // tells the animator to leave the climbing loop, and the next clip end makes it 4
                // and switches to ClimbOver.
                if (stepIndex == steps - 1 && actionController)
                    actionController->SetTrigger(PlayerAnimatorKey::OnBreak);
                if (stepIndex >= steps) {
                    curClimbStep = ClimbStep::ClimbOver;
                    stepIndex = 0;
                }
                break;
            case ClimbStep::ClimbOver: ++stepIndex; break;
        }
    } else if (curClimbStep == ClimbStep::ClimbOn) {
        // Going down, the points are used up one clip at a time before the slide begins. The end
        // of the slide is found by height in CaculateClimb, not here.
        ++stepIndex;
        if (stepIndex >= static_cast<int>(downPoints.size())) {
            curClimbStep = ClimbStep::Climbing;
            stepIndex = 0;
        }
    }
}

void Player::ExitClimb() {
    // The clip lifts the body in its pose only; the climb ends with the body on the far side.
    if (NavAgent* agent = nav.TryGet(); agent && agent->OnLink()) {
        agent->CompleteLink();
    } else if (SceneObject* target = climbTarget_.TryGet()) {
        NavAgent* walker = nav.TryGet();
        if (!walker || !walker->Enabled() || !walker->Warp(target->Position())) Owner().SetPosition(target->Position());
    }
    climbTarget_.Reset();
    SetWeaponVisible(1);
}

void Player::OnTriggerEnter(Collider& other) {
    // The body may touch the triggers at either end while climbing; ignoring them keeps
    // climbObject and the direction from changing halfway.
    if (state_ == &CLIMB_STATE()) return;
    const std::string& tag = other.Owner().Tag();
    if (tag != kClimbUpTag && tag != kClimbDownTag) return;
    SceneObject* holder = other.Owner().Parent();
    PlayerClimb* climb = holder ? holder->GetComponent<PlayerClimb>() : nullptr;
    if (!climb) return;
    if (PlayerRayCaster* probe = raycaster.TryGet()) probe->SetCanCheckClimbAble(true);
    isClimbUp = tag == kClimbUpTag;
    climbObject = climb;
}

void Player::OnTriggerExit(Collider& other) {
    const std::string& tag = other.Owner().Tag();
    if (tag != kClimbUpTag && tag != kClimbDownTag) return;
    if (PlayerRayCaster* probe = raycaster.TryGet()) probe->SetCanCheckClimbAble(false);
}

void Player::DoRoll() {
    if (state_ == &CLIMB_STATE() || state_ == &DEAD_STATE() || PathHoldsControl()) return;
    if (curEndurance < costRoll) return;
    // Rolling out of a reload finishes it first, so the rounds are credited instead of lost, and
    // the player has left the reload state before the roll begins.
    if (state_ == &RELOAD_STATE()) OnActionEnd(StateKey::RELOAD);
    curEndurance -= costRoll;
    SetState(ROLL_STATE());
    RefreshEnduranceUI();
}

// ---- The end of an action's animation ----

void Player::OnActionEnd(StateKey key) {
    // The state hears of the end first, so it can update itself before one of the changes below
    // asks whether it may be broken.
    if (state_) state_->OnActionEnd();
    // A path move goes on through its own stages, so the end of some clip must not pull the player
    // out of it.
    if (state_ == &PATHMOVE_STATE()) return;
    const bool dead = state_ == &DEAD_STATE();
    auto aimOrIdle = [this]() -> PlayerState& { return IsAiming() ? AIM_STATE() : IDLE_STATE(); };
    switch (key) {
        case StateKey::CLIMB: ChangeStep(); break;
        case StateKey::HURT:
        case StateKey::CHANGEGUN:
            if (!dead) SetState(aimOrIdle());
            break;
        case StateKey::SPECIAL:
            if (!dead) SetState(IDLE_STATE());
            break;
        case StateKey::RELOAD: EndReload(); break;
        case StateKey::REBIRTH:
            // This is the way out of the dead state, so it has no test for a dead player. The
            // gun's rounds are reset as part of the revive.
            if (WeaponBase* gun = curWeapon.TryGet()) gun->ResetAllBullet();
            SetState(IDLE_STATE());
            break;
        case StateKey::SKILL: {
            if (dead) break;
            const WeaponBase* gun = curWeapon.TryGet();
            // A skill that ends with an empty clip goes straight into a reload if the reserve has
            // rounds.
            if (gun && gun->curCapacity == 0 && gun->magazine > 0) {
                DoReload();
            } else {
                SetState(aimOrIdle());
            }
            break;
        }
        // The three rows below leave a dead player dead, so a death mid-action still ends in the revive.
        case StateKey::PICKUP:
            if (pickupCallback) {
                // Moved out and cleared before it runs, so a callback that starts another pick-up
                // does not have its new callback wiped.
                std::function<void()> run = std::move(pickupCallback);
                pickupCallback = nullptr;
                run();
            }
            if (!dead) SetState(IDLE_STATE());
            break;
        case StateKey::ROLL:
            if (dead) break;
            // Set before the change, so the idle state can already see it on entry.
            formRoll = true;
            SetState(IDLE_STATE());
            break;
        case StateKey::Prop:
            if (WeaponBase* gun = curWeapon.TryGet()) gun->SetVisible(true);
            if (!dead) SetState(IDLE_STATE());
            break;
        default: break;
    }
}

void Player::EndReload() {
    // A player who died during the reload gets no rounds and stays in the dead state.
    if (state_ == &DEAD_STATE()) return;
    if (WeaponBase* gun = curWeapon.TryGet()) gun->ReloadBullet();
    // The first match decides where to go: sniping in sniper mode, idle for a runner, then
    // shooting, then aiming, then idle. A runner goes to idle even if the driver still reports
    // aiming or shooting.
    if (InSnipeMode()) {
        if (SniperModeControl* scope = SniperControl()) scope->ReloadOpenMirror();
        SetState(SNIPE_STATE());
    } else if (state_ == &SNIPE_STATE()) {
        return;
    } else if (downState_ == &DOWN_RUN()) {
        SetState(IDLE_STATE());
    } else if (IsShooting()) {
        SetState(SHOOT_STATE());
    } else if (IsAiming()) {
        SetState(AIM_STATE());
    } else {
        SetState(IDLE_STATE());
    }
    canReload = true;
    Send(GameMessageType::EndReload);
}

// ---- Damage, death and revive ----

SceneObject* Player::GetTransform() {
    if (PlayerContainer* riding = playerContainer.TryGet()) {
        // While riding, enemies are sent to the container's anchor; without an anchor they go for
        // the player itself.
        if (SceneObject* anchor = riding->enemyAttackAnchor.TryGet()) return anchor;
    }
    return &Owner();
}

SceneObject* Player::GetAimPoint() {
    return aimPoint ? aimPoint.TryGet() : &Owner();
}

bool Player::IsDead() const {
    return state_ == &DEAD_STATE();
}

void Player::OnHit(float damage, PlayerHurtType hurtType, const Vec3& origion, HurtEffect hurtEffect) {
    GameScene* scene = GameScene::Self();
    if (!scene || scene->GameState() != GamePlayingState::Playing) return;
    if (scene->GetGameMode() == GameMode::Animation || scene->GetGameMode() == GameMode::CG || hp == 0) return;
    // A blow dropped by one of these tests leaves no mark at all: no damage, no sound, no warning
    // on the page and no new immunity.
    if (state_ == &DEAD_STATE() || state_ == &SKILL_STATE() || state_ == &CLIMB_STATE() || invincibleTime > 0) return;
    // The clamp makes health exactly 0 after a fatal blow, which the comparisons with 0 in this
    // method rely on.
    hp = std::clamp(hp - playerDefence.GetFinalDmg(damage), 0.0f, maxHP);
    if (FightingPage* page = uiInGame.TryGet()) {
        // A hit from nowhere (a burning tick) stays at (0, 0, 0): the page then points no warning anywhere.
        page->ShowHurtEnemy(origion == Vec3(0) ? Vec3(0) : Owner().InverseTransformPoint(origion));
        if (hurtEffect == HurtEffect::RADIATE)
            page->ElementalHurtEffectShow(ElementalHurtEffectType::RadiationHurt, true);
        if (hurtEffect == HurtEffect::MUCUS) page->ElementalHurtEffectShow(ElementalHurtEffectType::MucusHurt, true);
    }
    if (!hurtAudio.empty()) PlayInGame(hurtAudio.at(Random::Shared().Range(0, static_cast<int>(hurtAudio.size()))));
    if (hp == 0) {
        if (visible_) {
            DoDead();
        } else {
            Send(GameMessageType::PlayerDie);  // working the cannon: the stage fails all the same
        }
    } else if (hurtType != PlayerHurtType::Normal && state_ != &HURT_STATE() && !PathHoldsControl()) {
        // The driver learns the kind of blow before the hurt state is entered. Normal blows do not
        // stagger the player, and a stagger in progress is not restarted.
        if (ActionController* driver = actionController.TryGet()) driver->SetHurtType(hurtType);
        DoHurt();
    }
    // Any hit that gets this far starts the immunity, burning ticks included, so blows that land
    // together count once.
    invincibleTime = kHitInvincibleSeconds;
}

void Player::DoHurt() {
    if (state_ != &CLIMB_STATE()) SetState(HURT_STATE());
}

void Player::DoDead() {
    // The last input is wiped so that neither the body nor the camera goes on moving with it after
    // the death.
    inputInfo.moveDirection = Vec3(0);
    if (InputController* input = inputController.TryGet()) input->SetCameraRotation(Vec2(0));
    PlayInGame(deadAudio);
    if (ActionController* driver = actionController.TryGet()) driver->OnDead();
    SetState(DEAD_STATE());
    Send(GameMessageType::PlayerDie);
    // Each effect is switched off, so a player who died slowed is not still slowed after the revive.
    const std::vector<std::shared_ptr<PlayerDot>> ending = std::move(dotList);
    dotList.clear();
    // The list is already empty by now, so AdvanceDots, whose burning tick may have caused this
    // death, does not tick the remaining effects.
    for (const std::shared_ptr<PlayerDot>& dot : ending) EnableDotEffect(*dot, false);
    if (FightingPage* page = uiInGame.TryGet()) page->FireHurtEffectShow(false);
}

void Player::DoRebirth() {
    invincibleTime = kRebirthInvincibleSeconds;
    hp = maxHP;
    // Health returns at once, but a dead player leaves the dead state only when the revive
    // animation reports its end. One who died hidden is not in that state and is only healed and
    // protected.
    if (state_ == &DEAD_STATE()) {
        if (ActionController* driver = actionController.TryGet()) driver->OnRebirth();
    }
}

void Player::AddGameDropHp(float value) {
    hp = std::clamp(hp + value, 0.0f, maxHP);
    // A gain in health is announced with the same message as a loss.
    Send(GameMessageType::Player_Hurt);
}

void Player::ReduceHP(int num) {
    // Takes the plain amount, past the defence, the immunity and the hurt reaction.
    hp = std::clamp(hp - static_cast<float>(num), 0.0f, maxHP);
    Send(GameMessageType::Player_Hurt);
}

void Player::OnGetDot(std::shared_ptr<PlayerDot> dot) {
    if (!dot) return;
    // While a medicine makes the player immune, new effects do not take hold at all.
    if (!isCanDebuff) return;
    for (const std::shared_ptr<PlayerDot>& held : dotList) {
        // At most one effect of each kind is held. A second one only renews the time; its own
        // damage or slowing factor is not taken over.
        if (held->dotType == dot->dotType) {
            held->RefreshDot(dot->duration);
            return;
        }
    }
    // The record reports each interval to OnDotInterval and its end to OnDotDuration, both on this
    // player.
    dot->BindDotAction({this, &Player::OnDotInterval}, {this, &Player::OnDotDuration});
    dotList.push_back(dot);
    EnableDotEffect(*dot, true);
}

void Player::SetCanDebuff(bool can) {
    if (isCanDebuff == can) return;
    isCanDebuff = can;
    // Held effects neither slow nor show while the player is immune, and take hold again after.
    for (const std::shared_ptr<PlayerDot>& dot : dotList) EnableDotEffect(*dot, can);
}

void Player::OnGetDotArea(bool enable) {
    if (FightingPage* page = uiInGame.TryGet())
        page->ElementalHurtEffectShow(ElementalHurtEffectType::RadiationAOE, enable);
}

void Player::OnDotInterval(PlayerDot& dot) {
    // Only burning costs health. The tick goes through OnHit, so defence reduces it and a running
    // immunity swallows it.
    if (dot.dotType == DotType::BURNING && isCanDebuff)
        OnHit(dot.dmg, PlayerHurtType::Normal, Vec3(0), HurtEffect::NONE);
}

void Player::OnDotDuration(PlayerDot& dot) {
    // The record stays alive while its own end runs: the list's copy goes first.
    std::shared_ptr<PlayerDot> keep;
    for (auto it = dotList.begin(); it != dotList.end(); ++it) {
        if (it->get() == &dot) {
            keep = *it;
            dotList.erase(it);
            break;
        }
    }
    // If the record has already left the list, as after a death, its effect was switched off then
    // and nothing is left to do.
    if (keep) EnableDotEffect(*keep, false);
}

void Player::EnableDotEffect(const PlayerDot& dot, bool on) {
    FightingPage* page = uiInGame.TryGet();
    switch (dot.dotType) {
        case DotType::SLOW:
            // For a slowing effect `interval` is the speed factor, not a time: 0.6 leaves 60 % of
            // the speed. Switching it off restores 1.
            speedRatio = on ? dot.interval : 1;
            if (page) page->ElementalHurtEffectShow(ElementalHurtEffectType::MucusReduceSpeed, on);
            break;
        case DotType::BURNING:
            if (page) page->ElementalHurtEffectShow(ElementalHurtEffectType::FireHurt, on);
            break;
        default: break;
    }
}

void Player::RefreshEnduranceUI() {
    if (FightingPage* page = uiInGame.TryGet()) page->RefreshEndurance();
}

SniperModeControl* Player::SniperControl() const {
    FightingPage* page = uiInGame.TryGet();
    return page ? page->sniperControl.TryGet() : nullptr;
}

void Player::OnDestroy() {
    // Callbacks still waiting are dropped without being run, so none is answered for a player that
    // is going away.
    pathQueries_.clear();
}

}  // namespace mortwake
