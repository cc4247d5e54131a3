/*
 * Asks the player to confirm buying one item for a price, then pays and hands it over. SetStore
 * must come before Show, whose Refresh writes the stored offer into the prompt. BuyClick asks
 * ConsumeDataSystem to take the price, and OnPaid leads to the award or to the lack-of-money page;
 * both ways close the pop-up.
 */
#include "menu/store/store_item_pop.h"

#include <string>

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(StoreItemPop, GamePage,
         FIELDS(curPriceType, priceNum, getItemId, getNum, titleTxt, tipTxt, buyBtn, buyBtnTxt, commitem, cancelBtn,
                cancelBtnTxt),
         METHODS(BuyClick));

void StoreItemPop::SetStore(int getID, int num, ConsumeType priceType, int price, Action<bool> back) {
    getItemId = getID;
    getNum = num;
    curPriceType = priceType;
    priceNum = price;
    _buyBack = std::move(back);
    // A new offer starts unlocked, whatever state the last one left behind.
    paying_ = false;
}

void StoreItemPop::Show() {
    GamePage::Show();
    Refresh();
}

void StoreItemPop::Refresh() {
    GamePage::Refresh();
    // Joins three translations round the number; the currency's key is its enum name, so renaming
    // a ConsumeType value changes the key looked up.
    store_ui::SetText(tipTxt, LanguageManager::Translate("IF_SPEND") + std::to_string(priceNum) +
                                  LanguageManager::Translate(text::EnumName(curPriceType)) +
                                  LanguageManager::Translate("BUY_THESE"));
    if (CommonItem* cell = commitem.TryGet()) cell->Init(getItemId, getNum, 0, true);
}

void StoreItemPop::OnBack() {
    store_ui::Play(UIEffect::Cancel);
    GamePage::OnBack();
}

void StoreItemPop::BuyClick() {
    store_ui::Play(UIEffect::Click);
    if (paying_) return;
    // Set before the call, since an answer given inside ReduceData clears it; set afterwards, it
    // would stay true and block later clicks.
    paying_ = true;
    ConsumeDataSystem::ReduceData(curPriceType, priceNum, getItemId, {this, &StoreItemPop::OnPaid});
}

void StoreItemPop::OnPaid(bool paid) {
    paying_ = false;
    if (paid)
        BuySuccess();
    else
        BuyFailed();
}

void StoreItemPop::BuySuccess() {
    ItemBaseDataManage::CollectData(getItemId, getNum);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(getItemId, getNum, 0);
    // A refused payment doesn't reach this callback.
    if (_buyBack) _buyBack(true);
    Close();
}

void StoreItemPop::BuyFailed() {
    // Off the queue as well as off the screen: a hidden head of the queue would be closed in another's place and
    // shown again as a ghost by OpenLastPage.
    Close();
    if (UIManager* pages = UIManager::Instance()) pages->ShowLackOfMoney(curPriceType, static_cast<float>(priceNum));
}

}  // namespace mortwake
