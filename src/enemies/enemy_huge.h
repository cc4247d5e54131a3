#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/game_message_type.h"
#include "enemies/boss_enemy.h"

namespace mortwake {

class EnemyCollider;
class HelicopterContainer;
class HugeEnemySpecialCollider;
class HugeSpecialAttackTrigger;
class PlayerDestroyAbleBullet;

/// The giant boss that stands in place. On foot (chapter 2) it strikes ahead, sweeps a player who lingers in front
/// and strikes from under the ground at one who lingers behind; against the helicopter (chapter 3) it beats,
/// smashes a building or throws what the player can shoot down, whenever the helicopter holds. Ordinary damage only
/// brings it to its knees, exposing a core: it dies at its last core break and otherwise stands up whole again.
class EnemyHuge : public BossEnemy, public IMessageHandler {
public:
    static constexpr int ATTACK_NORMAL = 0, ATTACK_SWEEP = 1, ATTACK_UNDERGROUND = 2, ATTACK_BEAT = 3,
                         ATTACK_HITBUILDING = 4, ATTACK_THROW = 5;
    static constexpr int kAttackKinds = 6;
    static constexpr int kStrikeTriggers = 3;
    static constexpr int CHAPTER_2 = 2, CHAPTER_3 = 3;
    enum class EnemySpeed { NORMAL = 0, SLOW = 1 };

    // The boss.
    Ref<EnemyCollider> coreColliderBlock;  ///< Armour over the core; hidden while the core is exposed.
    float coreMaxHp = 0.3f;                ///< Core hit points as a share of max HP.
    int coreHurtNumsChapter2 = 3, coreHurtNumsChapter3 = 3;
    float hurtIdleTime = 5;       ///< Seconds the core stays exposed.
    std::vector<float> attackCD;  ///< Seconds of each attack's cooldown, by attack id.
    std::array<float, kAttackKinds> curAttackCD{};
    float commonCD = 2;        ///< Seconds before the first attack on foot; counts down once.
    float durationFront = 5;   ///< Seconds in front before the sweep.
    float durationBehind = 5;  ///< Seconds behind before the strike from below.
    int coreBone = 8;          ///< Humanoid bone of the core's hit part.
    int curAttackActionID = -1;
    int curHurtActionID = 0;
    float playerPosDuration = 0;  ///< Seconds since the last front or behind message.
    GameMessageType playerPos = GameMessageType{};
    Quat defaultRot{1, 0, 0, 0};
    int curChapter = 0;
    float coreHp = 0;
    float hurtIdleDuration = 0;
    bool inHurtIdle = false;
    float curSpeedRatio = 1, targetSpeedRatio = 1;
    EnemySpeed speedState = EnemySpeed::NORMAL;
    int coreHurtNums = 0;  ///< Core breaks still needed.
    Ref<HelicopterContainer> playerContainer;

    // The attacks.
    std::vector<float> warningTime;  ///< Seconds of warning before each attack strikes.
    std::array<float, kAttackKinds> curWaringTime{};
    std::vector<std::string> waringEffect, attackEffect;  ///< Templates; entries 0 and 1 are used.
    std::array<Ref<SceneObject>, kAttackKinds> instantiateWarningEffect;
    Ref<SceneObject> coreTransform;                 ///< The laser's emitter.
    Ref<HugeSpecialAttackTrigger> underAtkTrigger;  ///< The pattern of the three strikes from below.
    Ref<SceneObject> laserEffect;
    Ref<SceneObject> throwAnchor1, throwAnchor2;
    std::string boosHugeBullet1;  ///< Template of what it throws.
    Ref<SceneObject> attackAnchor0, attackAnchor1;
    float slowSpeed = 0.1f;  ///< Animation speed while slowed.
    std::vector<Ref<HugeEnemySpecialCollider>> keyPoints;
    float startAngle = 30;  ///< Degrees; how far short of the helicopter the laser starts.
    bool startTakePlace = false, startLaser = false;
    Quat startRot{1, 0, 0, 0}, endRot{1, 0, 0, 0}, origionRot{1, 0, 0, 0};
    float lerpCounter = 0;
    std::vector<Ref<HugeSpecialAttackTrigger>> specialAtkTrigger;
    std::array<bool, kStrikeTriggers> triggerPlaced{};
    bool canStartCheckAttackPos = false;
    Vec3 attackUnderGroundOrigion{0};
    Ref<PlayerDestroyAbleBullet> attackThrowObj;
    Vec3 recordPlayerPos{0};
    Ref<SceneObject> recordEnemyTrans, recordAttackAnchor;

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void SetHp() override;
    void ResetHp() override;
    void DoIdle(float dt) override;
    /// It never walks: a chase the shared rules start stands it idle again.
    void DoMove(float, bool) override { SetState(IDLE_STATE); }
    void DoAttack(float dt) override;
    void OnAttack() override;
    void DoHurt(float dt) override;
    void OnHurt() override;
    void OnHit(const DamageInfo& hit) override;
    void SetAction(StateKey key, int actionID) override;
    void OnActionEnd(StateKey key) override;
    void OnDead(bool isRecycle) override;
    float GetSpecialAttack() override { return damage; }
    int GetActionIdByHurtBone(int) override { return -1; }
    void HandleMessage(GameMessageType type) override;

    // Key frames of the attack clips.
    void ShowWaringEffect(int index);
    void ShowAttackEffect(int index);
    void OnHugeSpecialAttack(int index);
    void OnAttackAction();
    void ShowKeyPoint();
    void DoSlow();
    void DoNormal();
    /// A key point was hit and broke.
    virtual void OnKeyPointBreaked(HugeEnemySpecialCollider& point);
    void HideKeyPoints();
    void EnableLaser();
    void DisableLaser();
    /// Ends the core's exposure: by its break, or by its time running out.
    void BreakHurtIdle(bool coreBreak);
    /// The attack the boss would choose now, or -1.
    int ChooseAttack() const;

protected:
    void OnWake() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUpAttackKit();
    void MakeAnchors();
    void TakeHelicopter();
    void DestroyWarnings();
    void DestroyWarning(int index);
    void PlaceStrikeTrigger();
    /// A lump still in the hand: thrown at the rider when `launch` and there is one, else destroyed.
    void ReleaseHeldThrown(bool launch);
    void LaunchThrown();
    void StepLaser(float dt);
    Routine PutAwayStrike(int index);
    Routine CaculateRotations();
    SceneObject* RiderNode() const;
    float AttackCooldown(int id) const;

    float templateCommonCD_ = 2;
};

}  // namespace mortwake
