/*
 * Runs one box type's row in the store, from purchase to opened cards. Buy leads to BuySuccess,
 * which adds the box to the player's stock and goes on to OpenBox. OpenBox takes one from the
 * stock and OnBoxSpent gives out the cards. During the tutorial's box lesson a purchase stops
 * before the opening, which the lesson triggers itself.
 */
#include "menu/store/box_item.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle_ui/guide_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/store/box_data_manager.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/store/store_page.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(BoxItem, Component,
         FIELDS(curBoxType, nameTxt, desTxt, priceTypeImg, priceTxt, buyBtn, openBtn, openBtnTxt, haveBoxTxt, boxNumTxt,
                boughtTxt),
         METHODS(Buy, OpenBox, Refresh));

void BoxItem::OnWake() {
    // Both entries are looked up once and either may be null, so later methods check the one they
    // use.
    curBoxData = ConsumeDataSystem::GetData(curBoxType);
    curStoreData = StoreDataSystem::GetBox(curBoxType);
    store_ui::SetKey(openBtnTxt, "OPEN_BOX");
    store_ui::SetKey(boughtTxt, "Got");
    if (curBoxData) store_ui::SetKey(nameTxt, curBoxData->name);
    store_ui::SetKey(haveBoxTxt, "YOU_HAVE");
    if (!curStoreData) return;
    store_ui::SetKey(desTxt, curStoreData->describe);
    store_ui::SetSprite(priceTypeImg, store_ui::CurrencySprite(curStoreData->priceType));
    if (UIText* price = priceTxt.TryGet()) {
        if (curStoreData->priceType == ConsumeType::ADS) {
            // A video has no amount, so the label keeps a text key here.
            price->SetText("MAINADS");
        } else {
            // A number is no text key: the label shows it as it stands.
            price->SetEnabled(false);
            if (Label* label = price->GetComponent<Label>()) {
                label->text = curStoreData->mPriceNum();
                label->SetDirty();
            }
        }
    }
}

bool BoxItem::AtBoxLesson() {
    GuideManager* guide = GuideManager::Self();
    return guide && guide->CurStep() == TeachStep::OpenBox_3;
}

// A player who owns a box sees the open button, otherwise the buy button. The price and the "Got"
// text swap places depending on whether the box can be bought now.
void BoxItem::Refresh() {
    if (!curBoxData) return;
    const int owned = curBoxData->saveData.totalNum;
    store_ui::SetShown(buyBtn, owned <= 0);
    store_ui::SetShown(openBtn, owned > 0);
    // The count shows beside both buttons, so the last box spent must read 0, not the count before it.
    store_ui::SetText(boxNumTxt, std::to_string(owned));
    if (owned > 0) return;
    const bool buyable = curStoreData && curStoreData->CheckIsCanBuy();
    store_ui::SetInteractable(buyBtn, buyable);
    store_ui::SetShown(priceTypeImg, buyable);
    store_ui::SetShown(priceTxt, buyable);
    store_ui::SetShown(boughtTxt, !buyable);
}

void BoxItem::Buy() {
    store_ui::Play(UIEffect::Click);
    if (curStoreData) curStoreData->Buy({this, &BoxItem::BuySuccess}, {this, &BoxItem::BuyFailed});
}

// Reached only as the answer to Buy, which has checked curStoreData. Only the first reward of the
// entry is collected.
void BoxItem::BuySuccess() {
    if (!curStoreData->rewardID.empty() && !curStoreData->rewardCount.empty()) {
        ItemBaseDataManage::CollectData(curStoreData->rewardID.front(), curStoreData->rewardCount.front());
        log::Info("curStoreData.rewardID[0]{}", curStoreData->rewardID.front());
    }
    // Redraws with the new box counted, before it is spent again below.
    Refresh();
    if (AtBoxLesson()) {
        // The lesson opens the box itself with its next step.
        if (GuideManager* guide = GuideManager::Self()) guide->SaveTeachStep();
        return;
    }
    OpenBox();
}

void BoxItem::BuyFailed() {
    if (!curStoreData) return;
    if (curStoreData->priceType == ConsumeType::ADS) {
        store_ui::Tip("WATCH_FAILED");
        return;
    }
    if (UIManager* pages = UIManager::Instance())
        pages->ShowLackOfMoney(curStoreData->priceType,
                               static_cast<float>(static_cast<int>(curStoreData->standPriceNum)));
}

void BoxItem::OpenBox() {
    if (AtBoxLesson()) {
        if (GuideManager* guide = GuideManager::Self()) guide->SaveTeachStep();
    }
    // The cards are given in the callback, so none are handed out unless a box was really taken.
    ConsumeDataSystem::ReduceData(curBoxType, 1, 0, {this, &BoxItem::OnBoxSpent});
}

void BoxItem::OnBoxSpent(bool spent) {
    if (!spent) {
        BuyFailed();
        // The stock may differ from what the row showed, so the buttons are drawn again.
        Refresh();
        return;
    }
    std::vector<BoxData*> cards = BoxDataManager::GetBoxDatas(curBoxType, false);
    // Cards are collected before any window opens, so the player gets them even without a UI
    // manager. Empty entries are skipped.
    for (BoxData* card : cards) {
        if (card) ItemBaseDataManage::CollectData(card->ItemID, card->ItemCount);
    }
    UIManager* pages = UIManager::Instance();
    if (pages) {
        if (StorePage* store = pages->GetPage<StorePage>()) store->Hide();
        // The window receives OpenBox as its action, so opening another box from there spends one
        // from the stock in the same way.
        pages->ShowBoxRewards(cards, curBoxData, {this, &BoxItem::OpenBox});
    }
    // Counts one opening per box spent, however many cards it held.
    BoxDataManager::CensusAllOpenCount(curBoxType, 1);
    Refresh();
}

}  // namespace mortwake
