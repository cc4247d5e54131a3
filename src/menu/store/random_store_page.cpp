/*
 * Keeps the goods on offer in step with a saved draw time. On waking, the page either reloads the
 * rows of a draw that is still running or makes a new one; each frame it checks the countdown and
 * draws again once it is over. The rows hold what is on offer and the widgets only mirror them, so
 * each path that changes the rows ends in BuildItems.
 */
#include "menu/store/random_store_page.h"

#include "app/time_manager.h"
#include "data/store/random_store_data.h"
#include "data/store/random_store_data_system.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "menu/store/goods_item.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(RandomStorePage, Component, FIELDS(goodsListTran, refreshTimeTxt, goodsItems, goodsItem, refreshTime),
         METHODS(ClickRefresh, ClosePage));

namespace {

constexpr const char* kOver = "0";

DateTime ClockNow() {
    TimeManager* clock = TimeManager::Instance();
    return clock ? clock->nowTime : Clock::Now();
}

// Leaves out locked rows, which are not on offer. The pointers are borrowed: RandomStoreDataSystem
// keeps owning the rows.
std::vector<RandomStoreData*> OfferedRows() {
    std::vector<RandomStoreData*> rows;
    for (const auto& row : RandomStoreDataSystem::RandomStoreDatas()) {
        if (row && row->saveData.randomStoreState != RandomStoreState::LOCK) rows.push_back(row.get());
    }
    return rows;
}

}  // namespace

std::string RandomStorePage::Countdown() const {
    TimeManager* clock = TimeManager::Instance();
    return clock ? clock->ShowCoolDownTime(lastTime, refreshTime) : kOver;
}

void RandomStorePage::SaveDrawTime() {
    const std::string now = ClockNow().ToText();
    if (Preferences* store = Preferences::Current()) store->SetText(lastRefresh_time, now);
    // Reading the saved text back gives lastTime the same value that a later OnWake will parse, so
    // the countdown does not shift between sessions.
    lastTime = DateTime::Parse(now).value_or(ClockNow());
}

void RandomStorePage::Draw() {
    // The reset comes before the two draws, as it would otherwise act on the goods just picked.
    for (const auto& row : RandomStoreDataSystem::RandomStoreDatas()) row->ResetRandomDatas();
    RandomStoreDataSystem::RandomGoodsItems(kFirstCount, kFirstStore);
    RandomStoreDataSystem::RandomGoodsItems(kSecondCount, kSecondStore);
}

void RandomStorePage::OnWake() {
    if (RandomStoreDataSystem::RandomStoreDatas().empty()) RandomStoreDataSystem::Init();
    Preferences* store = Preferences::Current();
    bool running = false;
    // A missing, unreadable or expired time leaves running false, and that leads to a new draw.
    if (store && store->Has(lastRefresh_time)) {
        if (auto saved = DateTime::Parse(store->GetText(lastRefresh_time))) {
            lastTime = *saved;
            running = Countdown() != kOver;
        }
    }
    if (running) {
        for (const auto& row : RandomStoreDataSystem::RandomStoreDatas()) row->Load();
    } else {
        SaveDrawTime();
        Draw();
    }
    BuildItems();
}

void RandomStorePage::BuildItems() {
    // One widget a row on offer: a draw that offers more rows than before makes widgets, one that offers fewer
    // hides the rest, so no good is lost and no stale one stays buyable.
    std::vector<RandomStoreData*> rows = OfferedRows();
    GoodsItem* prefab = goodsItem.TryGet();
    SceneObject* parent = goodsListTran.TryGet();
    while (goodsItems.size() < rows.size() && prefab && parent) {
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) break;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        // The list grows even if the copy has no GoodsItem, so the loop ends; such an entry is
        // skipped below.
        goodsItems.emplace_back(copy->GetComponent<GoodsItem>());
    }
    // With eight widgets and six rows, widgets 0 to 5 are shown and filled, while 6 and 7 are
    // hidden but kept for a later draw.
    for (size_t i = 0; i < goodsItems.size(); ++i) {
        GoodsItem* item = goodsItems[i].TryGet();
        if (!item) continue;
        item->Owner().SetActive(i < rows.size());
        if (i < rows.size()) item->Init(rows[i]);
    }
}

void RandomStorePage::OnFrame() {
    const std::string left = Countdown();
    store_ui::SetText(refreshTimeTxt, left == kOver ? TimeManager::SecondToTime(0, false) : left);
    if (left == kOver) ItemRefresh();
}

void RandomStorePage::ItemRefresh() {
    // The new period starts now, not when the old one ran out: after seven hours away there is one
    // draw, and the next is due three hours later.
    SaveDrawTime();
    Draw();
    BuildItems();
}

void RandomStorePage::ClickRefresh() {
    ItemRefresh();
}

void RandomStorePage::ClosePage() {
    Owner().SetActive(false);
}

}  // namespace mortwake
