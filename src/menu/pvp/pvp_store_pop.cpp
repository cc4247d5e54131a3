/*
 * Lists today's goods and sells a redraw for diamonds. Show leads to Refresh, which matches the
 * cells to the rows, fills them and writes the redraw price. A click on redraw first asks for
 * payment; OnRefreshPaid then draws new goods and refreshes, or reports the shortage.
 */
#include "menu/pvp/pvp_store_pop.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/pvp/pvp_store_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/pvp/pvp_store_item.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(PVPStorePop, GamePage,
         FIELDS(refreshBtn, refreshBtnTxt, titleTxt, refreshTimeTip, refreshPriceType, refreshPriceTxt, timeTxt,
                pvpCoinNumTxt, items, itemPre, itemsTran),
         METHODS(RefreshItemsClick));

void PVPStorePop::Init() {
    GamePage::Init();
    store_ui::SetKey(refreshTimeTip, "TimeRefreshTip");
    store_ui::SetKey(refreshBtnTxt, "RefreshNow");
    store_ui::SetKey(titleTxt, "PVP_SHOP");
    store_ui::SetSprite(refreshPriceType, store_ui::CurrencySprite(ConsumeType::Diamond));
    MatchCells();
}

void PVPStorePop::Show() {
    GamePage::Show();
    Refresh();
}

void PVPStorePop::MatchCells() {
    // One cell a row on offer: a first opening may find no draw yet, and a later paid draw must still show its
    // goods, so cells are made when rows outnumber them and the rest hidden.
    const size_t rows = PVPStoreSystem::TodayPVPStoreDatas().size();
    PVPStoreItem* prefab = itemPre.TryGet();
    SceneObject* parent = itemsTran.TryGet();
    // With 4 cells and 6 rows two copies are made; with 6 cells and 3 rows none is, and cells 3 to
    // 5 are hidden below.
    while (items.size() < rows && prefab && parent) {
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) break;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        // An entry is added even when the copy has no PVPStoreItem, so the list still grows and
        // the loop ends; later loops skip such an entry.
        items.emplace_back(copy->GetComponent<PVPStoreItem>());
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (PVPStoreItem* item = items[i].TryGet()) item->Owner().SetActive(i < rows);
}

void PVPStorePop::RefreshInitData() {
    // Cells must exist before the loop below fills them, as a redraw may bring more rows than
    // before.
    MatchCells();
    const auto& today = PVPStoreSystem::TodayPVPStoreDatas();
    for (size_t i = 0; i < items.size() && i < today.size(); ++i)
        if (PVPStoreItem* item = items[i].TryGet()) item->Init(today[i]);
}

void PVPStorePop::Refresh() {
    GamePage::Refresh();
    RefreshInitData();
    store_ui::SetText(refreshPriceTxt, std::to_string(PVPStoreSystem::GetRefreshPrice()));
}

void PVPStorePop::OnUpdate() {
    if (TimeManager* clock = TimeManager::Instance()) store_ui::SetText(timeTxt, clock->GetNextDay());
}

void PVPStorePop::RefreshItemsClick() {
    store_ui::Play(UIEffect::Click);
    ConsumeDataSystem::ReduceData(ConsumeType::Diamond, PVPStoreSystem::GetRefreshPrice(), kRefreshSpendCode,
                                  {this, &PVPStorePop::OnRefreshPaid});
}

void PVPStorePop::OnRefreshPaid(bool paid) {
    if (!paid) {
        // No redraw has happened yet, so the price read here is still the one refused.
        if (UIManager* pages = UIManager::Instance())
            pages->ShowLackOfMoney(ConsumeType::Diamond, static_cast<float>(PVPStoreSystem::GetRefreshPrice()));
        return;
    }
    // Runs after payment and before Refresh, which then reads the new goods and price.
    PVPStoreSystem::DoRefresh();
    Refresh();
}

}  // namespace mortwake
