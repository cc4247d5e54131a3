#pragma once

#include "menu/map/sp_stage_pop_card.h"

namespace mortwake {

/// The special-stage chooser's card of the stage that sets the weapon.
class SpStageGunCard : public SpStagePopCard {};

}  // namespace mortwake
