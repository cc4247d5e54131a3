#include "battle/player_bag_hold.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerBagHold, Component, FIELDS(holsters));

}  // namespace mortwake
