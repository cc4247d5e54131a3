#include "menu/rewards/ads_tip_pop.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(AdsTipPop, GamePage, FIELDS(txt_Type, consumeType), METHODS(WatchClick, CloseClick));

namespace {

/// The offer for a kind; others offer nothing at the diamond position.
AdsTipPop::Offer OfferOf(ConsumeType type) {
    if (type == ConsumeType::Coin) return AdsTipPop::kCoinOffer;
    if (type == ConsumeType::Diamond) return AdsTipPop::kDiamondOffer;
    return {"", 0, AdsTipPop::kDiamondOffer.advertPosition};
}

}  // namespace

void AdsTipPop::Show() {
    GamePage::Show();
    Refresh();
}

void AdsTipPop::ShowAdTip(ConsumeType type) {
    consumeType = type;
    if (type != ConsumeType::Coin && type != ConsumeType::Diamond) {
        log::Error("传参：{}", text::EnumName(type));
        Hide();
        return;
    }
    // The tail is no key of the table, so it shows as it stands after the offer's name.
    if (UIText* label = txt_Type.TryGet()) label->SetText(OfferOf(type).key, "?");
}

void AdsTipPop::WatchClick() {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowADS(OfferOf(consumeType).advertPosition, {this, &AdsTipPop::OnAdvert});
}

void AdsTipPop::OnAdvert(bool watched) {
    if (!watched) return;
    const int amount = OfferOf(consumeType).amount;
    const int id = static_cast<int>(consumeType);
    ItemBaseDataManage::CollectData(id, amount);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(id, amount, 0);
    Close();
}

void AdsTipPop::CloseClick() {
    store_ui::Play(UIEffect::Cancel);
    Close();
}

}  // namespace mortwake
