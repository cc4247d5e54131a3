#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/damage_info.h"
#include "battle/i_action_lisener.h"
#include "battle/player.h"
#include "battle/state_key.h"
#include "data/battle_kinds.h"
#include "enemies/enemy_recycle_mode.h"
#include "enemies/i_mission_detect_able.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class Animator;
class AudioClip;
class AudioSource;
class Camera;
class EnemyAttackTrigger;
class EnemyCollider;
class EnemyMeshCombine;
class EnemyRagdoll;
class EnemyState;
class EnemyVisibleListener;
class EnemyWeapon;
class IEnemyHitAble;
class Material;
class NavAgent;
class NavLink;
class Renderer;
class EnemyPatrolInfo;
struct EnemySpawnInfo;
struct EnemySingleData;

/// Every enemy of a battle: its kind, level, hit points, target, movement, attacks, hits and death. The battle root
/// steps it each frame; a shared state object (EnemyState) decides what the step does by calling the virtual
/// operations below, which the kinds override.
class BaseEnemy : public Component, public IActionLisener, public IMissionDetectAble {
public:
    static constexpr int kHurtIdCount = 12;
    static constexpr int kWeaponKinds = 5;          ///< Templates "Prefabs/EnemyWeapon/EnemyWeapon_0".."_4".
    static constexpr float kHpBarSeconds = 1;       ///< How long the bar shows after a hit.
    static constexpr float kMaxReachHeight = 1;     ///< Metres between enemy and target that an attack still spans.
    static constexpr float kTurnRate = 5;           ///< Share of the turn made per second (a Lerp factor).
    static constexpr float kCornerReached = 0.01f;  ///< Squared metres: the next corner counts as reached.
    static constexpr float kHitbackSeconds = 0.15f;
    static constexpr float kSightHeight = 1.5f;  ///< Metres above the feet the line of sight starts and ends.
    static constexpr int kSightMask = (1 << 28) | (1 << 29);  ///< WALL and FLOOR.

    // The shared states, one object each for every enemy; compared by identity.
    static EnemyState* const IDLE_STATE;
    static EnemyState* const HURT_STATE;
    static EnemyState* const MOVE_STATE;
    static EnemyState* const RUN_STATE;
    static EnemyState* const GOTHIT_STATE;
    static EnemyState* const DEAD_STATE;
    static EnemyState* const APPEAR_STATE;
    static EnemyState* const ATTACK_STATE;
    static EnemyState* const CLIMB_STATE;
    static EnemyState* const PATROL_STATE;
    static EnemyState* const WAIT_STATE;
    static EnemyState* const WAKEUP_STATE;
    static EnemyState* const EXCAPE_STATE;
    static EnemyState* const SKILL_STATE;
    static EnemyState* const SHOW_STATE;
    static EnemyState* const JUMP_STATE;
    static EnemyState* const PAUSE_STATE;
    static EnemyState* const SPRINT_STATE;
    static EnemyState* const STUN_STATE;

    // Set on the template.
    Ref<Animator> animator;  ///< Found on the object at wake when the template leaves it out.
    std::vector<Ref<EnemyCollider>> bodyColliders;
    std::vector<Ref<EnemyAttackTrigger>> attackTriggers;
    Ref<SceneObject> spine;      ///< Decides whether a body hit came from the front or the back.
    Ref<SceneObject> headTrans;  ///< The head, for an animator without a head bone.
    float findPathInterval = 1;  ///< Seconds between path queries.
    float guardRadius = 3;       ///< Metres within which a resting enemy notices its target.
    float attackRadius = 1;      ///< Metres of reach; a carried weapon replaces it.
    int attackActionNum = 1;
    int moveActionNum = 1;
    int runActionNum = 1;
    float walkSpeed = 1;  ///< Metres a second, varied at wake by up to a tenth either way.
    float runSpeed = 2;
    Ref<SceneObject> aimBone;  ///< Where damage over time and blasts land.
    std::shared_ptr<AudioClip> appearAudio, attackAudio, deadAudio;
    Ref<SceneObject> hpSlider;  ///< The bar above the head; its material has "_Slider".
    Ref<NavAgent> nav;          ///< Path queries and link data only: the enemy moves itself.
    Ref<EnemyMeshCombine> meshCombiner;
    Ref<AudioSource> audioSource;
    std::vector<std::shared_ptr<AudioClip>> bindAudioClips;  ///< Played by PlayKeyFrameAudio(index).
    Ref<SceneObject> weaponPoint;
    float hitBackSpeed = 6;  ///< Metres a second of knock-back when the hit gives none.
    bool enableAttackRotation = false;
    bool TestIdle = false;  ///< Never chooses a target and does not turn while moving.

    // The life of one use.
    float maxHp = 100;
    float hp = 0;
    float preHp = 0;
    int enemyLevel = 0;
    float damage = 0;
    float spDamage = 0;
    float boomDamage = 0;
    float attackInterval = 0;  ///< Seconds between two attacks.
    Ref<IEnemyHitAble> target;
    Ref<IEnemyHitAble> invadeTarget;
    EnemyType eType = EnemyType::NONE;
    float curSpeed = 0;
    EnemyState* state = nullptr;
    EnemyState* preState = nullptr;
    EnemyState* pauseRecorderState = nullptr;
    Ref<EnemyRagdoll> ragdoll;
    Ref<EnemyVisibleListener> visibleListener;
    Ref<Renderer> combinedRenderer;
    Ref<Renderer> afterMesh;  ///< The whole body's renderer while a cut one stands in for it.
    DamageInfo lastDamage;
    bool hasLastDamage = false;
    float hurtFreezeTime = 0;
    std::array<float, kHurtIdCount> hurtID{};
    int hurtIDIndex = 0;
    float sqrtDistancesToTarget = 0;  ///< The cached squared distance to the target, despite its name.
    int moveActionID = 0, escapeActionID = 0, attackActionID = 0;
    int waitAndAppearActionID = 0;
    bool isFast = false;
    bool runToEscape = false;
    float timeScaleRatio = 1;
    bool isPaused = false;      ///< Frozen: the step does nothing.
    bool isGamePaused = false;  ///< The battle is paused.
    Defence enemyDefence;
    Ref<Player> player;
    Ref<EnemyWeapon> weapon;
    std::shared_ptr<EnemyPatrolInfo> patrolInfo;
    EnemyRecycleMode recycleMode = EnemyRecycleMode::NONE;
    float recycleParam = 0;
    float hurtTime = 0;     ///< Game seconds of the last hurt reaction.
    float hitbackTime = 0;  ///< Game seconds of the last knock-back.
    bool isAttacking = false;
    float attackDuration = 0;  ///< Seconds before the next attack may start.
    bool inContinueAttack = false;
    Vec3 nextPathPoint{0};
    Vec3 linkStart{0}, linkEnd{0};
    int linkArea = -1;
    Vec3 linkDirection{0};
    Vec3 caculatedEndPos{0};
    float curveValue1 = 0;
    float findPathTime = 0;
    float stateDuration = 0;
    Ref<Camera> mainCamera;
    float displayHpTime = -9999;
    Vec3 hitbackDirection{0};
    std::vector<std::shared_ptr<PlayerDot>> dotList;
    Ref<SceneObject> objEffect;  ///< The stun effect above the head.
    bool canMove = true;
    bool MeleeHurt = false;
    Vec3 jumpStartPos{0}, jumpEndPos{0};
    Quat jumpEndRot{1, 0, 0, 0};
    bool canDoJumpOffset = false;

    static EnemyCategory GetEnemyCategory(EnemyType type);
    static StagePropTargetType GetStagePropTargetType(EnemyCategory category);

    // Set-up by spawn points, before Init.
    void SetPatrolInfo(std::shared_ptr<EnemyPatrolInfo> info);
    void SetInvadeTarget(IEnemyHitAble* invade);
    void SetRecycleParam(EnemyRecycleMode mode, float param);
    /// The enemy's name is its object's, however that was given ("E_" and the battle's count).
    const std::string& Name() const;
    void SetName(const std::string& name);
    void SetDeadCallback(Action<BaseEnemy&, bool> callback) { onDieCallback_ = std::move(callback); }
    void SetSimulateDead(Action<BaseEnemy&> callback) { onSimulateDie_ = std::move(callback); }
    void SetHitCallBack(Action<> callback) { onHitCallback_ = std::move(callback); }
    /// A lure: the enemy goes for `focus` until it is cleared.
    void SetForceFocusTarget(IEnemyHitAble* focus);

    /// Starts a life from a pool: kind, first state, animation variant of the first state, the spawn entry.
    virtual void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info);
    virtual void InitData(const EnemySingleData& data);
    virtual void DoEquipWeapon(EnemyWeapon* carried);
    virtual void UnloadWeapon();

    // The battle root's calls.
    /// One frame of game time, `dt` seconds.
    virtual void DoLogic(float dt);
    virtual void DoPause(bool pause);
    void DoFreeze(bool freeze);
    virtual void DoRecycle();
    virtual void OnSceneTargetChanged();
    /// The battle is paused (DoPause), or the enemy frozen (DoFreeze).
    bool IsPaused() const { return isGamePaused; }
    bool IsFrozen() const { return isPaused; }
    EnemyState* State() const { return state; }
    EnemyType EType() const { return eType; }
    EnemyType GetEnemyType() const { return eType; }
    /// The object of the first body collider on that humanoid bone, or nullptr.
    SceneObject* GetHurtObj(int bone) const;

    // States.
    virtual void SetState(EnemyState* next);
    /// Enters `first` without leaving the present state.
    void InitState(EnemyState* first);
    /// Writes a state's animator parameters; -1 lets the key choose the variant.
    virtual void SetAction(StateKey key, int actionID);
    virtual void SetMoveAction(bool isEscape);
    /// The animator says the animation of state `key` has ended.
    void OnActionEnd(StateKey key) override;
    virtual void CheckActionAfterHurt();
    virtual void DoWakeUp();
    virtual void DoIdle(float dt);
    virtual void DoWait(float dt);
    virtual void EnterWait() {}
    virtual void ExitWait() {}
    virtual void DoAppear(float) {}
    virtual void DoPatrol(float dt);
    virtual void ExitPatrol() {}
    virtual void DoEnterAttack() {}
    virtual bool CanContinueAttack() { return false; }
    virtual void ContinueAttack() {}
    virtual void DoAttack(float dt);
    virtual void OnAttack();
    virtual void SetAttackActionID();
    virtual void ExitAttack();
    virtual void DoSkill(float) {}
    virtual void ExitSkill() {}
    virtual void DoSprintLogic(float) {}
    virtual void ExitSprint() {}
    virtual void EnterSprint() {}
    virtual void EnterMove() {}
    virtual void ExitMove() {}
    virtual void EnterWalkHide() {}
    virtual void DoWalkToHide(float) {}
    virtual void ExitWalkHide() {}
    virtual void DoCover(float) {}
    virtual void EnterCover() {}
    virtual void ExitCover() {}
    virtual void EnterCoverAttack() {}
    virtual void DoCoverAttack(float) {}
    virtual void ExitCoverAttack() {}
    virtual void SetShadowVisible(bool) {}
    virtual void FindHumanBones() {}
    void DoEnterShowState();
    void DoExitShowState();

    // Movement.
    virtual void DoMove(float dt, bool isEscape);
    /// One frame of the chase at a speed closing on `gait`: replans when due, steps, then attacks or takes a link.
    void ChaseStep(float dt, float gait);
    /// Turns towards the next path point and moves towards it at a speed closing on `gait`, keeping apart.
    void StepTowardsNextPoint(float dt, float gait);
    bool OnNavLink() const;
    bool NearNextPathPoint() const;
    /// Jumps or climbs the link the enemy stands on; false when it stands on none.
    bool EnterLinkIfOnOne();
    virtual void DoFindPath();
    virtual void CaculateLinkData();
    /// True when the line of sight to the target meets a wall or floor.
    virtual bool RaycastWall();
    void RotateToTarget(float dt);
    void RotateToTarget(const Vec3& position, float dt);
    void CompleteOffmeshLink();
    void DoClimb(float dt);
    void PreprocessJumpData();
    void DoJump(float dt);
    void DoExitJump();
    /// The jump animation's take-off event.
    void CanDoJumpOffset() { canDoJumpOffset = true; }
    void InitPatrolParam();
    /// The wake-up state's turn towards the target.
    void DoWakeUp(float dt);
    Vec3 NextPathPoint() const { return nextPathPoint; }

    // Targets and reach.
    void CheckTarget();
    IEnemyHitAble* Target() const;
    /// True without a target too.
    bool TargetIsDead() const;
    float SqrtDistancesToTarget();
    bool CanWakeUp();
    virtual bool CheckGuardRadius();
    virtual bool CanAttack();
    bool IsAttacking() const { return isAttacking; }
    float AttackDuration() const { return attackDuration; }
    bool InContinueAttack() const { return inContinueAttack; }
    /// The attack animations' events.
    virtual void EnableAttackBox(int index);
    virtual void DisableAttackBox();
    virtual float GetSpecialAttack() { return 0; }
    /// The damage over time an attack box hands its target, or none.
    virtual std::shared_ptr<PlayerDot> GetDot() { return nullptr; }

    // Hits and death.
    /// A hit; its knock-back flag is settled by the weapon kind on the enemy's own copy.
    virtual void OnHit(const DamageInfo& hit);
    virtual bool CanKill(float damage, const EnemyCollider* hitCollider);
    virtual bool CanGetHurt();
    virtual void OnHurt();
    virtual void DoHurt(float dt);
    virtual void ExitHurt();
    virtual int GetActionIdByHurtBone(int bone);
    void CaculateHurtID(float dt);
    float SetHurtID(int index, float value, float dt);
    void ClearHurtID();
    virtual void SetAimedByPlayer(bool aimed);
    void OnGetDot(std::shared_ptr<PlayerDot> dot);
    virtual void CaculateDot(float dt);
    virtual void OnDotInterval(PlayerDot& dot);
    virtual void OnDotDuration(PlayerDot& dot);
    void EnableDotEffect(PlayerDot& dot, bool enable);
    virtual void OnDead(bool isRecycle);
    virtual void OnDissolveComplete();
    /// Puts back a body that lost a limb.
    void ReSume();
    /// Cuts off the limb of a body zone (EnemyBodyHitZone: 0 head .. 5 right leg) and throws it loose.
    void CreateLimbs(int zone);
    virtual void DisplayHurtInfo(const Vec3& position, int shown, bool critical);
    void OnSimulateComplete() override;
    bool IsDead() const;

    // Hit points and bar.
    float HP() const { return hp; }
    float MaxHP() const { return maxHp; }
    const Defence& GetDefence() const { return enemyDefence; }
    const DamageInfo& LastDamage() const { return lastDamage; }
    /// The last hit took the hit points from at least maxHp x percent to below it.
    bool IsHPCross(float percent) const;
    virtual void RotateHpSlider();
    virtual void SetHp();
    virtual void ResetHp();
    virtual void HideHp();
    bool IsVisible() const;
    /// Game seconds since the body was last seen.
    float InvisibleDuration() const;
    void SetTimeScaleRatio(float ratio);

    // Sound.
    virtual void PlayAudio(const std::shared_ptr<AudioClip>& clip);
    virtual void PlayAudio(StateKey key);
    /// An animation key frame's sound, from bindAudioClips.
    void PlayKeyFrameAudio(int index);
    /// A test switch: no target, ever.
    void Test();

protected:
    void OnWake() override;
    void OnFrame() override;
    /// The reach the template gives, in metres, which a carried weapon's reach replaces for a life.
    float TemplateAttackRadius() const { return templateAttackRadius_; }

    // The parts of a life that the kinds' own set-ups share.
    /// Hands the attack boxes and body parts to this enemy.
    void BindParts();
    /// Varies the gaits by up to a tenth either way, so that a crowd does not walk in step.
    void VarySpeeds();
    /// The set-up every kind shares: player and kind, listeners, agent and animator on, ragdoll animated, the last
    /// life's dots, stun, weapon and reach dropped, the spawn entry's flags and variants, the kind's values at its
    /// level, able to move; then ResetLife for the kind's own fields.
    void BeginLife(EnemyType type, int actionID, const EnemySpawnInfo& info);
    /// A hand weapon, one of the five at random.
    void EquipRandomWeapon();
    /// Bar, target, shadow and the first state, entered directly.
    void EnterLife(EnemyState* first, bool appearVoice);
    /// A kind's own per-life fields, cleared at each set-up.
    virtual void ResetLife() {}
    /// What a kind holds in the scene (a marker, a cover point) let go of when the body leaves without dying.
    virtual void OnLeaveLife() {}
    /// A real death's drops, kill report and head-shot mark.
    void DropAndReport();
    virtual void PlayDeathVoice();
    virtual void PlayAttackVoice();
    /// The kind's own `deadAudio`, as a sound at the body.
    void PlayDeadAudioAtBody();
    void RunHitCallback();
    /// The first steps of the kinds' own hits: the hit callback, the damage through the defence, hit points (and
    /// bar), the last hit, blood at the hit, a killing head shot too, and the number. Returns the damage taken.
    float ApplyPlainHit(const DamageInfo& hit, bool updateBar, bool clampNumber);
    /// A damage number as shown: at least 1, at most 99999.
    static int ShownDamage(float amount);
    /// A damage number of the kinds that do not clamp it; a value no int holds shows as 99999.
    static int UnclampedShownDamage(float amount);

    /// The head-shot mark over the head (the animator's head bone, else `headTrans`) of an enemy a head shot felled.
    void ShowHeadShotMark();
    /// The death report to the spawn point, once per life.
    void ReportDeath(bool isRecycle);
    /// Opens a new life's death report and unseen-time count; kinds with a set-up of their own call it.
    void BeginReportedLife();
    /// A kind that holds a one-shot state on purpose (a kneel held while a core is open) restarts the guard that
    /// lets go of states whose animation never reports its end.
    void RestartActionWatch() { actionElapsed_ = 0; }
    /// Tells whoever asked (SetHitCallBack) that a hit landed.
    void CallHitCallback() {
        if (onHitCallback_) onHitCallback_();
    }
    /// The kind's values at `level` from the enemy table.
    virtual EnemySingleData ReadData(EnemyType type, int level);
    /// A real kill told to the data hub: statistics, achievements, daily tasks.
    virtual void ReportKill(const DamageInfo& last, EnemyCategory category);
    void ReleaseStunEffect();
    void DropWeaponAndForget();

private:
    Routine DisableNavNextFrame();
    void ApplyRecycleRule();
    void Look(const Vec3& direction, float factor, bool flat);
    void WatchActionEnd(float dt);
    /// This frame's move away from enemies that stand too close.
    Vec3 KeepApart(float dt);

    Action<BaseEnemy&, bool> onDieCallback_;
    Action<BaseEnemy&> onSimulateDie_;
    Action<> onHitCallback_;
    float templateAttackRadius_ = 1;
    float initTime_ = 0;  ///< Game seconds when this life began; unseen time counts from it.
    bool deathReported_ = true;
    float actionElapsed_ = 0;   ///< Game seconds since the state (or the last flinch) began.
    float jumpHipsHeight_ = 0;  ///< Metres from the feet to the hips when the jump began.
    Ref<NavLink> linkLink_;     ///< The link being crossed, closed to others meanwhile.
    Ref<Material> hpMat_;
};

}  // namespace mortwake
