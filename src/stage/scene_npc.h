#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game_message_type.h"
#include "battle/damage_info.h"
#include "battle/i_action_lisener.h"
#include "battle/i_enemy_hit_able.h"
#include "battle/i_weapon_owner.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "stage/npc_state.h"

namespace mortwake {

class Animator;
class AudioClip;
class AudioSource;
class BaseEnemy;
class NavAgent;
class Player;
class WeaponBase;

/// The scene NPCs' looks; each names its template under "Prefabs/NPC/".
enum class NPCType { NONE = 0, NPC_MAN = 1, NPC_WOMAN = 2, NPC_GIRL = 3 };
/// An NPC's gait.
enum class NPCMoveAction { HURT_MOVE = 0, NORMAL_MOVE = 1, RUN = 2 };
/// How the move state steers.
enum class NPCMoveMode { FollowPlayer = 0, PathMove = 1 };

/// A friendly character of a stage: a survivor the player escorts or protects, or an unmanned gun that follows the
/// player for a while. It shoots enemies within its reach, follows the player or walks to a point, plays scripted
/// actions, is hurt, killed and revived, and pauses with the battle.
class SceneNPC : public Component,
                 public IEnemyHitAble,
                 public IActionLisener,
                 public IWeaponOwner,
                 public IMessageHandler {
public:
    /// The action that lasts until the next order.
    static constexpr float kUntilNextOrder = 3.4028235e38f;
    static constexpr int kUnmannedAction = 10;    ///< The unmanned gun's unfolding.
    static constexpr float kUnmannedSeconds = 2;  ///< How long it unfolds.
    static constexpr float kSpeedLerp = 3;        ///< Per second, toward the gait's speed.
    static constexpr float kAttackTurnLerp = 5;   ///< Per second, toward the target.
    static constexpr float kSpecialTurnLerp = 2;  ///< Per second, toward what a special action faces.
    static constexpr float kArriveSqr = 0.01f;    ///< Square metres from a path's end that count as there.

    // Template values.
    float hurtWalkSpeed = 1, walkSpeed = 2, runSpeed = 3;  ///< Metres a second of each gait.
    float attackRadius = 5;                                ///< Metres within which it picks enemies.
    float dis2Player = 3;                                  ///< Metres it keeps from the player.
    float checkEnemyInterval = 1;                          ///< Seconds between enemy searches.
    float horizontalDelta = 1;                             ///< Metres of height a target may differ by.
    BodyType bodyType = BodyType::Medium;
    float maxHp = 100;
    Ref<AudioSource> audioSource;
    Ref<Animator> animator;
    Ref<NavAgent> nav;
    Ref<SceneObject> gunAnchor;
    std::vector<Asset<AudioClip>> hurtClip;
    Asset<AudioClip> deadClip;
    Ref<SceneObject> aimPoint;  ///< Where enemies aim; an unmanned NPC fires from it.
    bool isNoMan = false;
    float timeDestroy = 0;  ///< Seconds an unmanned NPC lives.

    // Run-time values.
    int sceneID = 0;
    Vec3 curDestination{0};
    NPCMoveMode moveMode = NPCMoveMode::FollowPlayer;
    NPCMoveAction moveAction = NPCMoveAction::NORMAL_MOVE;
    int weaponType = -1;  ///< -1 without a gun.
    int npcLevel = 0;
    float hp = 100;
    bool unbeatable = false;

    SceneNPC();
    ~SceneNPC() override;

    /// Sets the level's hit points, the gun "Prefabs/Weapon/<weaponName>" (none when empty), joins the bus and
    /// enters the first state.
    void Init(int level, NPCMoveAction action, int id, const std::string& weaponName);
    /// Walks to `destination`, then runs `arrived`.
    void SetMoveParam(const Vec3& destination, NPCMoveAction action, Action<> arrived);
    /// Follows the player.
    void SetMoveParam(NPCMoveAction action);
    void SetSpeed(NPCMoveAction action);
    /// Follows the player at a walk.
    void Move();
    /// Plays special action `actionID` for `duration` seconds facing `target`, then runs `over`; 0 is idle.
    void SetSpecialParam(int actionID, float duration, Ref<SceneObject> target, Action<> over);
    void Special(int actionID);
    void Special();
    void DoIdle();
    void Hurt();
    void SetUnbeatable(bool on) { unbeatable = on; }
    void SetAction(StateKey key);
    void DoPause(bool paused);
    void DoRebirth();
    void Dead();
    /// Deactivates and destroys the NPC's object.
    void DestroySelf();

    int SceneID() const { return sceneID; }
    WeaponBase* Weapon() const;
    float MaxHP() const { return maxHp; }
    float HP() const { return hp; }
    /// The state it is in, or nullptr before `Init`.
    NpcState* State() const { return state_; }
    StateKey CurrentKey() const;
    BaseEnemy* CurrentEnemy() const;
    /// The last special action ordered, 0 for idle; whether it follows the player.
    int SpecialAction() const { return specialAction_; }
    bool Following() const;
    const std::vector<std::shared_ptr<PlayerDot>>& Dots() const { return dotList_; }

    // What enemies see of it.
    float GetDisturbRadius() const override { return 0; }
    SceneObject* GetTransform() override { return &Owner(); }
    void OnHit(float damage, PlayerHurtType type, const Vec3& position, HurtEffect effect) override;
    bool IsDead() const override;
    void OnGetDot(std::shared_ptr<PlayerDot> dot) override;
    float GetMaxHP() const override { return maxHp; }
    void OnGetDotArea(bool) override {}
    SceneObject* GetAimPoint() override;

    void OnActionEnd(StateKey key) override;
    BodyType GetBodyType() const override { return bodyType; }
    WeaponOwnerType GetOwnerType() const override { return WeaponOwnerType::NPC; }
    const WeaponDmgAddition& GetWeaponDmgAddition() const override { return dmgAddition_; }
    void HandleMessage(GameMessageType type) override;

    /// The gun fires, at the attack animation's shot frame.
    void OnShoot();

    // What the states call.
    void SetState(NpcState& next, bool isSubState);
    /// Returns to `next` at the end of the sub-state now running, or changes to it at once.
    void SetState(NpcState& next);
    void DoIdle(float dt);
    void DoMove(float dt);
    void DoAttack(float dt);
    void DoSpecial(float dt);
    void ShowGun(bool shown);
    void StopNav();
    void ClearEnemy();
    /// The next enemy search comes at once.
    void SearchSoon();

    NpcIdle IDLE_STATE;
    NpcMove MOVE_STATE;
    NpcAttack ATTACK_STATE;
    NpcHurt HURT_STATE;
    NpcSpecial SPECIAL_STATE;
    NpcDead DEAD_STATE;
    NpcPause PAUSE_STATE;

private:
    void OnFrame() override;
    void OnDestroy() override;

    void MakeGun(const std::string& weaponName);
    void ListenToActions();
    /// The point a following NPC keeps near.
    Vec3 KeepNearPoint() const;
    /// Counts down to the next search; whether a target was found (and the attack entered).
    bool SearchEnemy(float dt);
    bool SelectAttackTarget();
    /// Whether an enemy still fights: alive and among the battle's live enemies.
    static bool InPlay(const BaseEnemy* enemy);
    void PlayAt(const Asset<AudioClip>& clip);
    void OnDotInterval(PlayerDot& dot);
    void OnDotOver(PlayerDot& dot);
    Player* ThePlayer() const;

    NpcState* state_ = nullptr;
    NpcState* pausedFrom_ = nullptr;  ///< The state a pause returns to.
    Ref<WeaponBase> weapon_;
    Ref<BaseEnemy> curEnemy_;
    Ref<SceneObject> specialTarget_;
    float specialStateDuration_ = 0;
    float checkEnemyDuration_ = 0;
    float curSpeed_ = 0, targetSpeed_ = 0;
    WeaponDmgAddition dmgAddition_;
    Action<> moveActionOver_;
    Action<> specialActionOver_;
    std::vector<std::shared_ptr<PlayerDot>> dotList_;
    float curTime_ = 0;
    int specialAction_ = 0;
    bool registered_ = false;
};

}  // namespace mortwake
