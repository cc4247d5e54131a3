#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

/// A darove that sends a pulse of radiation every so often to every target about it, doubled close by; it never
/// flinches.
class EnemyRadiate : public BaseEnemy {
public:
    float specialDmg = 0.1f;  ///< Factor on its damage per pulse.
    float interval = 1;       ///< Seconds between pulses.
    float outerCircle = 6;    ///< Metres on the template; squared metres once awake.
    float innerCircle = 3;    ///< Likewise; strictly inside it a pulse counts twice.
    float counter = 0;

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void DoHurt(float dt) override { CaculateHurtID(dt); }
    void CountInterval(float dt);
    void DoRadiate();

protected:
    void OnWake() override;
};

}  // namespace mortwake
