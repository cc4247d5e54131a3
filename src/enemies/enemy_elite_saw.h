#pragma once

#include "enemies/saw_enemy_base.h"

namespace mortwake {

/// A saw-wielding darove of the ordinary kind with the saw boss's charge, but no traps, anger, boss bar or kill
/// report: it walks, strikes, and charges every `sprintCD` seconds of walking.
class EnemyEliteSaw : public SawEnemyBase {
public:
    float sprintCD = 10;        ///< Seconds of walking between charges.
    float sprintCdCounter = 0;  ///< Seconds until the next charge.

    bool UsesBossBar() const override { return false; }
    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoMove(float dt, bool isEscape) override;
    void DoSkill(float dt) override;
    void DoHurt(float dt) override;
    void OnHit(const DamageInfo& hit) override;
    void SetAction(StateKey key, int actionID) override;
    void OnActionEnd(StateKey key) override;
    void OnDead(bool isRecycle) override;
    void OnDissolveComplete() override {}

    void DoSprint();
    void OnSkillEnd() override;
    void OnSkillBreak() override;

protected:
    void OnWake() override;
};

}  // namespace mortwake
