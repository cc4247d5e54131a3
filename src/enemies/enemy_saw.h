#pragma once

#include <array>
#include <string>
#include <vector>

#include "enemies/saw_enemy_base.h"

namespace mortwake {

class TrailRenderer;

/// The chapter boss with the saw: it walks after its target, strikes, charges in a straight line, throws clamp
/// traps round the player, and at a share of its health turns angry for good (faster, harder, beyond flinching).
class EnemySaw : public SawEnemyBase {
public:
    enum class SAW_SKILL { NONE = -1, SPRINT = 0, TRAP = 1 };
    static constexpr const char* kTrapTemplate = "Prefabs/ProcessObject/jiazi";
    /// A second skill state, so that anger begun during a skill is a real change of state.
    static EnemyState* const ANGER_STATE;

    float hurtHpPercent = 0.1f;  ///< Share of max HP of damage since the last flinch that makes it flinch.
    float trapCD = 10;           ///< Seconds.
    float trapRange = 3;         ///< Metres round the target where traps land.
    int trapCount = 3;
    float sprintCD = 10;
    float commonSkillCd = 5;  ///< Seconds after any skill before the next may start.
    float trapDuration = 2;   ///< Seconds each thrown trap lasts.
    float sprintAttack = 1;   ///< Factor of a charge hit, compounded into the damage at each one.
    float angerAttack = 1;    ///< Factor on the damage once anger begins.
    float angerHP = 0.5f;     ///< Share of max HP at which anger begins.
    Ref<SceneObject> trapAnchor;
    std::vector<Ref<SceneObject>> whiteEye, redEye;  ///< Calm and angry eye glows, pairwise.
    Ref<SceneObject> angerEffect;
    Ref<SceneObject> moveSparkEffect;
    std::string stepEffect;  ///< Template of a footstep's dust.
    Ref<TrailRenderer> trail;

    bool anger = false;
    float hurtHp = 0;
    SAW_SKILL curSkill = SAW_SKILL::NONE;
    bool trapSkillTag = false;  ///< Trap spots are being collected.
    std::vector<Vec3> trapPos;
    float commonSkillCdCounter = 0;
    std::array<float, 2> skillCD{};  ///< Seconds left, by SAW_SKILL.

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void DoMove(float dt, bool isEscape) override;
    void OnAttack() override;
    void EnableAttackBox(int index) override;
    void DisableAttackBox() override;
    void DoSkill(float dt) override;
    void ExitSkill() override;
    void EnterSprint() override;
    void DoSprintLogic(float dt) override;
    void ExitSprint() override;
    void DoHurt(float dt) override;
    void OnHit(const DamageInfo& hit) override;
    void SetAction(StateKey key, int actionID) override;
    void OnActionEnd(StateKey key) override;
    void OnDead(bool isRecycle) override;
    void OnDissolveComplete() override;
    float GetSpecialAttack() override;

    void DoSprint();
    void DoTrap();
    void DoAnger();
    void DoThrowTrap();
    void ShowStepEffect();
    void AngerAttackReached();
    void OnSkillEnd() override;
    void OnSkillBreak() override;
    bool SkillReady(SAW_SKILL skill) const;

protected:
    void OnWake() override;

private:
    void CollectTrapSpot();
    void ShowAngerLook(bool angry);
};

}  // namespace mortwake
