/*
 * Describes `SpStageGunCard`, which takes all its behaviour from `SpStagePopCard`.
 */
#include "menu/map/sp_stage_gun_card.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(SpStageGunCard, SpStagePopCard);

}  // namespace mortwake
