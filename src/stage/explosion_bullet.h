#pragma once

#include "battle/player_dot.h"
#include "stage/grenade_prop.h"

namespace mortwake {

/// The stun bomb: a grenade whose burst also stuns the enemies it hurts.
class EXPLOSION_BULLET : public GrenadeProp {
public:
    float damage = 100;  ///< The stun's damage value.
    float dotInterval = 1;
    float dotDuration = 3;

protected:
    const PlayerDot* BlastDot() override;

private:
    PlayerDot stun_;
};

}  // namespace mortwake
