#pragma once

#include <string>

#include "battle/player_dot.h"
#include "stage/landmine.h"

namespace mortwake {

class Animator;

/// The animal trap: laid as the mine, its burst holds the enemies it hurts in place. Spent with its use, it
/// destroys itself.
class ANIMALTRAP : public LANDMINE {
public:
    float damage = 1;
    float dotInterval = 1;
    float dotDuration = 5;
    Ref<Animator> curAni;
    std::string animationName;

    void Activate(const Vec3& direction) override;

protected:
    void SetOff(bool byContact) override;

private:
    Routine SpendAndDestroy();

    PlayerDot hold_;
};

}  // namespace mortwake
