/*
 * Shows the player's PVP coins and the information panel, and opens the store page. The
 * information panel is set up on waking, while Show and Refresh bring it and the coin count up to
 * date.
 */
#include "menu/pvp/pvp_panel.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/pvp/pvp_info.h"
#include "menu/pvp/pvp_rank_child.h"
#include "menu/pvp/pvp_store_pop.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(PVPPanel, Component,
         FIELDS(pvpInfo, pvpPoint, pvpStoreTxt, rankPre, rankList, rankListTran, rankingTxt, rankNameTxt, rankPowerTxt,
                rankScoreTxt, rankTitleTxt, storeBtn, storeTxt),
         METHODS(Show, Refresh, StoreClick, Close));

void PVPPanel::OnWake() {
    if (PVPInfo* info = pvpInfo.TryGet()) info->Init();
    store_ui::SetKey(storeTxt, "PVP_STORE");
}

void PVPPanel::Show() {
    Owner().SetActive(true);
    Refresh();
}

void PVPPanel::Refresh() {
    if (PVPInfo* info = pvpInfo.TryGet()) info->Refresh();
    // The count is a snapshot, so coins spent or won later appear here at the next Refresh.
    store_ui::SetText(pvpPoint, std::to_string(ConsumeDataSystem::GetCount(ConsumeType::PVPCoin)));
}

void PVPPanel::StoreClick() {
    store_ui::Play(UIEffect::Click);
    // The panel is not closed here; the store opens as a page of its own.
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage<PVPStorePop>();
}

void PVPPanel::Close() {
    Owner().SetActive(false);
}

}  // namespace mortwake
