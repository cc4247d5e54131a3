/*
 * Lists the card's image and label references for the engine's description, with no methods, as
 * Init and Show are empty.
 */
#include "menu/pvp/p2p_settle_card.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(P2PSettleCard, Component,
         FIELDS(stateImg, firstGunImg, sceondeGunImg, killNumTxt, scoreTxt, scoreTitleTxt, headShotTitle), METHODS());

}  // namespace mortwake
