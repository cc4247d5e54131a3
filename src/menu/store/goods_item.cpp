/*
 * Shows one good of the exchange store and carries its purchase through. Init draws the row by its
 * saved state; a tap sends BUY to the row, and the answer comes back to BuyResult, which counts
 * the exchange, hands out the item once no exchanges are left and calls Init again to draw the
 * good as taken. The saved state in the row, not the button, decides whether a purchase counts.
 */
#include "menu/store/goods_item.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/item_base_data_manage.h"
#include "data/store/random_store_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE_ENUM(GoodsItem::BuyBtnState, CantBuy, CanBuy, Bought);
DESCRIBE(GoodsItem, Component,
         FIELDS(goodsImg, priceTypeImg, goodsNumTxt, priceNumTxt, itemName, boughtTxt, adsBtnTxt, buyBtn, coinImg,
                diamondImg, pvpCoinImg),
         METHODS(BuyBtnClick));

namespace {

SceneObject* PriceBlock(const Ref<UiImage>& icon) {
    UiImage* image = icon.TryGet();
    return image ? image->Owner().Parent() : nullptr;
}

}  // namespace

// Counts up from what is left: of 3 exchanges with 2 remaining it writes "1/3". Callers make sure
// that curRandomData is set.
void GoodsItem::DrawAdsProgress() {
    const RandomStoreData& row = *curRandomData;
    store_ui::SetText(adsBtnTxt, std::to_string(row.exchangeCount - row.saveData.exchanCount) + "/" +
                                     std::to_string(row.exchangeCount));
}

void GoodsItem::Init(RandomStoreData* data) {
    if (!data) return;
    curRandomData = data;
    const RandomStoreState state = data->saveData.randomStoreState;
    // A state other than these two leaves buyBtnState as it was, which is CantBuy on a new item;
    // Init then stops after the icon, name and numbers.
    if (state == RandomStoreState::UNLOCK) buyBtnState = BuyBtnState::CanBuy;
    if (state == RandomStoreState::BOUGHT) buyBtnState = BuyBtnState::Bought;
    store_ui::SetSprite(goodsImg, ItemBaseDataManage::GetIcon(data->itemID));
    store_ui::SetText(goodsNumTxt, " " + std::to_string(data->itemNum));
    store_ui::SetText(priceNumTxt, " " + std::to_string(data->consumeNum));
    store_ui::SetKey(itemName, ItemBaseDataManage::GetName(data->itemID));
    SceneObject* priceBlock = PriceBlock(priceTypeImg);
    if (buyBtnState == BuyBtnState::Bought) {
        store_ui::SetShown(adsBtnTxt, false);
        if (priceBlock) priceBlock->SetActive(false);
        store_ui::SetInteractable(buyBtn, false);
        store_ui::SetShown(boughtTxt, true);
        return;
    }
    if (buyBtnState != BuyBtnState::CanBuy) return;
    store_ui::SetInteractable(buyBtn, true);
    switch (data->consumeType) {
        case ConsumeType::ADS:
            store_ui::SetShown(adsBtnTxt, true);
            DrawAdsProgress();
            if (priceBlock) priceBlock->SetActive(false);
            break;
        case ConsumeType::Coin:
        case ConsumeType::Diamond:
        case ConsumeType::PVPCoin:
            store_ui::SetShown(adsBtnTxt, false);
            if (priceBlock) priceBlock->SetActive(true);
            store_ui::SetSprite(priceTypeImg, data->consumeType == ConsumeType::Coin      ? coinImg
                                              : data->consumeType == ConsumeType::Diamond ? diamondImg
                                                                                          : pvpCoinImg);
            break;
        default: return;
    }
    store_ui::SetShown(boughtTxt, false);
}

void GoodsItem::BuyBtnClick() {
    if (!curRandomData || curRandomData->saveData.randomStoreState != RandomStoreState::UNLOCK) return;
    curRandomData->BUY({this, &GoodsItem::BuyResult});
}

void GoodsItem::BuyResult(bool _isSuccess) {
    if (!curRandomData) return;
    RandomStoreData& row = *curRandomData;
    if (!_isSuccess) {
        // A failed advert has nothing to do with money, so it gets a tip; a currency opens the
        // shortage pop-up with the full price, not the gap.
        if (row.consumeType == ConsumeType::ADS) {
            store_ui::Tip("WATCH_FAILED");
        } else if (UIManager* pages = UIManager::Instance()) {
            pages->ShowLackOfMoney(row.consumeType, static_cast<float>(row.consumeNum));
        }
        return;
    }
    // An advert's answer comes late: one asked for by a second tap may arrive once the good is taken or drawn
    // away, and must count for nothing.
    if (row.saveData.randomStoreState != RandomStoreState::UNLOCK) return;
    row.ReduceExCount();
    // Saved before the award, so the progress of a good that needs several videos is kept between
    // answers.
    row.Save();
    if (row.consumeType == ConsumeType::ADS) DrawAdsProgress();
    // While exchanges remain the good stays UNLOCK and nothing is granted; only the answer that
    // brings the count to zero goes on.
    if (row.saveData.exchanCount > 0) return;
    ItemBaseDataManage::CollectData(row.itemID, row.itemNum);
    store_ui::RefreshTopBar();
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(row.itemID, row.itemNum, 0);
    // From here on a late answer fails the UNLOCK test above, so the item is not granted again.
    row.saveData.randomStoreState = RandomStoreState::BOUGHT;
    row.Save();
    Init(curRandomData);
}

}  // namespace mortwake
