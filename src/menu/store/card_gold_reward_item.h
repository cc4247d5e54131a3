#pragma once

#include "menu/store/card_reward_item.h"

namespace mortwake {

/// A card of the gold box, which stands where its 3D card lands.
class CardGoldRewardItem : public CardRewardItem {
public:
    void SetIndex(int _index) override;

protected:
    bool Accepts() override;
};

}  // namespace mortwake
