/*
 * Draws one good of the PVP store and carries its purchase through. Init ties the cell to a table
 * row, Buy asks that row to take payment, and OnBought hands over the goods or says that coins are
 * short. The row's saved state decides which button shows, and this class reads that state without
 * writing it.
 */
#include "menu/pvp/pvp_store_item.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data.h"
#include "data/items/item_base_data.h"
#include "data/items/item_base_data_manage.h"
#include "data/pvp/pvp_store_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(PVPStoreItem, Component,
         FIELDS(buyBtn, boughtBtn, buyType, itemImg, buyPriceTxt, itemCount, buyBtnTxt, boughtBtnTxt, itemName),
         METHODS(Refresh, Buy));

void PVPStoreItem::Init(PVPStoreData* data) {
    storeData = data;
    if (!data) return;
    store_ui::SetSprite(buyType, store_ui::CurrencySprite(ConsumeType::PVPCoin));
    if (const ItemBaseData* item = ItemBaseDataManage::GetData(data->itemID)) {
        store_ui::SetSprite(itemImg, store_ui::NamedSprite(item->icon));
        store_ui::SetKey(itemName, item->name);
    }
    store_ui::SetText(buyPriceTxt, std::to_string(data->priceNum));
    store_ui::SetText(itemCount, "X" + std::to_string(data->itemCount));
    Refresh();
}

void PVPStoreItem::Refresh() {
    // A cell with no row counts as locked, which hides both buttons.
    const PVPStoreState state = storeData ? storeData->saveData.state : PVPStoreState::Lock;
    store_ui::SetShown(boughtBtn, state == PVPStoreState::Bought);
    store_ui::SetShown(buyBtn, state == PVPStoreState::Active);
}

void PVPStoreItem::Buy() {
    store_ui::Play(UIEffect::Click);
    if (!storeData || storeData->saveData.state != PVPStoreState::Active) return;
    // The answer may come after this cell is gone, so the callback holds a Ref and looks it up
    // again instead of keeping a bare this.
    Ref<PVPStoreItem> self(this);
    storeData->Buy([self](bool paid) {
        if (PVPStoreItem* item = self.TryGet()) item->OnBought(paid);
    });
}

void PVPStoreItem::OnBought(bool paid) {
    if (!paid) {
        store_ui::Tip(text::EnumName(ConsumeType::PVPCoin) + "Is_Lack");
        return;
    }
    ItemBaseDataManage::CollectData(storeData->itemID, storeData->itemCount);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(storeData->itemID, storeData->itemCount, 0);
    // Swaps the buttons if the row's state now reads Bought.
    Refresh();
}

}  // namespace mortwake
