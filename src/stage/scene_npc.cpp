/*
 * Runs a friendly character, or an unmanned gun, as a state machine that follows the player, walks
 * to a point, fights, plays special actions, and can be hurt, killed, revived or paused. Orders
 * set the parameters and then ask for a state; OnFrame passes the frame time to the current state,
 * whose rules are in DoIdle, DoMove, DoAttack and DoSpecial. A sub-state interrupts another state
 * and keeps in preState the one to return to. Init must come first, since frames and hits are
 * ignored while there is no state.
 */
#include "stage/scene_npc.h"

#include <algorithm>
#include <cmath>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "battle/action_listener.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_dot.h"
#include "battle/weapon_base.h"
#include "data/stages/npc_data_system.h"
#include "enemies/base_enemy.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(NPCType, NONE, NPC_MAN, NPC_WOMAN, NPC_GIRL);
DESCRIBE_ENUM(NPCMoveAction, HURT_MOVE, NORMAL_MOVE, RUN);
DESCRIBE_ENUM(NPCMoveMode, FollowPlayer, PathMove);
DESCRIBE(SceneNPC, Component,
         FIELDS(hurtWalkSpeed, walkSpeed, runSpeed, attackRadius, dis2Player, checkEnemyInterval, horizontalDelta,
                bodyType, maxHp, audioSource, animator, nav, gunAnchor, hurtClip, deadClip, aimPoint, isNoMan,
                timeDestroy, sceneID, unbeatable, moveAction),
         METHODS(OnShoot, Move, Hurt, DoRebirth, Dead, DestroySelf));

namespace {

constexpr const char* kWeaponFolder = "Prefabs/Weapon/";

// Drops the height, so that turning stays level and arrival is judged on the ground plane.
Vec3 Flat(const Vec3& v) {
    return {v.x, 0, v.z};
}

}  // namespace

SceneNPC::SceneNPC() = default;
SceneNPC::~SceneNPC() = default;

void SceneNPC::Init(int level, NPCMoveAction action, int id, const std::string& weaponName) {
    npcLevel = level;
    sceneID = id;
    // A level without a row keeps the maxHp already set on the component.
    if (const NPCData* row = NPCDataSystem::GetNPCData(level)) maxHp = static_cast<float>(row->hp);
    hp = maxHp;
    unbeatable = false;
    moveAction = action;
    // Comes before the animator is set up, because it decides weaponType.
    MakeGun(weaponName);
    if (Animator* graph = animator.TryGet()) {
        graph->SetInt("WeaponType", weaponType);
        graph->SetFloat("MoveAction", static_cast<float>(moveAction));
    }
    ListenToActions();
    if (!isNoMan) {
        // The two-argument form is used so that idle is entered at once; the one-argument form
        // could only park it behind a running sub-state.
        SetState(IDLE_STATE, false);
    } else if (weapon_) {
        SetSpecialParam(kUnmannedAction, kUnmannedSeconds, {}, {});
    }
    // Init may run again on the same NPC; the flag keeps it from registering twice.
    if (!registered_) {
        if (GlobalMessage* bus = Bus()) {
            bus->RegisterMessageHandler(*this);
            registered_ = true;
        }
    }
    Owner().SetName("NPC-" + std::to_string(id));
}

void SceneNPC::MakeGun(const std::string& weaponName) {
    // -1 stands for no gun and remains when the name is empty or the template cannot be used.
    weaponType = -1;
    if (weaponName.empty()) return;
    SceneObject* anchor = gunAnchor ? gunAnchor.TryGet() : &Owner();
    SceneObject* gun = Template::Instantiate(kWeaponFolder + weaponName, anchor);
    WeaponBase* held = gun ? gun->GetComponent<WeaponBase>() : nullptr;
    if (!held) {
        log::Error("{}: no gun {}{}", Owner().Path(), kWeaponFolder, weaponName);
        // An object without a WeaponBase is removed again, so no useless model stays on the hand.
        if (gun) GetWorld().Destroy(*gun);
        return;
    }
    gun->SetLocalPosition(Vec3(0));
    gun->SetLocalRotation(Quat());
    held->Init(this, weaponName);
    weapon_ = held;
    weaponType = static_cast<int>(held->GetWeaponType());
    if (!isNoMan) return;
    // The unmanned gun shows no hand-held gun: it fires from its own muzzle.
    if (SceneObject* hand = gunAnchor.TryGet(); hand && hand != &Owner()) hand->SetActive(false);
    if (SceneObject* muzzle = held->shootParticle.TryGet(); muzzle && aimPoint) {
        // The muzzle moves to the aim point because it would otherwise vanish with the hidden
        // hand.
        muzzle->SetParent(aimPoint.TryGet(), false);
        muzzle->SetLocalPosition(Vec3(0));
        muzzle->SetLocalRotation(Quat());
    }
    if (aimPoint && held->aimReference) {
        SceneObject* aim = held->aimReference.TryGet();
        aim->SetParent(aimPoint.TryGet(), false);
        aim->SetLocalPosition(Vec3(0));
        aim->SetLocalRotation(Quat());
    }
}

// Makes this NPC the listener of the animator's action behaviours, which is how the end of an
// animation can reach OnActionEnd.
void SceneNPC::ListenToActions() {
    Animator* graph = animator.TryGet();
    if (!graph) return;
    for (const auto& behaviour : graph->Behaviours()) {
        if (auto* listener = dynamic_cast<ActionListener*>(behaviour.get())) listener->SetListener(this);
    }
}

// ---- Orders ----

void SceneNPC::SetSpeed(NPCMoveAction action) {
    switch (action) {
        case NPCMoveAction::RUN: targetSpeed_ = runSpeed; break;
        case NPCMoveAction::NORMAL_MOVE: targetSpeed_ = walkSpeed; break;
        case NPCMoveAction::HURT_MOVE: targetSpeed_ = hurtWalkSpeed; break;
    }
}

// Orders a walk to a fixed point and replaces any earlier arrival callback. The parameters apply
// at once, but if a sub-state such as hurt is running, the walk itself begins when that ends.
void SceneNPC::SetMoveParam(const Vec3& destination, NPCMoveAction action, Action<> arrived) {
    moveMode = NPCMoveMode::PathMove;
    moveActionOver_ = std::move(arrived);
    curDestination = destination;
    moveAction = action;
    if (NavAgent* agent = nav.TryGet()) agent->SetDestination(destination);
    SetSpeed(action);
    if (Animator* graph = animator.TryGet()) graph->SetFloat("MoveAction", static_cast<float>(action));
    SetState(MOVE_STATE);
}

void SceneNPC::SetMoveParam(NPCMoveAction action) {
    moveMode = NPCMoveMode::FollowPlayer;
    moveAction = action;
    // Without a player the old destination stays for now; DoMove sets a fresh one while following.
    if (Player* player = ThePlayer()) {
        curDestination = player->GetTransform()->Position();
        if (NavAgent* agent = nav.TryGet()) agent->SetDestination(curDestination);
    }
    if (Animator* graph = animator.TryGet()) graph->SetFloat("MoveAction", static_cast<float>(action));
    SetSpeed(action);
    SetState(MOVE_STATE);
}

void SceneNPC::Move() {
    SetMoveParam(NPCMoveAction::NORMAL_MOVE);
}

void SceneNPC::SetSpecialParam(int actionID, float duration, Ref<SceneObject> target, Action<> over) {
    specialAction_ = actionID;
    // Action 0 cancels: it asks for idle and leaves the stored callback uncalled.
    if (actionID == 0) {
        SetState(IDLE_STATE);
        return;
    }
    specialActionOver_ = std::move(over);
    specialStateDuration_ = duration;
    specialTarget_ = target;
    if (Animator* graph = animator.TryGet()) graph->SetInt("ActionID", actionID);
    SetState(SPECIAL_STATE);
}

void SceneNPC::Special(int actionID) {
    SetSpecialParam(actionID, 2, {}, {});
}

void SceneNPC::Special() {
    SetSpecialParam(1, 10, {}, {});
}

void SceneNPC::DoIdle() {
    specialAction_ = 0;
    SetState(IDLE_STATE);
}

void SceneNPC::Hurt() {
    // Passing true enters the hurt at once as a sub-state, so it interrupts instead of waiting its
    // turn.
    SetState(HURT_STATE, true);
}

void SceneNPC::SetAction(StateKey key) {
    if (Animator* graph = animator.TryGet()) graph->SetInt("StateID", static_cast<int>(key));
}

void SceneNPC::DestroySelf() {
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
}

// ---- States ----

void SceneNPC::SetState(NpcState& next, bool isSubState) {
    next.SetIsSubState(isSubState);
    if (isSubState) {
        // Sub-states do not stack. Walk, then attack, then hurt: the attack remembers the walk,
        // and the hurt takes over that same walk, so the NPC walks on afterwards rather than
        // returning to the attack.
        next.preState = state_ && state_->IsSubState() ? state_->preState : state_;
    } else {
        next.preState = nullptr;
    }
    // The old state exits before the new one enters, and preState is worked out before either,
    // since it depends on the old state.
    if (state_) state_->DoExit(*this);
    state_ = &next;
    next.DoEnter(*this);
}

void SceneNPC::SetState(NpcState& next) {
    // An order given during a sub-state is parked as the state to return to. A walk ordered during
    // a hurt starts when the hurt ends, and one given to a dead NPC waits for its revival.
    if (state_ && state_->IsSubState() && state_ != &next) {
        state_->preState = &next;
        return;
    }
    SetState(next, false);
}

bool SceneNPC::Following() const {
    if (moveMode != NPCMoveMode::FollowPlayer) return false;
    // Walking after the player, or waiting near it (idle as a sub-state of the walk).
    return state_ == &MOVE_STATE || (state_ == &IDLE_STATE && IDLE_STATE.IsSubState());
}

StateKey SceneNPC::CurrentKey() const {
    return state_ ? state_->Key() : StateKey::NONE;
}

BaseEnemy* SceneNPC::CurrentEnemy() const {
    return curEnemy_.TryGet();
}

WeaponBase* SceneNPC::Weapon() const {
    return weapon_.TryGet();
}

bool SceneNPC::IsDead() const {
    return state_ == &DEAD_STATE;
}

SceneObject* SceneNPC::GetAimPoint() {
    if (SceneObject* aim = aimPoint.TryGet()) return aim;
    return &Owner();
}

void SceneNPC::ShowGun(bool shown) {
    if (WeaponBase* gun = weapon_.TryGet(); gun && !isNoMan) gun->SetVisible(shown);
}

void SceneNPC::StopNav() {
    curSpeed_ = 0;
    if (NavAgent* agent = nav.TryGet()) agent->speed = 0;
}

void SceneNPC::ClearEnemy() {
    curEnemy_ = {};
}

void SceneNPC::SearchSoon() {
    // At 0 the next SearchEnemy call looks for a target at once instead of waiting out the
    // interval.
    checkEnemyDuration_ = 0;
}

void SceneNPC::OnFrame() {
    if (!state_) return;
    float dt = Time::Delta();
    if (isNoMan && !IsDead()) {
        // The unmanned gun has a limited life: its seconds add up here, and reaching timeDestroy
        // ends it through Dead.
        curTime_ += dt;
        if (curTime_ >= timeDestroy) {
            curTime_ = 0;
            Dead();
        }
    }
    state_->DoLogic(*this, dt);
    // Effects end themselves through OnDotOver; walk a copy so they may.
    std::vector<std::shared_ptr<PlayerDot>> dots = dotList_;
    for (const std::shared_ptr<PlayerDot>& dot : dots) {
        // An effect that an earlier one removed in this same frame is still in the copy, so
        // membership is checked again before it runs.
        if (std::find(dotList_.begin(), dotList_.end(), dot) != dotList_.end()) dot->DoCaculate(dt);
    }
}

Player* SceneNPC::ThePlayer() const {
    GameScene* scene = GameScene::Self();
    return scene ? scene->player.TryGet() : nullptr;
}

// The point the NPC tries to stay near. An unmanned gun moves ahead of a player whose upper body
// is idle: with dis2Player 3, to 3 metres in front. Without a player it is the NPC's own position,
// so the distance is 0 and a follower waits.
Vec3 SceneNPC::KeepNearPoint() const {
    Player* player = ThePlayer();
    if (!player) return Owner().Position();
    SceneObject* body = player->GetTransform();
    if (isNoMan && player->upperState == StateKey::IDLE) return body->Position() + body->Forward() * dis2Player;
    return body->Position();
}

bool SceneNPC::SearchEnemy(float dt) {
    checkEnemyDuration_ -= dt;
    if (checkEnemyDuration_ > 0) return false;
    // Restarted whether or not a target turns up, so with an interval of 0.5 the search runs about
    // twice a second.
    checkEnemyDuration_ = checkEnemyInterval;
    if (!SelectAttackTarget()) return false;
    // Attack is entered as a sub-state so that the interrupted walk or idle can resume.
    SetState(ATTACK_STATE, true);
    return true;
}

bool SceneNPC::InPlay(const BaseEnemy* enemy) {
    GameScene* scene = GameScene::Self();
    if (!enemy || enemy->IsDead() || !scene) return false;
    // A recycled enemy keeps its life but has left the battle.
    return std::any_of(scene->enemyList.begin(), scene->enemyList.end(),
                       [enemy](const Ref<BaseEnemy>& live) { return live.TryGet() == enemy; });
}

bool SceneNPC::SelectAttackTarget() {
    // An NPC without a gun finds no target and so does not enter the attack from a search.
    if (!weapon_) return false;
    if (InPlay(curEnemy_.TryGet())) return true;
    GameScene* scene = GameScene::Self();
    if (!scene) return false;
    float height = Owner().Position().y;
    BaseEnemy* found = scene->SeekEnemyInRadius(Owner().Position(), attackRadius, [&](BaseEnemy& enemy) {
        // Despite its name, horizontalDelta limits the height difference: at 2, an enemy 3 metres
        // higher is passed over.
        return std::abs(enemy.Owner().Position().y - height) <= horizontalDelta;
    });
    curEnemy_ = found;
    return found != nullptr;
}

void SceneNPC::DoIdle(float dt) {
    // Idle has two meanings. As a sub-state it is a pause in following and ends when the player
    // gets farther than dis2Player; as a full state it holds its place and only looks for enemies.
    if (IDLE_STATE.IsSubState()) {
        Vec3 keep = KeepNearPoint();
        if (glm::length(keep - Owner().Position()) > dis2Player) {
            SetState(MOVE_STATE, false);
            return;
        }
    }
    SearchEnemy(dt);
}

void SceneNPC::DoMove(float dt) {
    // Enemies come first: a found target switches to the attack, and the rest of this frame's
    // walking must not run.
    if (SearchEnemy(dt)) return;
    NavAgent* agent = nav.TryGet();
    if (moveMode == NPCMoveMode::FollowPlayer) {
        Vec3 keep = KeepNearPoint();
        Vec3 apart = keep - Owner().Position();
        if (glm::dot(apart, apart) <= dis2Player * dis2Player) {
            // Waiting near the player is idle as a sub-state, which is how DoIdle and Following
            // tell it from a plain idle.
            SetState(IDLE_STATE, true);
            return;
        }
        if (agent) agent->SetDestination(keep);
    } else {
        // An agent without a path is given the destination again, so a walk whose first request
        // gave no route keeps trying.
        if (agent && agent->Corners().empty()) agent->SetDestination(curDestination);
        Vec3 left = Flat(curDestination - Owner().Position());
        if (glm::dot(left, left) <= kArriveSqr) {
            // Idle is set before the callback runs, so an order given inside the callback is not
            // overwritten afterwards.
            SetState(IDLE_STATE, false);
            if (moveActionOver_) {
                // A copy is called because the callback may order another walk, which replaces
                // moveActionOver_ while it is running.
                Action<> over = moveActionOver_;
                over();
            }
            return;
        }
    }
    // Speed closes a share of the gap per frame: if dt * kSpeedLerp is 0.1 and the target is 4, it
    // goes from 0 to 0.4 and then to 0.76.
    curSpeed_ = math::Lerp(curSpeed_, targetSpeed_, dt * kSpeedLerp);
    if (agent) agent->speed = curSpeed_;
}

void SceneNPC::DoAttack(float dt) {
    BaseEnemy* enemy = curEnemy_.TryGet();
    bool lost = !enemy || enemy->IsDead() || glm::length(enemy->Owner().Position() - Owner().Position()) > attackRadius;
    if (lost && !SelectAttackTarget()) {
        // An attack that began while waiting near the player returns to the walk, not the wait,
        // because SetState hands on a sub-state's own preState.
        NpcState* back = ATTACK_STATE.preState ? ATTACK_STATE.preState : &IDLE_STATE;
        SetState(*back, false);
        return;
    }
    // Read again, since SelectAttackTarget may have chosen another enemy.
    enemy = curEnemy_.TryGet();
    if (!enemy) return;
    Vec3 toward = Flat(enemy->Owner().Position() - Owner().Position());
    // An enemy straight above or below leaves a zero vector, which gives no direction to turn to.
    if (glm::dot(toward, toward) > 0)
        Owner().SetRotation(math::Lerp(Owner().Rotation(), math::LookRotation(toward), dt * kAttackTurnLerp));
}

// Counts the special action down while turning toward its target, if there is one. At the end the
// callback runs first, then the unmanned gun starts following the player and other NPCs go idle.
void SceneNPC::DoSpecial(float dt) {
    specialStateDuration_ -= dt;
    if (SceneObject* face = specialTarget_.TryGet()) {
        Vec3 toward = Flat(face->Position() - Owner().Position());
        if (glm::dot(toward, toward) > 0)
            Owner().SetRotation(math::Lerp(Owner().Rotation(), math::LookRotation(toward), kSpecialTurnLerp * dt));
    }
    if (specialStateDuration_ > 0) return;
    if (specialActionOver_) {
        Action<> over = specialActionOver_;
        over();
        if (state_ != &SPECIAL_STATE) return;  // the callback gave its own order
    }
    specialAction_ = 0;
    if (isNoMan) {
        SetMoveParam(NPCMoveAction::NORMAL_MOVE);
    } else {
        SetState(IDLE_STATE, false);
    }
}

void SceneNPC::OnShoot() {
    WeaponBase* gun = weapon_.TryGet();
    if (!gun) return;
    if (GameAudioManager* audio = GameAudioManager::Instance(); audio && gun->shootClip)
        audio->PlaySoundInGame(gun->shootClip, gun->Owner().Position());
    gun->OnNPCFire();
}

// ---- Hits, death and revival ----

void SceneNPC::PlayAt(const Asset<AudioClip>& clip) {
    if (!clip) return;
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySoundInGame(clip, Owner().Position());
}

void SceneNPC::OnHit(float damage, PlayerHurtType, const Vec3&, HurtEffect) {
    // A hit does nothing to an NPC that is dead, unbeatable or not yet set up by Init.
    if (IsDead() || unbeatable || !state_) return;
    hp -= damage;
    // Sent for the fatal hit too, so listeners hear the hurt before the death.
    if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(GameMessageType::NPC_Hurt);
    if (hp <= 0) {
        PlayAt(deadClip);
        Dead();
        return;
    }
    // The damage is already taken here; only the reaction is left out. A special action is not
    // interrupted, and an NPC without hurt clips has no hurt state either.
    if (state_ == &SPECIAL_STATE || hurtClip.empty()) return;
    PlayAt(hurtClip.at(Random::Shared().Range(0, static_cast<int>(hurtClip.size()))));
    Hurt();
}

void SceneNPC::OnActionEnd(StateKey key) {
    // A hurt end reported after the NPC left the hurt (a fatal blow meanwhile) changes nothing.
    if (key != StateKey::HURT || state_ != &HURT_STATE) return;
    // preState may be the interrupted state or an order parked during the hurt.
    SetState(HURT_STATE.preState ? *HURT_STATE.preState : IDLE_STATE, false);
}

void SceneNPC::Dead() {
    if (IsDead()) return;
    if (Animator* graph = animator.TryGet()) graph->SetTrigger("OnDead");
    // Death is a sub-state so that DoRebirth can return to what was interrupted: an NPC killed in
    // a hurt during a walk walks again.
    SetState(DEAD_STATE, true);
    StopNav();
    // The unmanned gun only runs out and folds away; no task escorts it.
    if (isNoMan) {
        Owner().SetActive(false);
        return;
    }
    if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(GameMessageType::NpcDie);
}

void SceneNPC::DoRebirth() {
    // A living NPC is only healed to full; the rest is for a dead one.
    hp = maxHp;
    if (!IsDead()) return;
    if (Animator* graph = animator.TryGet()) graph->SetTrigger("OnRebirth");
    SetState(DEAD_STATE.preState ? *DEAD_STATE.preState : IDLE_STATE, false);
}

void SceneNPC::OnGetDot(std::shared_ptr<PlayerDot> dot) {
    if (!dot) return;
    for (const std::shared_ptr<PlayerDot>& held : dotList_) {
        // One effect per type: a second burn restarts the running one with its own duration and is
        // not added.
        if (held->dotType == dot->dotType) {
            held->RefreshDot(dot->duration);
            return;
        }
    }
    // Bound before it joins the list, so its ticks and its end are reported here from the first
    // frame it runs.
    dot->BindDotAction({this, &SceneNPC::OnDotInterval}, {this, &SceneNPC::OnDotOver});
    dotList_.push_back(std::move(dot));
}

void SceneNPC::OnDotInterval(PlayerDot& dot) {
    // Damage goes through OnHit, so a burn follows the same unbeatable, hurt and death rules as a
    // blow. Other types do no damage here.
    if (dot.dotType == DotType::BURNING) OnHit(dot.dmg, PlayerHurtType::Normal, Vec3(0), HurtEffect::NONE);
}

void SceneNPC::OnDotOver(PlayerDot& dot) {
    // Matched by address, so only the effect that ended is removed.
    std::erase_if(dotList_, [&dot](const std::shared_ptr<PlayerDot>& held) { return held.get() == &dot; });
}

// ---- Pause ----

void SceneNPC::DoPause(bool paused) {
    if (paused) {
        if (state_ == &PAUSE_STATE) return;  // a second pause keeps the state to return to
        // Only idle, walk and attack can be paused; a hurt, a special action or death runs on, and
        // the later resume then does nothing.
        if (state_ == &IDLE_STATE || state_ == &MOVE_STATE || state_ == &ATTACK_STATE) {
            pausedFrom_ = state_;
            SetState(PAUSE_STATE, true);
        } else {
            pausedFrom_ = nullptr;
        }
        return;
    }
    if (state_ != &PAUSE_STATE || !pausedFrom_) return;
    NpcState* back = pausedFrom_;
    pausedFrom_ = nullptr;
    // The state comes back as it was, sub-state and all, so a following NPC still waits near the player.
    bool sub = back->IsSubState();
    NpcState* before = back->preState;
    // The switch is done by hand because SetState would overwrite the sub-state mark and preState
    // that are being restored.
    PAUSE_STATE.DoExit(*this);
    state_ = back;
    back->SetIsSubState(sub);
    back->preState = before;
    back->DoEnter(*this);
}

void SceneNPC::HandleMessage(GameMessageType type) {
    if (type != GameMessageType::GameModeChanged) return;
    GameScene* scene = GameScene::Self();
    if (!scene) return;
    // Playing resumes a paused NPC and GameOver pauses it; other game states leave it as it is.
    if (scene->GameState() == GamePlayingState::Playing && state_ == &PAUSE_STATE) {
        DoPause(false);
    } else if (scene->GameState() == GamePlayingState::GameOver) {
        DoPause(true);
    }
}

void SceneNPC::OnDestroy() {
    // Leaves the bus before the object goes, so no message is sent to a destroyed NPC.
    if (registered_) {
        if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
        registered_ = false;
    }
}

}  // namespace mortwake
