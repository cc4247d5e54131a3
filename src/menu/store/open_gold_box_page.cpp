/*
 * Opens gold boxes, singly through the base page or as a paid batch of kTenPull. The gold box row
 * of the store gives the price for both, and a refused payment leads to the shortage pop-up. A
 * batch goes around the card stage: TenClick takes the payment, and TenLoopOpen draws, credits and
 * shows the sum of the rounds.
 */
#include "menu/store/open_gold_box_page.h"

#include <map>
#include <string>

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_scenes_control.h"
#include "data/data_change.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/store/box_data_manager.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "menu/store/gold_box_scene.h"
#include "menu/store/store_item_base.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(OpenGoldBoxPage, BoxOpeningPage, FIELDS(continuousPumpTxt, continuousPump_PriceNumTxt), METHODS(TenClick));

namespace {

StoreData* GoldBoxRow() {
    return StoreDataSystem::GetBox(ConsumeType::GoldBox);
}

}  // namespace

void OpenGoldBoxPage::Init() {
    BoxOpeningPage::Init();
    store_ui::SetKey(continuousPumpTxt, "Ten_Pump");
    if (StoreData* row = GoldBoxRow())
        store_ui::SetText(continuousPump_PriceNumTxt, text::FloatText(kTenPull * row->standPriceNum));
}

BoxSceneBase* OpenGoldBoxPage::Scene() const {
    UIScenesControl* scenes = UIScenesControl::Instance();
    return scenes ? scenes->goldBoxScene.TryGet() : nullptr;
}

int OpenGoldBoxPage::OwnBackdrop() const {
    return static_cast<int>(UIScenesType::GoldBox);
}

void OpenGoldBoxPage::ResetScene(ConsumeData&) {
    if (auto* scene = dynamic_cast<GoldBoxScene*>(Scene())) scene->SetBox();
}

void OpenGoldBoxPage::ShowExtras(bool shown) {
    UIText* label = continuousPumpTxt.TryGet();
    // The label's parent is switched, so the block around it comes and goes as one.
    if (SceneObject* block = label ? label->Owner().Parent() : nullptr) block->SetActive(shown);
}

void OpenGoldBoxPage::OfferWhenEmpty() {
    StoreItemBase* buy = buyBtn.TryGet();
    if (!buy) return;
    buy->Owner().SetActive(true);
    // Bound anew on each offer, so that the answer of this buy button reaches OnGoldBoxBought.
    buy->Init(GoldBoxRow(), {this, &OpenGoldBoxPage::OnGoldBoxBought});
}

void OpenGoldBoxPage::OnGoldBoxBought(bool bought) {
    if (bought) {
        OpenAgain();
        return;
    }
    StoreData* row = GoldBoxRow();
    UIManager* pages = UIManager::Instance();
    if (row && pages) pages->ShowLackOfMoney(row->priceType, row->standPriceNum);
}

void OpenGoldBoxPage::TenClick() {
    StoreData* row = GoldBoxRow();
    if (!row) return;
    // Price and currency are copied out of the row, so the callback offers the shortage pop-up the
    // same values that were asked for here.
    const float price = kTenPull * row->standPriceNum;
    const ConsumeType type = row->priceType;
    ConsumeDataSystem::ReduceData(type, static_cast<int>(price), kTenPull,
                                  {this, [this, type, price](bool paid) {
                                       if (paid) {
                                           TenLoopOpen();
                                       } else if (UIManager* pages = UIManager::Instance()) {
                                           pages->ShowLackOfMoney(type, price);
                                       }
                                   }});
    Refresh();
}

void OpenGoldBoxPage::TenLoopOpen() {
    std::vector<int> order;
    std::map<int, int> totals;
    for (int round = 0; round < kTenPull; ++round) {
        for (BoxData* card : BoxDataManager::GetBoxDatas(ConsumeType::GoldBox, false)) {
            if (!card) continue;
            // Items are credited card by card; the totals below serve the award display alone.
            ItemBaseDataManage::CollectData(card->ItemID, card->ItemCount);
            // Tested before the next line, whose index operator inserts the id. The map sorts by
            // id, so the separate list keeps the sequence of first draws: item 7 drawn as 10 and
            // later as 20 becomes one entry of 30, in the place of its first draw.
            if (!totals.contains(card->ItemID)) order.push_back(card->ItemID);
            totals[card->ItemID] += card->ItemCount;
        }
    }
    std::vector<std::string> award;
    for (int id : order) award.push_back(DataChange::DataIntToString(id, totals.at(id)));
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(award);
}

}  // namespace mortwake
