/*
 * Fills one ranking row from the data and place picture its caller hands over.
 */
#include "menu/pvp/pvp_rank_child.h"

#include <string>

#include "app/ui_text.h"
#include "data/pvp/pvp_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(PVPRankChild, Component, FIELDS(numImg, nameTxt, powerTxt, scoreTxt), METHODS());

void PVPRankChild::Init(const PVPRankData& rankData, std::shared_ptr<Sprite> indexSp) {
    // The picture is moved on rather than shared, so indexSp must not be used below this line.
    store_ui::SetSprite(numImg, std::move(indexSp));
    store_ui::SetText(nameTxt, rankData.name);
    store_ui::SetText(powerTxt, std::to_string(rankData.power));
    store_ui::SetText(scoreTxt, std::to_string(rankData.score));
}

}  // namespace mortwake
