/*
 * Describes the panel and its Show method by name.
 */
#include "app/tools/coin_panel.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(CoinPanel, Component, METHODS(Show));

}  // namespace mortwake
