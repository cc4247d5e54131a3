/*
 * Rebuilds the stun from the current fields on each request and lends out a pointer to its own
 * member.
 */
#include "stage/explosion_bullet.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EXPLOSION_BULLET, GrenadeProp, FIELDS(damage, dotInterval, dotDuration));

const PlayerDot* EXPLOSION_BULLET::BlastDot() {
    stun_ = PlayerDot(damage, dotInterval, dotDuration, DotType::STUN, false);
    return &stun_;
}

}  // namespace mortwake
