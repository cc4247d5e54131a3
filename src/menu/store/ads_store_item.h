#pragma once

#include "app/game_message_type.h"
#include "menu/store/store_item_base.h"

namespace mortwake {

class Button;

/// A row paid with a video: "Free" with today's plays left, or "Recieved" once they are used.
class ADSStoreItem : public StoreItemBase, public IMessageHandler {
public:
    Ref<Button> btn;
    Ref<UIText> btnTxt;
    Ref<Label> adsNumTxt;

    void Refresh() override;
    void BuySuccess() override;
    void HandleMessage(GameMessageType type) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
