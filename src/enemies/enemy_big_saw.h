#pragma once

#include <vector>

#include "battle/camera_shaker.h"
#include "enemies/saw_enemy_base.h"

namespace mortwake {

/// A giant saw that never walks: it sweeps on a fixed timer, and every `skillCdTime` seconds slams the ground,
/// knocking the player down and raining falling objects from the arena's two drop points. Chest hits stun it.
class EnemyBigSaw : public SawEnemyBase {
public:
    static constexpr int kDropsPerSide = 20;
    static constexpr float kDropDelay = 1.5f;     ///< Seconds from the slam to the first drop.
    static constexpr float kDropInterval = 0.5f;  ///< Seconds between two drops.
    static constexpr float kSweepSide = 5;        ///< Metres along x beyond which a sweep goes to that side.

    float actionTime = 3;  ///< Seconds between two attacks while in MOVE.
    float curActionTime = 3;
    float skillCdTime = 30;  ///< Seconds between two slams.
    float curSkillTime = 30;
    float timeWakeUp = 5;  ///< Seconds a waiting big saw waits before it wakes.
    std::vector<Ref<SceneObject>> listLeftSkillDrop, listRightSkillDrop;
    Ref<SceneObject> tranDropLeft, tranDropRight;
    CameraShakeArgs ShakeArgs;
    float curHurtPercent = 0.05f;  ///< Share of max HP of chest damage that stuns.
    float curHurtCount = 0;
    float StunTime = 10;
    float curStunTime = 10;

    bool UsesBossBar() const override { return false; }
    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void DoWait(float dt) override;
    void DoMove(float dt, bool isEscape) override;
    void DoAttack(float) override {}
    void OnAttack() override;
    void DoSkill(float dt) override;
    void DoHurt(float dt) override;
    void SetAimedByPlayer(bool) override {}
    void OnHit(const DamageInfo& hit) override;
    void SetAction(StateKey key, int actionID) override;
    void OnActionEnd(StateKey key) override;
    void OnDead(bool isRecycle) override;
    void OnDissolveComplete() override {}

    void OnSkillEnd() override;
    void OnSkillBreak() override;
    void StartDrop();

protected:
    void OnWake() override;
    /// The timers of a new life, as the template set them.
    void ResetTimers();
    /// The side a sweep goes to: 1 when the target stands beyond +x, 2 beyond -x, else 0.
    int SweepSide() const;
    float templateWakeUp_ = 5;

private:
    Routine DropItems(bool left);
    void StunStep(float dt);
};

}  // namespace mortwake
