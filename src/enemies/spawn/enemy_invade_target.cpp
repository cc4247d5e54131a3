#include "enemies/spawn/enemy_invade_target.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemyInvadeTarget, Component);

}  // namespace mortwake
