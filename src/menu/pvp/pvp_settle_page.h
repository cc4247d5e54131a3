#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"
#include "menu/pvp/pvp_score_board.h"

namespace mortwake {

class P2PSettleCard;

/// The settlement of a scored match: the won and lost cards of the short kind.
class PVPSettlePage : public GamePage {
public:
    Ref<P2PSettleCard> p2pSuccCard, p2pFailCard;
    PVPType curType = PVPType::P2P;

    void Show() override;
    /// Goes back to the page before, as Back does.
    void Close() override;
    void OnBack() override { Close(); }
    void SetType(PVPType _ppType);

private:
    void SetUpCards();
    bool leaving_ = false;  // set while the back action runs, whose own close ends here
};

}  // namespace mortwake
