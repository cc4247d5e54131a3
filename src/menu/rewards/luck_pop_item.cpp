/*
 * Describes the text and picture that LuckPop::Init fills for each slot.
 */
#include "menu/rewards/luck_pop_item.h"

#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(LuckPopItem, Component, FIELDS(diamondNumTxt, diamondImg));

}  // namespace mortwake
