/*
 * Runs an enemy through its lives. BeginLife cleans a possibly reused body and reads its numbers,
 * EnterLife picks a target and enters the first state, and DoLogic then drives that state. The
 * state objects are shared by all enemies, so what belongs to one enemy lives in its own fields.
 * Chasing steps along path corners and hands over to climbing or jumping on a link. Direct hits
 * and burning ticks meet in OnHit, which ends in a hurt reaction or in OnDead. OnDead and
 * DoRecycle both finish in ReportDeath, which tells the listener once a life.
 */
#include "enemies/base_enemy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "battle/action_listener.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/head_shot_effect.h"
#include "data/data_manager.h"
#include "data/stages/enemy_data_system.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_mesh_combine.h"
#include "enemies/enemy_ragdoll.h"
#include "enemies/enemy_state.h"
#include "enemies/enemy_visible_listener.h"
#include "enemies/enemy_weapon.h"
#include "enemies/spawn/enemy_patrol_info.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/fighting_data_manager.h"
#include "stage/process.h"
#include "stage/prop_manager.h"

namespace mortwake {

DESCRIBE(BaseEnemy, Component,
         FIELDS(animator, bodyColliders, attackTriggers, spine, headTrans, findPathInterval, guardRadius, attackRadius,
                attackActionNum, moveActionNum, runActionNum, walkSpeed, runSpeed, aimBone, appearAudio, attackAudio,
                deadAudio, hpSlider, nav, meshCombiner, audioSource, bindAudioClips, weaponPoint, hitBackSpeed,
                enableAttackRotation, TestIdle),
         METHODS(EnableAttackBox, DisableAttackBox, CanDoJumpOffset, PlayKeyFrameAudio));

namespace {

constexpr int kWalkableMask = 1;
constexpr int kEnemyJumpArea = 7;
constexpr float kLinkEndSearch = 1;  ///< Metres around a link's end searched for the surface.
constexpr float kWakeTurnRate = 4;
constexpr float kWaitBeforeWaking = 0.1f;  ///< Seconds a waiting enemy lies still before it may wake.
constexpr float kAcceleration = 5;         ///< Share of the gap to the gait's speed closed per second.
constexpr float kJumpMatchStart = 0.47619f;
constexpr float kJumpMatchEnd = 0.95238f;
constexpr float kDotHeight = 3;  ///< Metres above the feet a tick lands without an aim bone.
constexpr float kShownDamageMax = 99999;

// Rows are the body groups GetActionIdByHurtBone chooses from, entries are hurt animation ids, and
// -1 fills up a short row. The ids 0 to 11 appear once each and also index the `hurtID` weights,
// so a new id needs a weight too.
const int kHurtGroups[6][3] = {{0, 9, -1}, {1, 2, 10}, {6, 7, 8}, {5, 11, -1}, {3, -1, -1}, {4, -1, -1}};

// One object per state serves every enemy. States are told apart by address, so the hurt and
// got-hit states are distinct although they share a class, and nothing about a single enemy may be
// stored in them.
EnemyIdle idleState;
EnemyHurt hurtState;
EnemyMove moveState;
EnemyRun runState;
EnemyHurt gotHitState;
EnemyDie deadState;
EnemyAppear appearState;
EnemyAttack attackState;
EnemyClimb climbState;
EnemyPatrol patrolState;
EnemyWait waitState;
EnemyWakeUp wakeUpState;
EnemyEscape escapeState;
EnemySkill skillState;
EnemyShowState showState;
EnemyJump jumpState;
EnemyPause pauseState;
EnemySprint sprintState;
EnemyStun stunState;

// Squared metres, so callers compare with a squared radius and no root is taken: points 3 metres
// apart give 9.
float SquaredDistance(const Vec3& a, const Vec3& b) {
    const Vec3 gap = a - b;
    return glm::dot(gap, gap);
}

float Now() {
    return static_cast<float>(Time::Now());
}

int RandomOf(const std::vector<int>& list, int fallback) {
    if (list.empty()) return fallback;
    // The upper end of the range is exclusive, so a list of three draws 0, 1 or 2.
    return list.at(Random::Shared().Range(0, static_cast<int>(list.size())));
}

std::string HurtName(int index) {
    return "HurtID" + std::to_string(index);
}

/// The stage's enemy level, for spawn entries that leave it at -1.
int StageEnemyLevel() {
    FightingDataManager* battle = FightingDataManager::Instance();
    return battle ? battle->GetCurStageEnemyLevel() : 0;
}

}  // namespace

EnemyState* const BaseEnemy::IDLE_STATE = &idleState;
EnemyState* const BaseEnemy::HURT_STATE = &hurtState;
EnemyState* const BaseEnemy::MOVE_STATE = &moveState;
EnemyState* const BaseEnemy::RUN_STATE = &runState;
EnemyState* const BaseEnemy::GOTHIT_STATE = &gotHitState;
EnemyState* const BaseEnemy::DEAD_STATE = &deadState;
EnemyState* const BaseEnemy::APPEAR_STATE = &appearState;
EnemyState* const BaseEnemy::ATTACK_STATE = &attackState;
EnemyState* const BaseEnemy::CLIMB_STATE = &climbState;
EnemyState* const BaseEnemy::PATROL_STATE = &patrolState;
EnemyState* const BaseEnemy::WAIT_STATE = &waitState;
EnemyState* const BaseEnemy::WAKEUP_STATE = &wakeUpState;
EnemyState* const BaseEnemy::EXCAPE_STATE = &escapeState;
EnemyState* const BaseEnemy::SKILL_STATE = &skillState;
EnemyState* const BaseEnemy::SHOW_STATE = &showState;
EnemyState* const BaseEnemy::JUMP_STATE = &jumpState;
EnemyState* const BaseEnemy::PAUSE_STATE = &pauseState;
EnemyState* const BaseEnemy::SPRINT_STATE = &sprintState;
EnemyState* const BaseEnemy::STUN_STATE = &stunState;

// Kinds and categories ---------------------------------------------------------------------------------------------

EnemyCategory BaseEnemy::GetEnemyCategory(EnemyType type) {
    switch (type) {
        case EnemyType::E_SWAT:
        case EnemyType::E_FIREMAN: return EnemyCategory::ELITE;
        case EnemyType::E_TWINS:
        case EnemyType::E_SAW:
        case EnemyType::E_HUGE: return EnemyCategory::BOSS;
        default: return EnemyCategory::NORMAL;
    }
}

StagePropTargetType BaseEnemy::GetStagePropTargetType(EnemyCategory category) {
    switch (category) {
        case EnemyCategory::ELITE: return StagePropTargetType::Elite;
        case EnemyCategory::BOSS: return StagePropTargetType::Boss;
        default: return StagePropTargetType::Normal;
    }
}

// Set-up -----------------------------------------------------------------------------------------------------------

void BaseEnemy::OnWake() {
    if (SceneObject* bar = hpSlider.TryGet()) {
        if (auto* quad = bar->GetComponent<MeshRenderer>(); quad && !quad->mesh) quad->mesh = Mesh::Quad();
        // A plain pointer to the material the bar's renderer hands out. SetHp and ResetHp write
        // the fill through it, and both skip it when there is no bar.
        if (auto* quad = bar->GetComponent<Renderer>()) hpMat_ = &quad->GetMaterial();
    }
    if (GameScene* scene = GameScene::Self()) {
        if (BaseCameraScript* rig = scene->mainCamera.TryGet()) mainCamera = rig->MainCamera();
    }
    // References set in the template win; the body's own components are looked up only for those
    // left empty.
    if (!animator) animator = GetComponent<Animator>();
    if (!nav) nav = GetComponent<NavAgent>();
    if (!meshCombiner) meshCombiner = GetComponent<EnemyMeshCombine>();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    ragdoll = GetComponent<EnemyRagdoll>();
    if (EnemyRagdoll* body = ragdoll.TryGet()) body->SetEnemy(this);
    BindParts();
    if (EnemyMeshCombine* combiner = meshCombiner.TryGet()) {
        // The listener goes on the combined renderer, since that is what is drawn. IsVisible and
        // the recycling rules depend on it, so whoever swaps the renderer must move the listener
        // as well, as CreateLimbs and ReSume do.
        if (SkinnedMeshRenderer* body = combiner->CombineMesh()) {
            combinedRenderer = body;
            auto& listener = body->Owner().AddComponent<EnemyVisibleListener>();
            listener.Watch(*body);
            visibleListener = &listener;
        }
    }
    VarySpeeds();
}

void BaseEnemy::BindParts() {
    // Kept because a carried weapon overwrites `attackRadius`; BeginLife and DropWeaponAndForget
    // put this value back.
    templateAttackRadius_ = attackRadius;
    for (const Ref<EnemyAttackTrigger>& trigger : attackTriggers) {
        if (trigger) trigger->Init(*this);
    }
    for (const Ref<EnemyCollider>& part : bodyColliders) {
        if (part) part->Init(*this);
    }
}

// Gives each body its own pace, so that a group does not walk in step. It multiplies in place and
// therefore belongs in the set-up, not in each life: two draws of 1.1 would already make 1.21.
void BaseEnemy::VarySpeeds() {
    walkSpeed *= Random::Shared().Range(0.9f, 1.1f);
    runSpeed *= Random::Shared().Range(0.9f, 1.1f);
}

// The order matters. BeginLife drops any old weapon and sets the plain damage, the new weapon then
// multiplies that damage and may change the gait, and only then does the first state start.
void BaseEnemy::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BeginLife(type, actionID, info);
    if (info.hasWeapon) EquipRandomWeapon();
    EnterLife(first, true);
}

void BaseEnemy::BeginLife(EnemyType type, int actionID, const EnemySpawnInfo& info) {
    GameScene* scene = GameScene::Self();
    player = scene ? scene->player.TryGet() : nullptr;
    eType = type;
    BeginReportedLife();
    if (Animator* body = animator.TryGet()) {
        // Points the animator's listeners at this enemy, so that the ends of its clips are
        // reported to it.
        for (const auto& behaviour : body->Behaviours()) {
            if (auto* listener = dynamic_cast<ActionListener*>(behaviour.get())) listener->SetListener(this);
        }
        // Death and recycling switch the animator off, and the navigation agent below too, so a
        // reused body must have both switched on again.
        body->SetEnabled(true);
        body->SetSpeed(1);
    }
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(true);
    isPaused = false;
    if (EnemyRagdoll* body = ragdoll.TryGet()) {
        body->ChangeShader(false);
        body->SetRagdollState(RagdollState::Animated);
    }
    // A pooled body starts each life clean: no burning or stun from the last one, no weapon in the hand.
    dotList.clear();
    ReleaseStunEffect();
    DropWeaponAndForget();
    attackRadius = templateAttackRadius_;
    isAttacking = false;
    attackDuration = 0;
    hasLastDamage = false;
    lastDamage = DamageInfo();
    // With the next point at its own feet and no time left on the timer, the first chase step asks
    // for a path at once instead of heading for a corner of the last life.
    nextPathPoint = Owner().Position();
    findPathTime = 0;

    isFast = info.isFast;
    runToEscape = info.runToEscape;
    // At least 1 as the upper end keeps the range from being empty: a kind with no such actions
    // draws from 0 to 1, exclusive, and gets 0.
    moveActionID = Random::Shared().Range(0, std::max(1, isFast ? runActionNum : moveActionNum));
    escapeActionID = Random::Shared().Range(0, std::max(1, runToEscape ? runActionNum : moveActionNum));
    waitAndAppearActionID = actionID;
    SetTimeScaleRatio(1);
    // Only -1 asks for the stage's level; 0 is taken as a level of its own.
    enemyLevel = info.level == -1 ? StageEnemyLevel() : info.level;
    InitData(ReadData(eType, enemyLevel));
    // Every kind's life starts able to move, whatever stunned the last one.
    canMove = true;
    ResetLife();
}

void BaseEnemy::EquipRandomWeapon() {
    const std::string path =
        "Prefabs/EnemyWeapon/EnemyWeapon_" + std::to_string(Random::Shared().Range(0, kWeaponKinds));
    // A template that cannot be made leaves the enemy bare-handed, with the attack radius and
    // damage it already had.
    if (SceneObject* made = Instantiate(path)) DoEquipWeapon(made->GetComponent<EnemyWeapon>());
}

// The target is chosen before the first state is entered, so that state can already use it. A null
// `first` means the enemy starts by moving.
void BaseEnemy::EnterLife(EnemyState* first, bool appearVoice) {
    ResetHp();
    CheckTarget();
    SetShadowVisible(true);
    InitState(first ? first : MOVE_STATE);
    if (appearVoice) PlayAudio(StateKey::APPEAR);
}

void BaseEnemy::InitData(const EnemySingleData& data) {
    // `preHp` starts equal to `hp`, so IsHPCross reports nothing before the first hit.
    maxHp = hp = preHp = data.hp;
    damage = data.damage;
    spDamage = data.spDamage;
    boomDamage = data.boomDamage;
    attackInterval = data.enemyAttackSpeed;
    // Starts from a blank defence, so that nothing else set on it in an earlier life carries over.
    enemyDefence = Defence();
    enemyDefence.defendValue = data.defenseValue;
    enemyDefence.defendPercent = data.defensePrecent;
}

// Takes the weapon's gait, damage factor, reach and hit box. A null weapon only clears the
// reference. Use it once a life and after InitData, because the factor lands on the damage already
// set: 20 with a factor of 1.5 becomes 30, and a second call would make it 45.
void BaseEnemy::DoEquipWeapon(EnemyWeapon* carried) {
    weapon = carried;
    if (!carried) return;
    // A weapon that lists no gaits leaves the one drawn in BeginLife.
    moveActionID = RandomOf(carried->moveActionID, moveActionID);
    carried->Hold();
    damage *= carried->damage;
    attackRadius = carried->attackRadius;
    if (EnemyAttackTrigger* trigger = carried->attackTrigger.TryGet()) trigger->Init(*this);
    carried->Owner().SetParent(weaponPoint ? weaponPoint.TryGet() : &Owner(), false);
    // Sets the weapon exactly on the hand, whatever pose it had before.
    carried->Owner().SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
}

// Recycles the weapon but keeps the reference and the weapon's reach; DropWeaponAndForget clears
// those as well.
void BaseEnemy::UnloadWeapon() {
    if (EnemyWeapon* carried = weapon.TryGet()) carried->Recycle();
}

void BaseEnemy::DropWeaponAndForget() {
    UnloadWeapon();
    weapon = nullptr;
    attackRadius = templateAttackRadius_;
}

void BaseEnemy::SetPatrolInfo(std::shared_ptr<EnemyPatrolInfo> info) {
    patrolInfo = std::move(info);
}

// Only stores the target, which counts from the next CheckTarget on; SetForceFocusTarget makes it
// count at once.
void BaseEnemy::SetInvadeTarget(IEnemyHitAble* invade) {
    invadeTarget = invade;
}

void BaseEnemy::SetRecycleParam(EnemyRecycleMode mode, float param) {
    recycleMode = mode;
    recycleParam = param;
}

const std::string& BaseEnemy::Name() const {
    return Owner().Name();
}

void BaseEnemy::SetName(const std::string& name) {
    Owner().SetName(name);
}

void BaseEnemy::SetForceFocusTarget(IEnemyHitAble* focus) {
    invadeTarget = focus;
    CheckTarget();
}

// The flag makes CheckTarget keep the target empty, so the enemy does not find a new one on its
// next search.
void BaseEnemy::Test() {
    TestIdle = true;
    target = nullptr;
}

// The frame -------------------------------------------------------------------------------------------------------

void BaseEnemy::OnFrame() {
    // Damage over time runs here and not in DoLogic, so a burning enemy goes on burning while
    // DoFreeze holds its logic.
    CaculateDot(Time::Delta());
}

void BaseEnemy::DoLogic(float dt) {
    // Comes before the pause check, so a frozen enemy's bar still faces the camera and still
    // disappears in time.
    RotateHpSlider();
    if (isPaused) return;
    if (state != DEAD_STATE) {
        if (IEnemyHitAble* aim = Target()) {
            if (SceneObject* at = aim->GetTransform()) {
                // Measured once per step and shared by CanAttack, CanWakeUp and the recycling
                // rule. Despite its name the value is a square, so compare it with squared radii.
                sqrtDistancesToTarget = SquaredDistance(Owner().Position(), at->Position());
            }
        }
        ApplyRecycleRule();
        // The rule above may just have recycled the enemy, and the rest of the step must not run
        // on a body already given up.
        if (state == DEAD_STATE) return;
    }
    if (state) state->NextState(*this, dt);
    WatchActionEnd(dt);
}

void BaseEnemy::WatchActionEnd(float dt) {
    // States that only an animation's end lets go of are let go by this guard should that end never be reported
    // (a graph without the state's listener, an animation cut short), so that no enemy stands frozen.
    constexpr float kLongestAction = 6;  ///< Seconds; every one-shot clip is far shorter.
    // SetState, InitState and OnHurt set this back to zero, so it measures the present action and
    // not the whole life.
    actionElapsed_ += dt;
    if (actionElapsed_ < kLongestAction || !state) return;
    const StateKey key = state->key;
    const bool waitsForClip = state == APPEAR_STATE || state == WAKEUP_STATE || state == CLIMB_STATE ||
                              state == JUMP_STATE || state == HURT_STATE || state == GOTHIT_STATE;
    if (waitsForClip) {
        log::Warning("{}: the animation of state {} never ended", Path(), static_cast<int>(key));
        // The timer is cleared before the end is reported, because the report may leave the state
        // as it is; without this the warning would come again on every step.
        actionElapsed_ = 0;
        OnActionEnd(key);
    } else if (state == ATTACK_STATE && isAttacking && attackDuration < -kLongestAction) {
        isAttacking = false;
    }
}

// An enemy in view is left alone under every mode, and NONE and TRIGGER are not handled here at
// all. The distance parameter is squared to match the stored distance: 20 metres are compared as
// 400.
void BaseEnemy::ApplyRecycleRule() {
    if (recycleMode == EnemyRecycleMode::NONE || recycleMode == EnemyRecycleMode::TRIGGER || IsVisible()) return;
    if (recycleMode == EnemyRecycleMode::TIME) {
        if (InvisibleDuration() >= recycleParam) DoRecycle();
    } else if (recycleMode == EnemyRecycleMode::DISTANCE) {
        if (sqrtDistancesToTarget >= recycleParam * recycleParam) DoRecycle();
    }
}

// Stops the animator and DoLogic but keeps the state, unlike DoPause, which moves the enemy into a
// state of its own.
void BaseEnemy::DoFreeze(bool freeze) {
    if (Animator* body = animator.TryGet()) body->SetSpeed(freeze ? 0 : 1);
    isPaused = freeze;
}

void BaseEnemy::DoPause(bool pause) {
    isGamePaused = pause;
    if (pause) {
        // Only these states are parked at once. A climb, jump or hurt clip runs to its end, where
        // OnActionEnd or CheckActionAfterHurt sees `isGamePaused` and parks the enemy then, so no
        // link is left half crossed.
        if (state == MOVE_STATE || state == ATTACK_STATE || state == PATROL_STATE) {
            pauseRecorderState = state;
            SetState(PAUSE_STATE);
        }
    } else if (state == PAUSE_STATE) {
        EnemyState* back = pauseRecorderState ? pauseRecorderState : MOVE_STATE;
        pauseRecorderState = nullptr;
        SetState(back);
    }
}

void BaseEnemy::OnSceneTargetChanged() {
    // CheckTarget falls back to the target it had when it finds no other, so the old one must be
    // cleared first to be truly given up.
    target = nullptr;
    CheckTarget();
}

void BaseEnemy::SetTimeScaleRatio(float ratio) {
    timeScaleRatio = ratio;
    if (Animator* body = animator.TryGet()) body->SetSpeed(ratio);
}

// States -----------------------------------------------------------------------------------------------------------

void BaseEnemy::SetState(EnemyState* next) {
    // Nothing leaves the dead state through here; only InitState starts a new life. Asking for the
    // present state again is ignored, so its entry steps do not run twice.
    if (state == DEAD_STATE || next == state || !next) return;
    if (state) state->DoExit(*this);
    // The new state is in place before its DoEnter runs, so whatever DoEnter calls sees it as
    // current, and `preState` holds the one before. `stateDuration` is cleared last, whatever
    // DoEnter did to it.
    preState = state;
    state = next;
    actionElapsed_ = 0;
    state->DoEnter(*this);
    stateDuration = 0;
}

// Enters a state without the checks of SetState and without leaving the old one. A reused body is
// still in its dead state, which SetState would refuse to leave.
void BaseEnemy::InitState(EnemyState* first) {
    state = first;
    actionElapsed_ = 0;
    state->DoEnter(*this);
    stateDuration = 0;
}

void BaseEnemy::SetAction(StateKey key, int actionID) {
    // Each new walk builds up speed from a standstill.
    if (key == StateKey::MOVE) curSpeed = 0;
    // -1 lets the state choose for itself; any other value goes to the animator unchanged.
    if (actionID == -1) {
        switch (key) {
            case StateKey::APPEAR:
            case StateKey::PATROL:
            case StateKey::WAIT:
            case StateKey::WAKEUP:
            case StateKey::SHOW: actionID = waitAndAppearActionID; break;
            case StateKey::ATTACK: SetAttackActionID(); break;
            case StateKey::JUMP: break;
            // Link areas 3 to 6 select the climbing actions 0 to 3, so area 5 plays action 2.
            // `linkArea` must therefore be read from the link before this runs; another area gives
            // -1.
            case StateKey::CLIMB: actionID = linkArea >= 3 && linkArea <= 6 ? linkArea - 3 : -1; break;
            default: actionID = 0; break;
        }
    }
    Animator* body = animator.TryGet();
    if (!body) return;
    // Moving gets its action from SetMoveAction, so an id written here would disturb the chosen
    // gait.
    if (key != StateKey::MOVE) body->SetInt("ActionID", actionID);
    body->SetInt("StateID", static_cast<int>(key));
}

void BaseEnemy::SetMoveAction(bool isEscape) {
    Animator* body = animator.TryGet();
    if (!body) return;
    body->SetBool("FastAction", isEscape ? runToEscape : isFast);
    body->SetInt("ActionID", isEscape ? escapeActionID : moveActionID);
}

// Reached when a clip ends, and from WatchActionEnd when that end was never reported. An attack
// only drops its flag and keeps its state, while the other handled clips lead on to another state.
void BaseEnemy::OnActionEnd(StateKey key) {
    switch (key) {
        case StateKey::ATTACK: isAttacking = false; break;
        case StateKey::CLIMB:
        case StateKey::JUMP:
            if (isGamePaused) {
                pauseRecorderState = MOVE_STATE;
                SetState(PAUSE_STATE);
            } else {
                SetState(MOVE_STATE);
            }
            break;
        case StateKey::APPEAR:
        case StateKey::WAKEUP: SetState(MOVE_STATE); break;
        case StateKey::HURT: CheckActionAfterHurt(); break;
        // Counts as recycling, so there are no drops, no kill report and no death voice.
        case StateKey::QTE: OnDead(true); break;
        default: break;
    }
}

void BaseEnemy::CheckActionAfterHurt() {
    CheckTarget();
    if (isGamePaused) {
        // The enemy will move on when the pause ends, so the interrupted hurt clip is not taken up
        // again.
        pauseRecorderState = MOVE_STATE;
        SetState(PAUSE_STATE);
    } else {
        // With nobody to chase, the enemy goes back to what it was doing before the blow.
        SetState(Target() ? MOVE_STATE : preState);
    }
}

// A lying enemy has to get up first and gets the wake-up clip; a standing one sets off directly.
// Any other state is already awake and is left as it is.
void BaseEnemy::DoWakeUp() {
    if (state == WAIT_STATE || state == SHOW_STATE) {
        SetState(WAKEUP_STATE);
    } else if (state == PATROL_STATE || state == IDLE_STATE) {
        SetState(MOVE_STATE);
    }
}

void BaseEnemy::DoIdle(float) {
    if (CheckGuardRadius()) SetState(MOVE_STATE);
}

void BaseEnemy::DoWait(float dt) {
    stateDuration += dt;
    if (stateDuration > kWaitBeforeWaking && CanWakeUp()) DoWakeUp();
}

void BaseEnemy::DoAttack(float dt) {
    attackDuration -= dt;
    // Attackers keep spreading round their target while they strike. A stunned enemy is not pushed
    // along.
    if (canMove) Owner().SetPosition(Owner().Position() + KeepApart(dt));
    if (enableAttackRotation) RotateToTarget(dt);
}

// One swing at a time: the flag holds until the clip's end, ExitAttack or the guard in
// WatchActionEnd clears it. The action id is written before the trigger, so the animator has the
// right swing when the trigger starts it.
void BaseEnemy::OnAttack() {
    if (isAttacking) return;
    isAttacking = true;
    attackDuration = attackInterval;
    SetAttackActionID();
    if (Animator* body = animator.TryGet()) {
        body->SetInt("ActionID", attackActionID);
        body->SetTrigger("OnAttack");
    }
    PlayAttackVoice();
}

void BaseEnemy::PlayAttackVoice() {
    PlayAudio(StateKey::ATTACK);
}

void BaseEnemy::SetAttackActionID() {
    if (EnemyWeapon* carried = weapon.TryGet()) {
        // A weapon without a list of its own falls back to swing 0.
        attackActionID = RandomOf(carried->attackActionID, 0);
    } else {
        attackActionID = Random::Shared().Range(0, std::max(1, attackActionNum));
    }
}

void BaseEnemy::ExitAttack() {
    isAttacking = false;
    // A trigger the animator has not used yet would otherwise start a swing after the enemy has
    // left the attack.
    if (Animator* body = animator.TryGet()) body->ResetTrigger("OnAttack");
    attackDuration = attackInterval;
}

// Turning stops while the box is open, so the blow lands where it was aimed and the target can
// step aside. With a weapon in hand its own box is used and `index` does not matter.
void BaseEnemy::EnableAttackBox(int index) {
    enableAttackRotation = false;
    if (EnemyWeapon* carried = weapon.TryGet()) {
        if (EnemyAttackTrigger* trigger = carried->attackTrigger.TryGet()) trigger->SetOpen(true);
        return;
    }
    if (index >= 0 && index < static_cast<int>(attackTriggers.size())) {
        if (EnemyAttackTrigger* trigger = attackTriggers.at(index).TryGet()) trigger->SetOpen(true);
    }
}

// Lets the enemy turn again and closes the boxes without asking for an index, so a swing that
// opened a different one leaves none of the body's boxes open.
void BaseEnemy::DisableAttackBox() {
    enableAttackRotation = true;
    if (EnemyWeapon* carried = weapon.TryGet()) {
        if (EnemyAttackTrigger* trigger = carried->attackTrigger.TryGet()) trigger->SetOpen(false);
        return;
    }
    for (const Ref<EnemyAttackTrigger>& trigger : attackTriggers) {
        if (trigger) trigger->SetOpen(false);
    }
}

void BaseEnemy::DoEnterShowState() {
    // With its parts switched off the body cannot be struck through them; DoExitShowState switches
    // them on again.
    for (const Ref<EnemyCollider>& part : bodyColliders) {
        if (part) part->Owner().SetActive(false);
    }
    StartRoutine(DisableNavNextFrame());
}

Routine BaseEnemy::DisableNavNextFrame() {
    co_await NextFrame();
    // A frame has passed, and the enemy may have left the show state meanwhile. Its agent is then
    // on again and must stay on, or it could no longer find a path.
    if (state == SHOW_STATE) {
        if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
    }
}

void BaseEnemy::DoExitShowState() {
    for (const Ref<EnemyCollider>& part : bodyColliders) {
        if (part) part->Owner().SetActive(true);
    }
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(true);
}

// Targets ----------------------------------------------------------------------------------------------------------

IEnemyHitAble* BaseEnemy::Target() const {
    return target.TryGet();
}

bool BaseEnemy::TargetIsDead() const {
    const IEnemyHitAble* aim = Target();
    // Having no target counts the same as having a dead one.
    return !aim || aim->IsDead();
}

// Chooses whom to go for: nobody in test mode, else the invade target, else the nearest living
// entry of the scene's list. With candidates at 3 and 5 metres the squares 9 and 25 are compared
// and the first wins.
void BaseEnemy::CheckTarget() {
    if (TestIdle) {
        target = nullptr;
        return;
    }
    Ref<IEnemyHitAble> previous = target;
    target = nullptr;
    if (invadeTarget) {
        // The invade target is taken without asking whether it is alive or how far away it is.
        target = invadeTarget;
        return;
    }
    GameScene* scene = GameScene::Self();
    if (scene) {
        float nearest = std::numeric_limits<float>::infinity();
        const Vec3 here = Owner().Position();
        for (const Ref<IEnemyHitAble>& entry : scene->GetEnemyTargetList()) {
            IEnemyHitAble* candidate = entry.TryGet();
            if (!candidate || candidate->IsDead()) continue;
            SceneObject* at = candidate->GetTransform();
            if (!at) continue;
            const float distance = SquaredDistance(here, at->Position());
            if (distance < nearest) {
                nearest = distance;
                target = entry;
            }
        }
    }
    // When the search finds nobody, the earlier target stays, even a dead one; TargetIsDead tells
    // the difference.
    if (!target) target = previous;
}

float BaseEnemy::SqrtDistancesToTarget() {
    IEnemyHitAble* aim = Target();
    // Infinity makes every range test fail when there is no target.
    if (!aim) return std::numeric_limits<float>::infinity();
    // Zero is read as not measured yet, so a question asked before the first DoLogic step still
    // gets a true distance.
    if (sqrtDistancesToTarget == 0) {
        if (SceneObject* at = aim->GetTransform()) {
            sqrtDistancesToTarget = SquaredDistance(Owner().Position(), at->Position());
        }
    }
    return sqrtDistancesToTarget;
}

bool BaseEnemy::CanWakeUp() {
    IEnemyHitAble* aim = Target();
    // A negative disturb radius marks a target that wakes nobody. Otherwise both radii add up: a
    // guard radius of 5 and a disturb radius of 3 wake the enemy below 8 metres, compared as 64.
    if (!aim || aim->GetDisturbRadius() < 0) return false;
    const float reach = guardRadius + aim->GetDisturbRadius();
    return SqrtDistancesToTarget() < reach * reach;
}

bool BaseEnemy::CheckGuardRadius() {
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at) return false;
    const float reach = guardRadius + aim->GetDisturbRadius();
    // Measures afresh instead of using the distance stored by DoLogic, so it holds at whatever
    // moment it is asked.
    return SquaredDistance(Owner().Position(), at->Position()) < reach * reach;
}

bool BaseEnemy::CanAttack() {
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at || state == STUN_STATE) return false;
    // The distance already includes height, but a long reach could still hit someone on another
    // floor, so the difference in height has its own limit.
    return SqrtDistancesToTarget() < attackRadius * attackRadius &&
           std::abs(Owner().Position().y - at->Position().y) <= kMaxReachHeight;
}

// Movement ---------------------------------------------------------------------------------------------------------

void BaseEnemy::Look(const Vec3& direction, float factor, bool flat) {
    Vec3 along = direction;
    if (flat) along.y = 0;
    // A target straight above or below leaves nothing once the height is removed, and no rotation
    // can be made from a zero direction.
    if (glm::dot(along, along) < math::kEpsilon) return;
    // `factor` is the share of the remaining turn made now and not an angle, so the turn slows as
    // it nears its goal.
    Owner().SetRotation(math::Lerp(Owner().Rotation(), math::LookRotation(math::Normalize(along)), factor));
}

void BaseEnemy::DoMove(float dt, bool isEscape) {
    if (!canMove) return;
    const bool fast = isEscape ? runToEscape : isFast;
    ChaseStep(dt, fast ? runSpeed : walkSpeed);
}

// Off a link the path is renewed when the timer runs out or the corner is reached; on a link only
// reaching the point renews it. After the step an attack goes before the link, so an enemy in
// reach strikes instead of crossing.
void BaseEnemy::ChaseStep(float dt, float gait) {
    findPathTime -= dt;
    const bool onLink = OnNavLink();
    if (!onLink && findPathTime <= 0) {
        DoFindPath();
    } else if (NearNextPathPoint()) {
        DoFindPath();
    }
    StepTowardsNextPoint(dt, gait);
    if (CanAttack()) {
        SetState(ATTACK_STATE);
    } else {
        EnterLinkIfOnOne();
    }
}

bool BaseEnemy::OnNavLink() const {
    const NavAgent* agent = nav.TryGet();
    return agent && agent->IsActiveAndEnabled() && agent->OnLink();
}

bool BaseEnemy::NearNextPathPoint() const {
    // Both sides are squares, so `kCornerReached` is in square metres.
    return SquaredDistance(Owner().Position(), nextPathPoint) < kCornerReached;
}

bool BaseEnemy::EnterLinkIfOnOne() {
    if (!OnNavLink()) return false;
    // OnNavLink has just shown that the agent exists, so it is used without another check.
    SetState(nav.TryGet()->CurrentLink().area == kEnemyJumpArea ? JUMP_STATE : CLIMB_STATE);
    return true;
}

void BaseEnemy::StepTowardsNextPoint(float dt, float gait) {
    // Closes a share of the gap to the gait on each step. At a time scale of 1, a gait of 2 and
    // steps of 0.02 seconds the share is 0.1, so the speed goes from 0 to 0.2 and then to 0.38.
    curSpeed = math::Lerp(curSpeed, gait, kAcceleration * dt) * timeScaleRatio;
    const Vec3 here = Owner().Position();
    const Vec3 dir = nextPathPoint - here;
    if (!TestIdle) Look(dir, kTurnRate * dt, false);
    const float gap = glm::length(dir);
    // Never past the point: an enemy that overshoots its corner turns back and forth on it.
    const Vec3 step = gap > math::kEpsilon ? dir / gap * std::min(curSpeed * dt, gap) : Vec3(0);
    Owner().SetPosition(here + step + KeepApart(dt));
}

Vec3 BaseEnemy::KeepApart(float dt) {
    // A crowd spreads round its target instead of walking into one body: each enemy closer than kPersonalSpace
    // pushes this one away, the nearer the harder.
    constexpr float kPersonalSpace = 0.7f;  ///< Metres between two enemies' centres.
    constexpr float kPushSpeed = 1.2f;      ///< Metres a second at the closest.
    GameScene* scene = GameScene::Self();
    if (!scene) return Vec3(0);
    const Vec3 here = Owner().Position();
    Vec3 push(0);
    std::vector<BaseEnemy*> near;
    scene->SeekEnemiesInRadius(here, kPersonalSpace, near);
    for (BaseEnemy* other : near) {
        if (other == this || other->IsDead()) continue;
        Vec3 away = here - other->Owner().Position();
        // Only the flat distance counts, so neighbours never lift each other off the ground or
        // press each other into it.
        away.y = 0;
        const float gap = glm::length(away);
        // Two on one spot part by their names' order, so that they do not push each other the same way.
        if (gap < math::kEpsilon) away = Vec3(Name() < other->Name() ? 1 : -1, 0, 0);
        // The weight falls evenly with the distance: at 0.35 metres it is 0.5, which makes a push
        // of 0.6 metres a second. Several neighbours add up, and two on opposite sides cancel out.
        push += math::Normalize(away) * (1 - gap / kPersonalSpace);
    }
    return push * kPushSpeed * dt;
}

// Looks for a target again with each new path, so a nearer one is picked up on the way. When no
// path comes back, the old point and the spent timer stay as they are, and the next chase step off
// a link tries again.
void BaseEnemy::DoFindPath() {
    CheckTarget();
    NavAgent* agent = nav.TryGet();
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!agent || !agent->IsActiveAndEnabled() || !at) return;
    agent->SetDestination(at->Position());
    std::span<const Vec3> corners = agent->Corners();
    // The first corner is where the path begins; without a second there is nothing to walk to.
    if (corners.size() < 2) return;
    nextPathPoint = corners[1];
    findPathTime = findPathInterval;
}

void BaseEnemy::RotateToTarget(float dt) {
    IEnemyHitAble* aim = Target();
    if (SceneObject* at = aim ? aim->GetTransform() : nullptr) RotateToTarget(at->Position(), dt);
}

void BaseEnemy::RotateToTarget(const Vec3& position, float dt) {
    Look(position - Owner().Position(), kTurnRate * dt, true);
}

void BaseEnemy::DoWakeUp(float dt) {
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    // Wake-up action 0 plays without turning; the others swing round to the target while getting
    // up.
    if (waitAndAppearActionID != 0 && at) Look(at->Position() - Owner().Position(), kWakeTurnRate * dt, false);
}

// Copies the crossing into the enemy's fields, from which DoClimb works. It must run before
// SetAction picks the climbing action, because that reads `linkArea`.
void BaseEnemy::CaculateLinkData() {
    NavAgent* agent = nav.TryGet();
    if (!agent) return;
    const NavLinkCrossing crossing = agent->CurrentLink();
    linkStart = crossing.start;
    linkEnd = crossing.end;
    linkArea = crossing.area;
    linkLink_ = crossing.link;
    linkDirection = math::Normalize(linkEnd - linkStart);
    // The link stays switched off until CompleteOffmeshLink switches it on, so every crossing has
    // to end there.
    if (NavLink* link = linkLink_.TryGet()) link->activated = false;
    curveValue1 = 0;
    NavHit hit;
    // Without a surface near the link's end, its end itself: never a previous link's or the origin.
    caculatedEndPos = Navigation::FindNearest(linkEnd, kLinkEndSearch, kWalkableMask, hit) ? hit.position : linkEnd;
}

void BaseEnemy::DoClimb(float dt) {
    Look(linkDirection, kTurnRate * dt, false);
    // Keeps the highest value the curve has reached, so the body never slides back down when the
    // curve dips or blends out.
    if (Animator* body = animator.TryGet()) curveValue1 = std::max(curveValue1, body->GetFloat("ActionParam1"));
    // At a curve value of 0.5 this is half way along the link. The body is eased towards it and so
    // follows slightly behind.
    const Vec3 aim = linkStart + (caculatedEndPos - linkStart) * curveValue1;
    Owner().SetPosition(math::Lerp(Owner().Position(), aim, kTurnRate * dt));
}

void BaseEnemy::CompleteOffmeshLink() {
    if (NavAgent* agent = nav.TryGet()) {
        if (agent->IsActiveAndEnabled()) agent->CompleteLink();
    }
    if (NavLink* link = linkLink_.TryGet()) link->activated = true;
    // Forgotten once it is released, so a second call cannot switch on a link that another enemy
    // has taken since.
    linkLink_ = nullptr;
}

void BaseEnemy::PreprocessJumpData() {
    NavAgent* agent = nav.TryGet();
    if (!agent) return;
    const NavLinkCrossing crossing = agent->CurrentLink();
    linkStart = jumpStartPos = crossing.start;
    linkEnd = crossing.end;
    linkArea = crossing.area;
    // A jump lands on the link's end node with that node's rotation, while a climb searches for
    // the surface near the link's end.
    jumpEndPos = crossing.endNodePosition;
    jumpEndRot = crossing.endNodeRotation;
    linkLink_ = crossing.link;
    if (NavLink* link = linkLink_.TryGet()) link->activated = false;
    Animator* body = animator.TryGet();
    SceneObject* hips = body ? body->HumanBoneObject(HumanBone::Hips) : nullptr;
    // Measured while the enemy still stands, because in the air the hips would be at the wrong
    // height for the landing.
    jumpHipsHeight_ = hips ? hips->Position().y - Owner().Position().y : 0;
}

void BaseEnemy::DoJump(float dt) {
    // Nothing is steered until the clip allows it; DoExitJump withdraws that permission for the
    // next jump.
    if (!canDoJumpOffset) return;
    Owner().SetRotation(math::Lerp(Owner().Rotation(), jumpEndRot, kTurnRate * dt));
    Animator* body = animator.TryGet();
    // One request is enough, so none is made while a match is running, nor after the window has
    // closed.
    if (!body || body->IsMatchingTarget() || body->NormalizedTime() >= kJumpMatchEnd) return;
    // The hips land over the link's end at the height they stand at; the feet then meet its ground.
    const int hips = body->GetRig().HumanBoneIndex(HumanBone::Hips);
    if (hips >= 0) body->MatchTarget(jumpEndPos + Vec3(0, jumpHipsHeight_, 0), hips, kJumpMatchStart, kJumpMatchEnd);
}

void BaseEnemy::DoExitJump() {
    canDoJumpOffset = false;
    CompleteOffmeshLink();
}

void BaseEnemy::InitPatrolParam() {
    // An enemy that was given no patrol gets a default one, centred on where it stands.
    if (!patrolInfo) patrolInfo = std::make_shared<EnemyPatrolInfo>();
    patrolInfo->SetPatrolCenter(Owner().Position());
}

void BaseEnemy::DoPatrol(float dt) {
    if (!Target()) CheckTarget();
    if (!patrolInfo) return;
    const Vec3 here = Owner().Position();
    const bool inRest = patrolInfo->InRest(dt, here);
    if (Animator* body = animator.TryGet()) body->SetBool("PatrolWalk", !inRest);
    // Resting enemies neither turn nor walk, but the search for a target above has already run.
    if (inRest) return;
    const Vec3 dir = patrolInfo->patrolTarget - here;
    Look(dir, kTurnRate * dt, false);
    if (glm::dot(dir, dir) > math::kEpsilon)
        Owner().SetPosition(here + math::Normalize(dir) * patrolInfo->patrolSpeed * dt);
    const Vec3 flat(dir.x, 0, dir.z);
    // Arrival ignores height, since a patrol point slightly above or below the floor could
    // otherwise never be reached.
    if (glm::dot(flat, flat) < kCornerReached) patrolInfo->ResetPatrolRestTime();
}

bool BaseEnemy::RaycastWall() {
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at) return false;
    RaycastHit hit;
    const Vec3 lift(0, kSightHeight, 0);
    // True when something lies between the two raised points; the lift keeps the line from
    // catching on the ground.
    return Physics::Linecast(Owner().Position() + lift, at->Position() + lift, hit, kSightMask);
}

// Hits -------------------------------------------------------------------------------------------------------------

bool BaseEnemy::IsDead() const {
    return state == DEAD_STATE;
}

void BaseEnemy::OnHit(const DamageInfo& hit) {
    if (state == DEAD_STATE) return;
    DamageInfo info = hit;
    // Runs before the damage is taken off, so a listener still sees the hit points from before the
    // blow.
    RunHitCallback();
    const float final = enemyDefence.GetFinalDmg(info.damage);
    preHp = hp;
    hp -= final;
    SetHp();
    // These guns always push the enemy back. With another weapon a push becomes the `MeleeHurt`
    // mark instead and is cleared, so DoHurt does not slide the body as well.
    if (info.weapon == WeaponType::MachineGun || info.weapon == WeaponType::ShotGun ||
        info.weapon == WeaponType::Sniper) {
        info.hitback = true;
    } else if (info.hitback) {
        MeleeHurt = true;
        info.hitback = false;
    }
    // Stored before the death check below, because OnDead takes its force, its kill report and its
    // head shot test from it.
    lastDamage = info;
    hasLastDamage = true;
    // An infinite blow (a saw's charge) shows the largest number, never an undefined conversion.
    const int shown = ShownDamage(final);
    GameScene* scene = GameScene::Self();
    const bool headKill = info.hurtBone == static_cast<int>(HumanBone::Head) && hp <= 0;
    if (scene && !headKill) scene->CreateHitBlood(info.hurtPos, Quat(1, 0, 0, 0));
    DisplayHurtInfo(info.hurtPos, shown, info.critical);
    // The bar, the blood and the number come first, so the killing blow is shown too. A dead enemy
    // then takes no push and no new damage over time.
    if (hp <= 0) {
        OnDead(false);
        return;
    }
    if (lastDamage.hitback) {
        // Points from the enemy towards the source of the blow; DoHurt subtracts it to move the
        // body away.
        hitbackDirection = math::Normalize(info.hurtOrigion - Owner().Position());
        hitbackTime = Now();
    }
    hurtFreezeTime = info.hurtFreezeTime;
    if (info.curDot) OnGetDot(info.curDot);
    // A stunned enemy, or one hit by a blow that carries burning, loses hit points without
    // flinching, and so do the two kinds below. For the rest the present state decides.
    if (state == STUN_STATE || (info.curDot && info.curDot->dotType == DotType::BURNING)) return;
    if (eType == EnemyType::E_SHOOTER || eType == EnemyType::E_RADIATE) return;
    if (state) state->OnHit(*this);
}

bool BaseEnemy::CanKill(float amount, const EnemyCollider*) {
    // The same reckoning as in OnHit, where hit points of exactly zero mean death, so a blow equal
    // to what is left kills.
    return enemyDefence.GetFinalDmg(amount) >= hp;
}

bool BaseEnemy::CanGetHurt() {
    // `hurtTime` is set by OnHurt and the wait comes from the last blow: after one with 0.5
    // seconds, this stays false for that long.
    return Now() - hurtTime > hurtFreezeTime;
}

void BaseEnemy::OnHurt() {
    hurtTime = Now();
    // A clip started again within the same state gets its full time before WatchActionEnd steps
    // in.
    actionElapsed_ = 0;
    Animator* body = animator.TryGet();
    if (body) body->SetTrigger("OnHurt");
    if (hasLastDamage) {
        hurtIDIndex = GetActionIdByHurtBone(lastDamage.hurtBone);
        if (body) body->SetInt("ActionID", hurtIDIndex);
    }
}

void BaseEnemy::DoHurt(float dt) {
    CaculateHurtID(dt);
    // The push works only shortly after the blow, and not when the blow brings an animation that
    // moves the body itself.
    if (!lastDamage.hitback || lastDamage.hitbackAni || Now() - hitbackTime > kHitbackSeconds) return;
    // A blow without a speed of its own uses the enemy's. At 2 metres a second a step of 0.02
    // seconds moves it 4 centimetres.
    const float speed = lastDamage.hitbackSpeed > 0 ? lastDamage.hitbackSpeed : hitBackSpeed;
    Owner().SetPosition(Owner().Position() - hitbackDirection * dt * speed);
}

void BaseEnemy::ExitHurt() {
    // These two kinds keep their hurt weights when the state ends.
    if (eType != EnemyType::E_BIGSWAHARD && eType != EnemyType::E_WUYA) ClearHurtID();
    MeleeHurt = false;
    if (Animator* body = animator.TryGet()) body->ResetTrigger("OnHurt");
}

int BaseEnemy::GetActionIdByHurtBone(int bone) {
    int group = 0;
    switch (static_cast<HumanBone>(bone)) {
        case HumanBone::Hips: group = 3; break;
        case HumanBone::LeftUpperLeg:
        case HumanBone::LeftLowerLeg: group = 4; break;
        case HumanBone::RightUpperLeg:
        case HumanBone::RightLowerLeg: group = 5; break;
        case HumanBone::LeftUpperArm:
        case HumanBone::LeftLowerArm: group = 1; break;
        case HumanBone::RightUpperArm:
        case HumanBone::RightLowerArm: group = 2; break;
        case HumanBone::Spine:
            if (SceneObject* back = spine.TryGet()) {
                // The hit point is seen from the spine's own axes, so the side is right whichever
                // way the body faces. Without a spine reference the group stays 0.
                group = back->InverseTransformPoint(lastDamage.hurtPos).z > 0 ? 1 : 2;
            }
            break;
        default: break;
    }
    // Draws evenly among the filled entries of the row: a left arm gives group 1 and so action 1,
    // 2 or 10.
    const int* ids = kHurtGroups[group];
    int count = 0;
    while (count < 3 && ids[count] >= 0) ++count;
    return ids[Random::Shared().Range(0, count)];
}

// Sets every other weight to zero and gives the chosen one the rest, so that the weights add up to
// 1. The sum uses what the animator reads back: if the others still gave 0.25, the chosen one
// would get 0.75.
void BaseEnemy::CaculateHurtID(float dt) {
    float others = 0;
    for (int id = 0; id < kHurtIdCount; ++id) {
        if (id != hurtIDIndex) others += SetHurtID(id, 0, dt);
    }
    SetHurtID(hurtIDIndex, 1 - others, dt);
}

float BaseEnemy::SetHurtID(int index, float value, float) {
    // An index outside the weights throws here, before the animator is touched.
    hurtID.at(index) = value;
    Animator* body = animator.TryGet();
    // Animators without this parameter are skipped, and the wanted value counts as reached.
    if (!body || body->ParameterIndex(HurtName(index)) < 0) return value;
    body->SetFloat(HurtName(index), value);
    return body->GetFloat(HurtName(index));
}

void BaseEnemy::ClearHurtID() {
    // Eight of the twelve weights, as the animators expect.
    constexpr int kCleared = 8;
    for (int id = 0; id < kCleared; ++id) SetHurtID(id, 0, 0);
}

void BaseEnemy::SetAimedByPlayer(bool aimed) {
    if (EnemyRagdoll* body = ragdoll.TryGet()) body->ChangeShaderAimed(aimed);
}

void BaseEnemy::DisplayHurtInfo(const Vec3& position, int shown, bool critical) {
    if (GameScene* scene = GameScene::Self()) scene->ShowDmg2Screen(shown, position, critical);
}

SceneObject* BaseEnemy::GetHurtObj(int bone) const {
    for (const Ref<EnemyCollider>& part : bodyColliders) {
        if (part && part->bone == bone) return &part->Owner();
    }
    return nullptr;
}

// Damage over time -------------------------------------------------------------------------------------------------

void BaseEnemy::OnGetDot(std::shared_ptr<PlayerDot> dot) {
    if (!dot) return;
    // One effect of each type at a time: a second one only renews the duration, and the first
    // keeps its own damage.
    for (const auto& held : dotList) {
        if (held->dotType == dot->dotType) {
            held->RefreshDot(dot->duration);
            return;
        }
    }
    dot->BindDotAction({this, &BaseEnemy::OnDotInterval}, {this, &BaseEnemy::OnDotDuration});
    dotList.push_back(dot);
    // Takes the same steps as the end of an effect. For a stun this sets `canMove`, which
    // OnDotInterval needs to find set before its first tick can start the stun.
    EnableDotEffect(*dot, false);
}

void BaseEnemy::CaculateDot(float dt) {
    // A tick may kill, and an end removes its dot: walk a snapshot and skip what left meanwhile.
    const auto snapshot = dotList;
    for (const auto& dot : snapshot) {
        if (std::find(dotList.begin(), dotList.end(), dot) != dotList.end()) dot->DoCaculate(dt);
    }
}

void BaseEnemy::OnDotInterval(PlayerDot& dot) {
    DamageInfo info;
    info.damage = dot.dmg;
    // Not the head bone, so a death by burning is never counted or marked as a head shot.
    info.hurtBone = static_cast<int>(HumanBone::Jaw);
    info.hurtPos = aimBone ? aimBone->Position() : Owner().Position() + Vec3(0, kDotHeight, 0);
    Animator* body = animator.TryGet();
    switch (dot.dotType) {
        // The blow carries no effect of its own, so a burning tick cannot renew the burning.
        case DotType::BURNING: OnHit(info); break;
        case DotType::STUN:
            // Once `canMove` is off the stun is already running, and later ticks must not restart
            // its clip or take another effect object.
            if (!canMove) break;
            canMove = false;
            if (body) body->SetTrigger("OnStun");
            SetState(STUN_STATE);
            if (GameScene* scene = GameScene::Self()) objEffect = scene->CreateHitStun(Owner());
            break;
        case DotType::IMPROSPN:
            if (!canMove) break;
            // The two saw kinds play a stun clip, which EnableDotEffect breaks off later; the
            // others simply stand idle.
            if (eType == EnemyType::E_SAW || eType == EnemyType::E_ELITESAW) {
                SetState(STUN_STATE);
                if (body) body->SetTrigger("OnStun");
            } else {
                SetState(IDLE_STATE);
            }
            canMove = false;
            break;
        default: break;
    }
}

void BaseEnemy::OnDotDuration(PlayerDot& dot) {
    const auto held =
        std::find_if(dotList.begin(), dotList.end(), [&](const auto& entry) { return entry.get() == &dot; });
    if (held == dotList.end()) return;
    // Holds the effect through the erase, since the list may have been its last owner and the
    // lines below still read it.
    const std::shared_ptr<PlayerDot> keep = *held;
    dotList.erase(held);
    EnableDotEffect(*keep, false);
}

void BaseEnemy::ReleaseStunEffect() {
    SceneObject* effect = objEffect.TryGet();
    // Cleared first, so the effect is handed back only once.
    objEffect = nullptr;
    if (!effect) return;
    GameScene* scene = GameScene::Self();
    // Moved off the body before it is hidden, so that it does not vanish or get reused together
    // with this enemy.
    effect->SetParent(scene ? scene->GetStunPoolTran() : nullptr, true);
    effect->SetActive(false);
}

// Gives movement back. The trigger reset drops a stun the animator has not started yet, which
// would otherwise play after the effect is over. Only the stun goes on to idle here, and on a dead
// enemy SetState ignores that.
void BaseEnemy::EnableDotEffect(PlayerDot& dot, bool) {
    const bool saw = eType == EnemyType::E_SAW || eType == EnemyType::E_ELITESAW;
    Animator* body = animator.TryGet();
    if (dot.dotType == DotType::IMPROSPN) {
        canMove = true;
        if (saw && body) body->SetTrigger("OnBreak");
        if (body) body->ResetTrigger("OnStun");
    } else if (dot.dotType == DotType::STUN) {
        canMove = true;
        ReleaseStunEffect();
        if (saw && body) body->SetTrigger("OnBreak");
        if (body) body->ResetTrigger("OnStun");
        SetState(IDLE_STATE);
    }
}

// Death ------------------------------------------------------------------------------------------------------------

void BaseEnemy::OnDead(bool isRecycle) {
    if (state == DEAD_STATE) return;
    // Comes first, so that everything called below already finds the enemy dead and cannot kill it
    // again.
    SetState(DEAD_STATE);
    HideHp();
    DropWeaponAndForget();
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
    // The animator must be off before the ragdoll takes over, or both would move the same bones.
    if (Animator* body = animator.TryGet()) body->SetEnabled(false);
    EnemyRagdoll* body = ragdoll.TryGet();
    if (body) body->SetRagdollState(RagdollState::Ragdolled);
    // A recycled enemy still falls and dissolves, but is thrown by no force, drops nothing,
    // reports no kill and makes no sound.
    if (!isRecycle) {
        const DamageInfo& last = lastDamage;
        if (body)
            body->AddForce(last.hurtObj.TryGet(), math::Normalize(last.hurtPos - last.hurtOrigion), last.hitForce);
        DropAndReport();
        PlayDeathVoice();
    }
    if (body) body->StartDissolve();
    ReportDeath(isRecycle);
}

void BaseEnemy::DropAndReport() {
    const EnemyCategory category = GetEnemyCategory(eType);
    if (PropManager* drops = PropManager::Instance())
        drops->ShowDropItems(Owner(), GetStagePropTargetType(category), 0);
    ReportKill(lastDamage, category);
    // Without a recorded hit there is no bone to judge by, so an enemy that died another way gets
    // no mark.
    if (hasLastDamage && lastDamage.hurtBone == static_cast<int>(HumanBone::Head)) ShowHeadShotMark();
}

void BaseEnemy::PlayDeathVoice() {
    PlayAudio(StateKey::DIE);
}

void BaseEnemy::PlayDeadAudioAtBody() {
    GameAudioManager* audio = GameAudioManager::Instance();
    if (audio && deadAudio) audio->PlaySoundInGame(deadAudio, Owner().Position());
}

// The bookkeeping of OnHit without its consequences: no death, push, effect or flinch. The caller
// gets the final damage back and must check the hit points itself.
float BaseEnemy::ApplyPlainHit(const DamageInfo& hit, bool updateBar, bool clampNumber) {
    RunHitCallback();
    const float final = enemyDefence.GetFinalDmg(hit.damage);
    preHp = hp;
    hp -= final;
    if (updateBar) SetHp();
    lastDamage = hit;
    hasLastDamage = true;
    if (GameScene* scene = GameScene::Self()) scene->CreateHitBlood(hit.hurtPos, Quat(1, 0, 0, 0));
    DisplayHurtInfo(hit.hurtPos, clampNumber ? ShownDamage(final) : UnclampedShownDamage(final), hit.critical);
    return final;
}

void BaseEnemy::RunHitCallback() {
    if (onHitCallback_) onHitCallback_();
}

int BaseEnemy::ShownDamage(float amount) {
    // At least 1 is shown: 0.4 gives 1, not-a-number gives 1 too, and an infinite blow gives
    // 99999.
    return static_cast<int>(std::isnan(amount) ? 1 : std::clamp(amount, 1.0f, kShownDamageMax));
}

int BaseEnemy::UnclampedShownDamage(float amount) {
    // A value no int holds (an infinite blow) shows the largest number instead of an undefined conversion.
    if (std::isnan(amount)) return 0;
    // The largest float below 2^31 still converts; beyond it (or infinite) the conversion is undefined.
    constexpr float kLargestConvertible = 2147483520.0f;
    if (std::abs(amount) > kLargestConvertible) return amount > 0 ? 99999 : -99999;
    // Cuts off the fraction, so unlike ShownDamage this can show 0, or a negative number.
    return static_cast<int>(amount);
}

// Takes the enemy away at once, without ragdoll, dissolve or drops. The report comes after the
// body is bare and inactive, so a listener that puts it to use again finds it ready.
void BaseEnemy::DoRecycle() {
    SetState(DEAD_STATE);
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
    if (Animator* body = animator.TryGet()) body->SetEnabled(false);
    // A recycled body lets go of what it carries and of its stun effect, so the next life starts bare.
    HideHp();
    DropWeaponAndForget();
    ReleaseStunEffect();
    dotList.clear();
    OnLeaveLife();
    Owner().SetActive(false);
    ReportDeath(true);
}

EnemySingleData BaseEnemy::ReadData(EnemyType type, int level) {
    // A stage that allows only one kind of gun may soften its enemies for it.
    FightingDataManager* battle = FightingDataManager::Instance();
    const WeaponType gunLimit = battle && battle->curStageData ? battle->curStageData->limiteGunType : WeaponType::None;
    return EnemyDataSystem::GetData(type, level, gunLimit);
}

void BaseEnemy::ReportKill(const DamageInfo& last, EnemyCategory category) {
    if (DataManager* hub = DataManager::Instance()) {
        hub->EnemyDeadBack(last.hurtBone == static_cast<int>(HumanBone::Head), last.weapon, category);
    }
}

void BaseEnemy::ShowHeadShotMark() {
    UIManager* pages = UIManager::Instance();
    UIPool* pool = pages ? pages->uiPool.TryGet() : nullptr;
    HeadShotEffect* mark = pool ? pool->SetUIPool<HeadShotEffect>(UIPoolRoot::FightingRoot, false) : nullptr;
    if (!mark) return;
    Animator* body = animator.TryGet();
    SceneObject* head = body ? body->HumanBoneObject(HumanBone::Head) : nullptr;
    // The mark goes to the animated head bone, else to the head set in the template, else to the
    // enemy's own position.
    if (!head) head = headTrans.TryGet();
    mark->Init(head ? head->Position() : Owner().Position());
}

void BaseEnemy::BeginReportedLife() {
    deathReported_ = false;
    initTime_ = Now();
}

void BaseEnemy::ReportDeath(bool isRecycle) {
    // Only BeginReportedLife opens this again, so a body that dies and is then recycled still
    // counts once.
    if (deathReported_) return;
    deathReported_ = true;
    if (onDieCallback_) onDieCallback_(*this, isRecycle);
}

void BaseEnemy::OnDissolveComplete() {
    // Puts the whole body back together before it is hidden, so a next life does not start with a
    // part missing.
    ReSume();
    Owner().SetActive(false);
}

// Cuts one part off the body and throws a loose limb in its place. Zone 4, the lower left, hides
// part 4 and throws limb kind 2. An unknown zone, or one whose part this body lacks, changes
// nothing.
void BaseEnemy::CreateLimbs(int zone) {
    constexpr int kZones = 6;
    // Per zone (head, upper left, upper right, pelvis, lower left, lower right): the body part hidden, and the
    // kind of loose limb thrown.
    constexpr int kMeshOfZone[kZones] = {3, 1, 1, 3, 4, 4};
    constexpr int kLimbOfZone[kZones] = {0, 1, 1, 0, 2, 2};
    constexpr float kLimbLift = 1;
    EnemyMeshCombine* combiner = meshCombiner.TryGet();
    GameScene* scene = GameScene::Self();
    if (zone < 0 || zone >= kZones || !combiner || !scene) return;
    const int hidden = kMeshOfZone[zone];
    if (hidden >= static_cast<int>(combiner->allMeshes.size())) return;
    SceneObject* limb = scene->GetLimbs(kLimbOfZone[zone]);
    // Remembers only the first, whole renderer; a second cut must not replace it with one that
    // already lacks a part.
    if (!afterMesh) afterMesh = combinedRenderer;
    if (Renderer* whole = afterMesh.TryGet()) whole->SetEnabled(false);
    if (SkinnedMeshRenderer* cut = combiner->Recombine(hidden)) {
        combinedRenderer = cut;
        auto& listener = cut->Owner().AddComponent<EnemyVisibleListener>();
        // Visibility has to follow the renderer now drawn, since the whole one is off.
        listener.Watch(*cut);
        visibleListener = &listener;
    }
    SkinnedMeshRenderer* part = combiner->allMeshes.at(hidden).TryGet();
    // Without a limb to throw, the body stays cut and nothing flies off.
    if (!limb || !part) return;
    limb->SetPose(part->Owner().Position(), part->Owner().Rotation());
    limb->SetActive(true);
    if (auto* body = limb->GetComponent<RigidBody>()) body->AddImpulse(Vec3(0, kLimbLift, 0));
}

void BaseEnemy::ReSume() {
    Renderer* whole = afterMesh.TryGet();
    if (!whole) return;
    Renderer* cut = combinedRenderer.TryGet();
    whole->SetEnabled(true);
    combinedRenderer = whole;
    if (auto* listener = whole->Owner().GetComponent<EnemyVisibleListener>()) visibleListener = listener;
    // When no cut renderer was made, the current one is still the whole one and must not be
    // destroyed.
    if (cut && cut != whole) GetWorld().Destroy(cut->Owner());
    afterMesh = nullptr;
}

void BaseEnemy::OnSimulateComplete() {
    if (onSimulateDie_) onSimulateDie_(*this);
    if (Process* process = Process::Instance()) process->SetTaskEnemyKilled(eType, true);
}

// Hit points and bar -----------------------------------------------------------------------------------------------

bool BaseEnemy::IsHPCross(float percent) const {
    const float line = maxHp * percent;
    // True only for the hit that crosses the line. With 200 at most and a share of 0.5 the line is
    // 100: a fall from 120 to 90 crosses it, and a later one from 90 to 70 does not.
    return preHp >= line && hp < line;
}

void BaseEnemy::SetHp() {
    // Starts the time for which RotateHpSlider shows the bar, so each hit keeps it up longer.
    displayHpTime = Now();
    if (hpMat_) hpMat_->SetFloat("_Slider", maxHp > 0 ? hp / maxHp : 0);
}

void BaseEnemy::ResetHp() {
    if (hpMat_) hpMat_->SetFloat("_Slider", 1);
    // Far enough in the past that the bar stays hidden even when the game's clock has only just
    // started.
    displayHpTime = -9999;
    HideHp();
}

void BaseEnemy::HideHp() {
    if (SceneObject* bar = hpSlider.TryGet()) bar->SetActive(false);
}

void BaseEnemy::RotateHpSlider() {
    SceneObject* bar = hpSlider.TryGet();
    if (!bar) return;
    const bool show = state != DEAD_STATE && Now() - displayHpTime < kHpBarSeconds;
    // Set on every call, so the bar comes up after a hit and goes away by itself.
    bar->SetActive(show);
    if (!mainCamera) {
        // An enemy made before the battle's camera rig takes the camera once the rig is there.
        GameScene* scene = GameScene::Self();
        if (BaseCameraScript* rig = scene ? scene->mainCamera.TryGet() : nullptr) mainCamera = rig->MainCamera();
    }
    if (Camera* camera = mainCamera.TryGet(); show && camera) bar->SetRotation(camera->Owner().Rotation());
}

bool BaseEnemy::IsVisible() const {
    const EnemyVisibleListener* listener = visibleListener.TryGet();
    // Without a listener there is nothing to watch: such an enemy counts as seen.
    return !listener || listener->IsVisible();
}

float BaseEnemy::InvisibleDuration() const {
    const EnemyVisibleListener* listener = visibleListener.TryGet();
    if (!listener) return 0;
    // Unseen time counts from the start of this life, not from game time 0 or a previous life.
    return Now() - std::max(initTime_, listener->invisibleTime);
}

// Sound ------------------------------------------------------------------------------------------------------------

void BaseEnemy::PlayAudio(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* source = audioSource.TryGet();
    if (!clip || !source) return;
    // The enemy's own source holds one clip, so a new one takes the place of the last.
    source->clip = clip;
    source->Play();
}

void BaseEnemy::PlayAudio(StateKey key) {
    GameAudioManager* audio = GameAudioManager::Instance();
    if (!audio) return;
    // A kind with no clip for this state stays silent.
    if (auto clip = audio->GetDaroveAudio(key, eType)) {
        audio->PlaySoundInGame(clip, Owner().Position());
    }
}

void BaseEnemy::PlayKeyFrameAudio(int index) {
    if (index < 0 || index >= static_cast<int>(bindAudioClips.size()) || !bindAudioClips.at(index)) {
        log::Error("Invalid Audio");
        return;
    }
    if (GameAudioManager* audio = GameAudioManager::Instance())
        audio->PlaySoundInGame(bindAudioClips.at(index), false, false);
}

}  // namespace mortwake
