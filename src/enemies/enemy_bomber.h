#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

/// A darove that bursts when it dies.
// TODO: the burst's damage, chain and effect; here is the key frame of its death that sets it off.
class EnemyBomber : public BaseEnemy {
public:
    /// The death clip's key frame: the burst.
    virtual void DoBomb();
    // TODO: the thrown bomber's fall; here is what its thrower calls.
    /// Stands the bomber where it was thrown.
    void SetPosition(const Vec3& position) { Owner().SetPosition(position); }
    void InitAppearSpeed(float drop, float forward) {
        dropSpeed = drop;
        forwardSpeed = forward;
    }
    float dropSpeed = 1, forwardSpeed = 1;
    int Bursts() const { return bursts_; }

private:
    int bursts_ = 0;
};

}  // namespace mortwake
