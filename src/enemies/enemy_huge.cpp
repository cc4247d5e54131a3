/*
 * Runs a boss fight in two set-ups picked by the action id: CHAPTER_2 goes by bus messages about
 * the player's side, CHAPTER_3 by the distance of the player's helicopter. DoIdle runs cooldowns
 * down and ChooseAttack picks; OnAttack shows a warning, DoAttack counts it out and triggers the
 * clip, and OnActionEnd returns to idle. Health at zero makes the boss kneel, which bares its
 * core. A core broken for the last time kills it, otherwise it rises healed. In CHAPTER_3 the
 * bared core also sweeps a laser at the rider.
 */
#include "enemies/enemy_huge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/debug_darove.h"
#include "battle/game_scene.h"
#include "battle/helicopter_container.h"
#include "battle/player.h"
#include "battle/player_destroy_able_bullet.h"
#include "battle_ui/i_game_ui.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_state.h"
#include "enemies/huge_enemy_special_collider.h"
#include "enemies/huge_special_attack_trigger.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/navigation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyHuge, BossEnemy,
         FIELDS(coreColliderBlock, coreMaxHp, coreHurtNumsChapter2, coreHurtNumsChapter3, hurtIdleTime, attackCD,
                commonCD, durationFront, durationBehind, coreBone, warningTime, waringEffect, attackEffect,
                coreTransform, underAtkTrigger, laserEffect, throwAnchor1, throwAnchor2, boosHugeBullet1, attackAnchor0,
                attackAnchor1, slowSpeed, keyPoints, startAngle),
         METHODS(EnableAttackBox, DisableAttackBox, ShowWaringEffect, ShowAttackEffect, OnHugeSpecialAttack,
                 OnAttackAction, ShowKeyPoint, DoSlow, DoNormal));

namespace {

constexpr int kWalkableMask = 1;
constexpr float kTurnBack = 5;          ///< Share of the turn back to its post made per second.
constexpr float kSpeedEase = 3;         ///< Share of the gap to the goal animation speed closed per second.
constexpr float kStrikeSeconds = 0.5f;  ///< Seconds a strike from below stays out.
constexpr float kStrikeScatter = 5;     ///< Metres either way round the origin of the strikes from below.
constexpr float kStrikeSearch = 2;      ///< Metres searched for the surface under a scattered strike.
constexpr float kAimRate = 5;           ///< Laser: shares of the aiming turn per second (0.2 s).
constexpr float kSweepRate = 0.25f;     ///< Laser: shares of the sweep per second (4 s).
constexpr int kKeyPointsShown = 3;
// Raises the aim of a throw 1 above the rider's origin.
const Vec3 kThrowAimLift{0, 1, 0};

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

}  // namespace

// Set-up ------------------------------------------------------------------------------------------------------------

void EnemyHuge::OnWake() {
    BossEnemy::OnWake();
    // DoIdle counts commonCD itself down, so the authored value is kept here for Init to restore
    // at each new life.
    templateCommonCD_ = commonCD;
    SetUpAttackKit();
}

// Builds what the attacks need once per object: inactive copies of the strike from below, disabled
// key points and the hit callbacks. A copy that fails is skipped, so specialAtkTrigger can be
// shorter than kStrikeTriggers and its users check the size.
void EnemyHuge::SetUpAttackKit() {
    specialAtkTrigger.clear();
    if (HugeSpecialAttackTrigger* pattern = underAtkTrigger.TryGet()) {
        for (int i = 0; i < kStrikeTriggers; ++i) {
            SceneObject* copy = Instantiate(pattern->Owner(), nullptr);
            auto* strike = copy ? copy->GetComponent<HugeSpecialAttackTrigger>() : nullptr;
            if (!strike) continue;
            strike->Init(*this);
            copy->SetActive(false);
            specialAtkTrigger.push_back(strike);
        }
    }
    triggerPlaced = {};
    for (const Ref<HugeEnemySpecialCollider>& point : keyPoints) {
        if (!point) continue;
        point->DoDisable();
        point->Init(*this);
    }
    // The callbacks hold this reference rather than a bare pointer, so one that fires after the
    // boss is gone finds it empty and returns.
    const Ref<EnemyHuge> self(this);
    if (!attackTriggers.empty()) {
        if (EnemyAttackTrigger* laser = attackTriggers.at(0).TryGet()) {
            laser->SetAttackHitCallBack([self] {
                if (!self) return;
                // One touch ends the whole sweep, so the beam cannot hurt the helicopter again in
                // the same kneel.
                self->DisableLaser();
                if (HelicopterContainer* copter = self->playerContainer.TryGet()) copter->OnHurtStart1();
            });
        }
    }
    if (attackTriggers.size() > 2) {
        if (EnemyAttackTrigger* beat = attackTriggers.at(2).TryGet()) {
            beat->SetAttackHitCallBack([self] {
                if (!self) return;
                // The beat has landed, so the player's chance to break the key points is over:
                // speed returns to normal and the points go away.
                self->targetSpeedRatio = 1;
                self->speedState = EnemySpeed::NORMAL;
                self->HideKeyPoints();
                if (HelicopterContainer* copter = self->playerContainer.TryGet()) copter->OnHurtStart2();
            });
        }
    }
}

void EnemyHuge::MakeAnchors() {
    // Copies of the boss's place and its first strike's anchor that the animated body does not carry along.
    if (SceneObject* old = recordEnemyTrans.TryGet()) GetWorld().Destroy(*old);
    SceneObject& anchor = GetWorld().CreateObject("EnemyAnchor");
    anchor.SetPose(Owner().Position(), Owner().Rotation());
    SceneObject& strike = anchor.AddChild("RecorderAttackAnchor");
    if (SceneObject* source = attackAnchor0.TryGet()) {
        // The anchor has the boss's pose at this moment, so the strike's pose in boss space serves
        // unchanged as its local pose. Turning the anchor later swings the strike point round with
        // it.
        strike.SetLocalPose(Owner().InverseTransformPoint(source->Position()),
                            glm::inverse(Owner().Rotation()) * source->Rotation());
    }
    recordEnemyTrans = &anchor;
    recordAttackAnchor = &strike;
}

void EnemyHuge::Init(EnemyType type, EnemyState*, int actionID, const EnemySpawnInfo& info) {
    // This has to come first, because the core's health below is worked out from maxHp.
    BeginBossLife(type, actionID, info);
    curChapter = actionID;
    SetAnimatorInt("ChapterID", actionID);
    defaultRot = Owner().Rotation();
    attackDuration = std::numeric_limits<float>::infinity();
    // coreMaxHp is a share of maxHp, not an amount: 0.3 with 1000 health gives a core of 300.
    coreHp = coreMaxHp * maxHp;
    MakeAnchors();
    // Cooldowns start full, so a new life does not open with every attack ready.
    for (int i = 0; i < kAttackKinds; ++i) curAttackCD.at(i) = AttackCooldown(i);
    // Every life starts standing and whole: no exposed core, no slowing, no laser, no warning or thrown object.
    inHurtIdle = false;
    hurtIdleDuration = 0;
    curSpeedRatio = targetSpeedRatio = 1;
    speedState = EnemySpeed::NORMAL;
    playerPos = GameMessageType{};
    playerPosDuration = 0;
    commonCD = templateCommonCD_;
    curAttackActionID = -1;
    canStartCheckAttackPos = false;
    triggerPlaced = {};
    attackThrowObj = nullptr;
    DisableLaser();
    DestroyWarnings();
    HideKeyPoints();
    if (EnemyCollider* block = coreColliderBlock.TryGet()) block->Owner().SetActive(true);
    coreHurtNums = 0;
    if (curChapter == CHAPTER_3) {
        coreHurtNums = coreHurtNumsChapter3;
        TakeHelicopter();
    } else if (curChapter == CHAPTER_2) {
        coreHurtNums = coreHurtNumsChapter2;
        if (Player* hero = player.TryGet()) hero->EnableTriggerEvntReceiver(true);
        JoinBus(*this);
    }
    // The bar shows the number of core breaks, so it is filled after the set-up has chosen
    // coreHurtNums.
    ResetHp();
    if (curChapter != CHAPTER_2 && curChapter != CHAPTER_3) {
        // Standing idle is the one safe answer to a set-up it does not know: no state would stop the next step.
        log::Warning("{}: the huge boss knows no set-up {}; it stands idle", Path(), actionID);
    }
    EnterFirstState(IDLE_STATE);
}

float EnemyHuge::AttackCooldown(int id) const {
    // A kind without an entry has no cooldown and is ready at once.
    return id < static_cast<int>(attackCD.size()) ? attackCD.at(id) : 0;
}

void EnemyHuge::TakeHelicopter() {
    Player* hero = player.TryGet();
    if (!hero) {
        GameScene* scene = GameScene::Self();
        hero = scene ? scene->player.TryGet() : nullptr;
    }
    // Written only on success, so a failed search leaves a helicopter found earlier in place.
    if (auto* copter = hero ? dynamic_cast<HelicopterContainer*>(hero->Container()) : nullptr) playerContainer = copter;
}

SceneObject* EnemyHuge::RiderNode() const {
    HelicopterContainer* copter = playerContainer.TryGet();
    return copter ? copter->PlayerTrans() : nullptr;
}

void EnemyHuge::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Player_InFront || type == GameMessageType::Player_InBehind) {
        playerPos = type;
        // Each message restarts the time, even one that repeats the same side.
        playerPosDuration = 0;
    } else if (type == GameMessageType::GetOn_Container && !playerContainer) {
        TakeHelicopter();
    }
}

void EnemyHuge::OnDisable() {
    LeaveBus(*this);
    BossEnemy::OnDisable();
}

void EnemyHuge::OnDestroy() {
    LeaveBus(*this);
    BossEnemy::OnDestroy();
}

// The bar -----------------------------------------------------------------------------------------------------------

void EnemyHuge::ResetHp() {
    if (IGameUI* page = gameUI.TryGet()) page->SetBossAndTask(true, coreHurtNums);
    SetHp();
}

void EnemyHuge::SetHp() {
    IGameUI* page = gameUI.TryGet();
    if (!page) return;
    page->SetBossHp(hp, maxHp);
    page->SetBossEnergyHp(coreHurtNums - 1, coreHp, coreMaxHp * maxHp);
}

// The frame ---------------------------------------------------------------------------------------------------------

void EnemyHuge::DoLogic(float dt) {
    // While the boss may not move, its timers and the easing of its speed stand still too.
    if (!canMove) return;
    BaseEnemy::DoLogic(dt);
    if (curChapter == CHAPTER_2) playerPosDuration += dt;
    // Closes part of the gap each step. At 0.02 s that is 6 percent, so a goal of 0.5 takes the
    // speed from 1 to 0.97 first. The clamp keeps a step longer than a third of a second from
    // overshooting.
    curSpeedRatio = math::Lerp(curSpeedRatio, targetSpeedRatio, std::clamp(dt * kSpeedEase, 0.0f, 1.0f));
    if (Animator* body = animator.TryGet()) body->SetSpeed(curSpeedRatio);
    // A lump in the air slows together with the body that threw it.
    if (PlayerDestroyAbleBullet* thrown = attackThrowObj.TryGet()) thrown->SetSpeed(curSpeedRatio);
}

void EnemyHuge::DoIdle(float dt) {
    // A throw's clip cut in its fade can still raise a lump after the attack has ended: standing idle, let it go.
    ReleaseHeldThrown(true);
    Owner().SetRotation(math::Lerp(Owner().Rotation(), defaultRot, std::clamp(dt * kTurnBack, 0.0f, 1.0f)));
    if (curChapter == CHAPTER_3) {
        HelicopterContainer* copter = playerContainer.TryGet();
        if (!copter) {
            TakeHelicopter();
            return;
        }
        // While the helicopter is between distances the cooldowns wait as well, so none runs out
        // during the move.
        if (copter->distanceType == DistanceType::Moving) return;
        for (int i = ATTACK_BEAT; i <= ATTACK_THROW; ++i) {
            if (curAttackCD.at(i) > 0) curAttackCD.at(i) -= dt;
        }
    } else if (curChapter == CHAPTER_2) {
        for (int i = ATTACK_NORMAL; i <= ATTACK_UNDERGROUND; ++i) {
            if (curAttackCD.at(i) > 0) curAttackCD.at(i) -= dt;
        }
        // This shared wait holds back the choice in CHAPTER_2, while the separate cooldowns above
        // keep running.
        commonCD -= dt;
        if (commonCD > 0) return;
    } else {
        return;
    }
    const int chosen = ChooseAttack();
    if (chosen < 0) return;
    // Has to be set before the state changes, because SetAction and OnAttack read it to pick the
    // clip and the warning.
    curAttackActionID = chosen;
    SetState(ATTACK_STATE);
}

// Returns the attack to start, or -1 to stay idle, and changes nothing itself. In CHAPTER_2 the
// normal strike goes first whatever the player's side; the other two also need the player to have
// stayed on one side longer than its limit. In CHAPTER_3 a far helicopter meets the building
// strike before the throw.
int EnemyHuge::ChooseAttack() const {
    if (curChapter == CHAPTER_2) {
        if (curAttackCD.at(ATTACK_NORMAL) <= 0) return ATTACK_NORMAL;
        if (playerPos == GameMessageType::Player_InFront) {
            if (playerPosDuration > durationFront && curAttackCD.at(ATTACK_SWEEP) <= 0) return ATTACK_SWEEP;
            return -1;
        }
        if (playerPos == GameMessageType::Player_InBehind && playerPosDuration > durationBehind &&
            curAttackCD.at(ATTACK_UNDERGROUND) <= 0)
            return ATTACK_UNDERGROUND;
        return -1;
    }
    const HelicopterContainer* copter = playerContainer.TryGet();
    if (curChapter != CHAPTER_3 || !copter) return -1;
    if (copter->distanceType == DistanceType::Near) return curAttackCD.at(ATTACK_BEAT) <= 0 ? ATTACK_BEAT : -1;
    if (copter->distanceType == DistanceType::Far) {
        if (curAttackCD.at(ATTACK_HITBUILDING) <= 0) return ATTACK_HITBUILDING;
        if (curAttackCD.at(ATTACK_THROW) <= 0) return ATTACK_THROW;
    }
    return -1;
}

// The attack cycle --------------------------------------------------------------------------------------------------

void EnemyHuge::OnAttack() {
    const int id = curAttackActionID;
    if (id < 0 || id >= kAttackKinds) return;
    // Held until the strike's clip ends, wherever the target goes meanwhile (a helicopter flies high).
    isAttacking = true;
    // A kind without a warning time gets 0, which DoAttack still accepts, so its strike starts on
    // the next step.
    curWaringTime.at(id) = id < static_cast<int>(warningTime.size()) ? warningTime.at(id) : 0;
    ShowWaringEffect(id);
}

void EnemyHuge::DoAttack(float dt) {
    const int id = curAttackActionID;
    if (id < 0 || id >= kAttackKinds) return;
    // A reference, so the countdown carries over between steps. A warning of 1 second with steps
    // of 0.25 triggers on the fourth.
    float& warning = curWaringTime.at(id);
    if (warning >= 0) {
        warning -= dt;
        if (warning <= 0) {
            OnAttackAction();
            // Spent for good: a warning that ran out at exactly 0 would otherwise start the strike again next step,
            // and the latched trigger would cut the next attack's warning short.
            warning = -1;
        }
    }
    // Turns towards the spot noted when the warning appeared, not the living target, so a player
    // who moves off it can dodge.
    if (id == ATTACK_NORMAL && enableAttackRotation) RotateToTarget(recordPlayerPos, dt);
    if (id == ATTACK_UNDERGROUND && canStartCheckAttackPos) PlaceStrikeTrigger();
}

void EnemyHuge::OnAttackAction() {
    SetTrigger("OnAttack");
}

// The animator's action number comes from the boss's own fields, so the one passed in is ignored.
// OnHurt writes it for a kneel, the line below for an attack.
void EnemyHuge::SetAction(StateKey key, int) {
    if (key == StateKey::HURT) OnHurt();
    if (key == StateKey::ATTACK) SetAnimatorInt("ActionID", curAttackActionID);
    SetAnimatorInt("StateID", static_cast<int>(key));
}

void EnemyHuge::OnActionEnd(StateKey key) {
    switch (key) {
        case StateKey::ATTACK:
            isAttacking = false;
            // A throw whose clip was cut before the lump left the hand still throws it.
            ReleaseHeldThrown(true);
            // The cooldown restarts at the end of the clip, so the attack's own length comes on
            // top of it.
            if (curAttackActionID >= 0 && curAttackActionID < kAttackKinds)
                curAttackCD.at(curAttackActionID) = AttackCooldown(curAttackActionID);
            // Frees the slots, so the next attack from below can place its strikes anew.
            triggerPlaced = {};
            // A strike's clip cut short by the kneel reports its end too: it must not stand the kneeling boss up.
            if (state == ATTACK_STATE) SetState(IDLE_STATE);
            break;
        case StateKey::SPECIAL:
            // The graph may report a kneel's end again as the boss rises out of it: only a kneeling boss opens.
            if (state != HURT_STATE) break;
            // With the block away, shots can reach the core; BreakHurtIdle puts it back.
            if (EnemyCollider* block = coreColliderBlock.TryGet()) block->Owner().SetActive(false);
            inHurtIdle = true;
            if (curChapter == CHAPTER_3 && Owner().ActiveInHierarchy()) StartRoutine(CaculateRotations());
            break;
        case StateKey::HURT:
            if (state == DEAD_STATE) break;
            hp = maxHp;
            SetHp();
            // Having risen, the boss waits out every cooldown afresh before it strikes.
            for (int i = 0; i < kAttackKinds; ++i) curAttackCD.at(i) = AttackCooldown(i);
            SetState(IDLE_STATE);
            break;
        case StateKey::APPEAR: SetState(IDLE_STATE); break;
        default: break;
    }
}

// Kneeling and the core ---------------------------------------------------------------------------------------------

void EnemyHuge::OnHit(const DamageInfo& hit) {
    // While slowed the boss takes no damage here; breaking the key points is what counts then.
    if (state == DEAD_STATE || speedState == EnemySpeed::SLOW) return;
    RunHitCallback();
    const float dmg = DefendedDamage(hit);
    if (state == HURT_STATE && inHurtIdle) {
        // A bared core is the only part that takes damage, and other hits leave without showing a
        // number. Before it is bared, a kneeling boss shows hits but loses nothing.
        if (hit.hurtBone != coreBone) return;
        coreHp -= dmg;
        SetHp();
        if (coreHp <= 0) {
            DebugDarove::LogError("核心击破");
            --coreHurtNums;
            if (coreHurtNums <= 0) {
                DisableAttackBox();
                OnDead(false);
            } else {
                hp = maxHp;
                // Each core starts whole. A hit of 350 on a core with 300 left breaks it, and the
                // spare 50 is not carried over.
                coreHp = coreMaxHp * maxHp;
                SetHp();
                BreakHurtIdle(true);
            }
        }
    } else if (state != HURT_STATE) {
        preHp = hp;
        hp -= dmg;
        SetHp();
        if (hp <= 0) {
            // The kneel's length and clip are set before the state change, since OnHurt reads
            // curHurtActionID to start the clip.
            hurtIdleDuration = hurtIdleTime;
            curHurtActionID = curChapter == CHAPTER_3 ? 1 : 0;
            SetState(HURT_STATE);
            DebugDarove::LogError("受伤");
        }
    }
    lastDamage = hit;
    hasLastDamage = true;
    ShowHit(hit, dmg);
}

void EnemyHuge::OnHurt() {
    DestroyWarnings();
    ReleaseHeldThrown(false);  // a kneeling boss drops what it held
    // A rise still latched from before (key points broken after their beat's clip) would stand the boss up the
    // moment it kneels, its core still bare: only this kneel's own end may raise it.
    ResetTrigger("OnBreak");
    ResetTrigger("OnSkillEnd");
    SetAnimatorInt("ActionID", curHurtActionID);
    SetTrigger("OnHurt");
}

void EnemyHuge::DoHurt(float dt) {
    // The clip of going down does not use up the time: the count starts once the core is bare.
    if (!inHurtIdle) return;
    RestartActionWatch();
    hurtIdleDuration -= dt;
    if (hurtIdleDuration <= 0) BreakHurtIdle(false);
}

// Ends the bared phase in one of two ways. After a break OnHit has already refilled both bars;
// when time runs out only the body heals, so damage done to the core lasts into the next kneel.
// CHAPTER_3 returns to idle at once, while CHAPTER_2 stays kneeling until the rising clip reports
// its end.
void EnemyHuge::BreakHurtIdle(bool coreBreak) {
    inHurtIdle = false;
    if (EnemyCollider* block = coreColliderBlock.TryGet()) block->Owner().SetActive(true);
    if (curChapter == CHAPTER_3) SetState(IDLE_STATE);
    SetTrigger(coreBreak ? "OnBreak" : "OnSkillEnd");
    if (!coreBreak) {
        hp = maxHp;
        SetHp();
    }
    DisableLaser();
}

void EnemyHuge::OnDead(bool isRecycle) {
    // Death pays out once: a second call would report it again.
    if (state == DEAD_STATE) return;
    DeactivateLater();
    DisableLaser();
    DestroyWarnings();
    ReleaseHeldThrown(false);
    SetState(DEAD_STATE);
    ReportDeath(isRecycle);
    HideHp();
    SetBodyColliders(false);
}

// Warnings and hit effects ------------------------------------------------------------------------------------------

void EnemyHuge::ShowWaringEffect(int index) {
    SceneObject* anchor = nullptr;
    if (index == ATTACK_NORMAL) {
        IEnemyHitAble* aim = Target();
        // Without a target the last noted position stays in use.
        if (SceneObject* at = aim ? aim->GetTransform() : nullptr) recordPlayerPos = at->Position();
        Vec3 facing = recordPlayerPos - Owner().Position();
        // The height is dropped so that the anchor turns without tilting, and a target right above
        // or below leaves no direction to turn to, hence the length test.
        facing.y = 0;
        if (SceneObject* record = recordEnemyTrans.TryGet(); record && glm::dot(facing, facing) > math::kEpsilon)
            record->SetRotation(math::LookRotation(math::Normalize(facing)));
        anchor = recordAttackAnchor.TryGet();
    } else if (index == ATTACK_SWEEP) {
        anchor = attackAnchor1.TryGet();
    } else {
        // The other kinds have no warning object, but their countdown in DoAttack runs all the
        // same.
        return;
    }
    // A warning shown again (a pause re-enters the attack) replaces the live one rather than leaving it for good.
    DestroyWarning(index);
    if (!anchor || index >= static_cast<int>(waringEffect.size()) || waringEffect.at(index).empty()) return;
    if (SceneObject* warning = Instantiate(waringEffect.at(index))) {
        warning->SetPose(anchor->Position(), anchor->Rotation());
        instantiateWarningEffect.at(index) = warning;
    }
}

void EnemyHuge::ShowAttackEffect(int index) {
    // Uses the same anchors as the warning, so the blow lands where the player was shown it would.
    SceneObject* anchor = index == ATTACK_NORMAL  ? recordAttackAnchor.TryGet()
                          : index == ATTACK_SWEEP ? attackAnchor1.TryGet()
                                                  : nullptr;
    if (!anchor) return;
    if (index < static_cast<int>(attackEffect.size()) && !attackEffect.at(index).empty()) {
        if (SceneObject* effect = Instantiate(attackEffect.at(index)))
            effect->SetPose(anchor->Position(), anchor->Rotation());
    }
    DestroyWarning(index);
}

void EnemyHuge::DestroyWarning(int index) {
    Ref<SceneObject>& live = instantiateWarningEffect.at(index);
    if (SceneObject* warning = live.TryGet()) {
        warning->SetActive(false);
        GetWorld().Destroy(*warning);
    }
    live = nullptr;
}

void EnemyHuge::DestroyWarnings() {
    for (int i = 0; i < kAttackKinds; ++i) DestroyWarning(i);
}

// Strikes from below and thrown objects -----------------------------------------------------------------------------

void EnemyHuge::OnHugeSpecialAttack(int index) {
    // One entry point for the clips, told apart by number: -1 notes the centre for strikes from
    // below, the low numbers fire a placed strike, 3 throws at once, 4 puts a lump in the hand and
    // 5 lets it go. The strikes are tested before 3 to 5, so kStrikeTriggers must not grow past 3.
    if (index == -1) {
        Player* hero = player.TryGet();
        SceneObject* at = hero ? hero->GetTransform() : nullptr;
        if (at) attackUnderGroundOrigion = at->Position();
        canStartCheckAttackPos = true;
    } else if (index >= 0 && index < kStrikeTriggers) {
        if (index >= static_cast<int>(specialAtkTrigger.size())) return;
        if (HugeSpecialAttackTrigger* strike = specialAtkTrigger.at(index).TryGet()) {
            strike->DoActive();
            if (Owner().ActiveInHierarchy()) StartRoutine(PutAwayStrike(index));
        }
    } else if (index == 3 || index == 4) {
        SceneObject* anchor = (index == 3 ? throwAnchor1 : throwAnchor2).TryGet();
        if (!anchor || boosHugeBullet1.empty()) return;
        // Number 4 makes the lump a child of its anchor, so it follows the hand until 5 detaches
        // it.
        SceneObject* thrown = Instantiate(boosHugeBullet1, index == 4 ? anchor : nullptr);
        if (!thrown) return;
        thrown->SetPose(anchor->Position(), anchor->Rotation());
        attackThrowObj = thrown->GetComponent<PlayerDestroyAbleBullet>();
        if (index == 3) LaunchThrown();
    } else if (index == 5) {
        PlayerDestroyAbleBullet* held = attackThrowObj.TryGet();
        if (!held) return;
        held->Owner().SetParent(nullptr, true);
        LaunchThrown();
    }
}

void EnemyHuge::ReleaseHeldThrown(bool launch) {
    // Held, a lump cannot be shot, yet it stands in the way of the shots; left in the hand it would stay for good.
    PlayerDestroyAbleBullet* held = attackThrowObj.TryGet();
    // A lump already launched is left to fly on. One still held is thrown, or destroyed when no
    // throw is wanted or there is no rider to aim at.
    if (!held || held->CanStart()) return;
    if (launch && RiderNode()) {
        held->Owner().SetParent(nullptr, true);
        LaunchThrown();
        return;
    }
    attackThrowObj = nullptr;
    held->DoDestroy();
}

void EnemyHuge::LaunchThrown() {
    PlayerDestroyAbleBullet* thrown = attackThrowObj.TryGet();
    SceneObject* rider = RiderNode();
    if (!thrown || !rider) return;
    const Ref<EnemyHuge> self(this);
    // The aim is the rider's position at this moment, so a helicopter that moves on can be missed.
    // The first callback drops the reference to the lump; the second hurts the helicopter.
    thrown->Init(
        rider->Position() + kThrowAimLift,
        [self] {
            if (self) self->attackThrowObj = nullptr;
        },
        [self] {
            if (!self) return;
            if (HelicopterContainer* copter = self->playerContainer.TryGet()) copter->OnHurtStart1();
        });
}

Routine EnemyHuge::PutAwayStrike(int index) {
    co_await Seconds(kStrikeSeconds);
    // The boss can have rebuilt its strikes during the wait, so the index and the reference are
    // looked up again.
    if (index < static_cast<int>(specialAtkTrigger.size())) {
        if (HugeSpecialAttackTrigger* strike = specialAtkTrigger.at(index).TryGet()) strike->DoInactive();
    }
}

// Places at most one strike per call, which spreads them over successive steps. The first goes to
// the player's current position. The others scatter round the noted centre: from x 10 and z 4 they
// fall between 5 and 15, and -1 and 9.
void EnemyHuge::PlaceStrikeTrigger() {
    for (int i = 0; i < kStrikeTriggers && i < static_cast<int>(specialAtkTrigger.size()); ++i) {
        if (triggerPlaced.at(i)) continue;
        HugeSpecialAttackTrigger* strike = specialAtkTrigger.at(i).TryGet();
        if (!strike) return;
        Vec3 spot;
        if (i == 0) {
            Player* hero = player.TryGet();
            SceneObject* at = hero ? hero->GetTransform() : nullptr;
            if (!at) return;
            spot = at->Position();
        } else {
            Random& random = Random::Shared();
            const Vec3 candidate = attackUnderGroundOrigion + Vec3(random.Range(-kStrikeScatter, kStrikeScatter), 0,
                                                                   random.Range(-kStrikeScatter, kStrikeScatter));
            NavHit hit;
            // No walkable surface near the random spot leaves the slot open, so the next step
            // tries another.
            if (!Navigation::FindNearest(candidate, kStrikeSearch, kWalkableMask, hit)) return;
            spot = hit.position;
        }
        strike->Owner().SetPosition(spot);
        strike->Owner().SetActive(true);
        triggerPlaced.at(i) = true;
        return;
    }
}

// Slowing and key points --------------------------------------------------------------------------------------------

void EnemyHuge::DoSlow() {
    // The slow state also makes OnHit refuse ordinary damage until the beat lands, the key points
    // break or DoNormal is called.
    speedState = EnemySpeed::SLOW;
    targetSpeedRatio = slowSpeed;
}

void EnemyHuge::DoNormal() {
    speedState = EnemySpeed::NORMAL;
    targetSpeedRatio = 1;
}

void EnemyHuge::ShowKeyPoint() {
    std::vector<HugeEnemySpecialCollider*> hidden;
    for (const Ref<HugeEnemySpecialCollider>& point : keyPoints) {
        if (HugeEnemySpecialCollider* shown = point.TryGet()) hidden.push_back(shown);
    }
    for (int i = 0; i < kKeyPointsShown && !hidden.empty(); ++i) {
        // The upper end is left out, so pick is a valid index. Taking each drawn point off the
        // list prevents drawing it twice; with fewer than three points all of them appear.
        const int pick = Random::Shared().Range(0, static_cast<int>(hidden.size()));
        hidden.at(pick)->DoEnable();
        hidden.erase(hidden.begin() + pick);
    }
}

void EnemyHuge::OnKeyPointBreaked(HugeEnemySpecialCollider&) {
    for (const Ref<HugeEnemySpecialCollider>& point : keyPoints) {
        // Relies on the broken point already reporting itself disabled. While another is still
        // enabled the beat goes on; the last one stops it.
        if (point && point->IsEnable()) return;
    }
    SetTrigger("OnBreak");
    DisableAttackBox();
    targetSpeedRatio = 1;
    speedState = EnemySpeed::NORMAL;
}

void EnemyHuge::HideKeyPoints() {
    for (const Ref<HugeEnemySpecialCollider>& point : keyPoints) {
        if (point) point->DoDisable();
    }
}

// The laser ---------------------------------------------------------------------------------------------------------

void EnemyHuge::EnableLaser() {
    Show(laserEffect, true);
    if (!attackTriggers.empty()) {
        if (EnemyAttackTrigger* beam = attackTriggers.at(0).TryGet()) beam->SetOpen(true);
    }
}

void EnemyHuge::DisableLaser() {
    Show(laserEffect, false);
    DisableAttackBox();
    // Both phases are cleared, so a sweep cut off while still aiming does not switch the beam on
    // later.
    startTakePlace = false;
    startLaser = false;
}

// Works out the sweep once from where the rider is now. It starts below the rider and ends on the
// rider's noted position: at a distance of 20 and 30 degrees, the start lies about 9.6 lower.
// Later movement does not change it.
Routine EnemyHuge::CaculateRotations() {
    co_await NextFrame();
    SceneObject* rider = RiderNode();
    SceneObject* emitter = coreTransform.TryGet();
    if (!rider || !emitter) co_return;
    const Vec3 p = rider->Position();
    const Vec3 c = emitter->Position();
    const Vec3 d = p - c;
    // The arctangent of the angle, as the sweep has always been aimed (0.4823 x d for 30 degrees).
    const float offset = glm::length(d) * std::atan(startAngle * std::numbers::pi_v<float> / 180);
    const Vec3 across = glm::cross(d, Vec3(0, -1, 0));
    // A rider straight above or below the emitter gives no sideways direction, so no sweep starts.
    if (glm::dot(across, across) < math::kEpsilon) co_return;
    const Vec3 up = math::Normalize(glm::cross(d, across));
    // The emitter's forward axis is laid across the line to the rider, which leaves its side axis
    // along that line.
    endRot = math::LookRotation(math::Normalize(across), up);
    const Vec3 start = p - up * offset;
    startRot = math::LookRotation(math::Normalize(across), math::Normalize(glm::cross(start - c, across)));
    origionRot = emitter->Rotation();
    lerpCounter = 0;
    startTakePlace = true;
}

void EnemyHuge::OnAfterFrame() {
    StepLaser(Time::Delta());
}

// One counter serves both phases, going from 0 to 1 in each. Aiming takes 0.2 s with the beam off;
// the sweep then takes 4 s with it on.
void EnemyHuge::StepLaser(float dt) {
    SceneObject* emitter = coreTransform.TryGet();
    if (!emitter) return;
    if (startTakePlace) {
        lerpCounter += dt * kAimRate;
        // The cap keeps a long frame from turning the emitter past its goal.
        emitter->SetRotation(math::Lerp(origionRot, startRot, std::min(lerpCounter, 1.0f)));
        if (lerpCounter >= 1) {
            lerpCounter = 0;
            startTakePlace = false;
            startLaser = true;
            EnableLaser();
        }
    } else if (startLaser) {
        lerpCounter += dt * kSweepRate;
        emitter->SetRotation(math::Lerp(startRot, endRot, std::min(lerpCounter, 1.0f)));
        if (lerpCounter >= 1) {
            startLaser = false;
            // The sweep's end closes the damage box but leaves the effect showing; DisableLaser
            // hides it when the kneel ends.
            DisableAttackBox();
        }
    }
}

}  // namespace mortwake
