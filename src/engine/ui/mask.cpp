/*
 * Describes the mask's two switches; it adds no behaviour itself.
 */
#include "engine/ui/mask.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(Mask, Component, FIELDS(inverted, showGraphic));

}  // namespace mortwake
