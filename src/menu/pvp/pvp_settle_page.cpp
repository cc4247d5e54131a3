/*
 * Prepares the settlement cards whenever the page is shown, or when a short match's type is set.
 * Leaving by Close or by Back takes the same route, with leaving_ telling the outer call from the
 * inner one.
 */
#include "menu/pvp/pvp_settle_page.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/pvp/p2p_settle_card.h"

namespace mortwake {

DESCRIBE(PVPSettlePage, GamePage, FIELDS(p2pSuccCard, p2pFailCard, curType), METHODS());

void PVPSettlePage::SetType(PVPType _ppType) {
    curType = _ppType;
    if (curType == PVPType::P2P) SetUpCards();
}

void PVPSettlePage::Show() {
    GamePage::Show();
    SetUpCards();
}

void PVPSettlePage::SetUpCards() {
    for (const Ref<P2PSettleCard>& card : {p2pSuccCard, p2pFailCard})
        if (P2PSettleCard* shown = card.TryGet()) {
            shown->Init();
            shown->Show();
        }
}

void PVPSettlePage::Close() {
    // The base back action closes the page through Close again; that inner call is the real close.
    if (leaving_) {
        // Cleared before the base close, so a page shown again can be left again.
        leaving_ = false;
        GamePage::Close();
        return;
    }
    leaving_ = true;
    GamePage::OnBack();
}

}  // namespace mortwake
