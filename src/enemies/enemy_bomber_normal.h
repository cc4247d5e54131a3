#pragma once

#include <string>

#include "enemies/base_enemy.h"

namespace mortwake {

/// A darove that bursts at the end of its death clip, hurting every target and every other enemy about it; a
/// darove it kills that way bursts in turn.
class EnemyBomberNormal : public BaseEnemy {
public:
    static constexpr float kEffectLift = 1;         ///< Metres above the feet the burst's effect stands.
    static constexpr float kShareOfEnemyHp = 0.7f;  ///< Of each other enemy's maximum health, before its defence.
    static constexpr float kBlastForce = 50;
    static constexpr float kLongestDeathClip = 4;  ///< Seconds after which a death clip without its key frame bursts.

    std::string bomberEffect;  ///< Template of the burst's effect.
    float bombRadius = 3;      ///< Metres.
    bool isRecycle = false;    ///< The death was a recycle.

    void OnHit(const DamageInfo& hit) override;
    void OnDead(bool recycle) override;
    void DoHurt(float) override {}
    /// The death clip's key frame.
    void DoBomb();
    void DoBombEffect();
    bool Burst() const { return burst_; }

protected:
    void ResetLife() override;

private:
    Routine BurstIfClipEndsWithout();
    bool burst_ = false;
};

}  // namespace mortwake
