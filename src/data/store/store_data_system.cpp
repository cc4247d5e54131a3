/*
 * Loads the store table, finds rows by id, shelf or need, and keeps the daily gift. Load and Init
 * call into each other through the lookups, so each sets its flag before working; otherwise a
 * first use would recurse. The pointers handed out refer to rows owned by the static table.
 */
#include "data/store/store_data_system.h"

#include <algorithm>

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/items/energy_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace mortwake {

void StoreDataSystem::Load() {
    if (loaded_) return;
    loaded_ = true;  // first, so a call made while loading sees the rows read so far
    storeDatas_ = DataChange::ParseXmlData<StoreData>("StoreData(GP)", "StoreDatas", "StoreData");
    for (auto& row : storeDatas_) row->Load();
    // A first use before the hub's start-up must read today's gift, not draw a new one over it.
    Init();
}

// May run before Load. If no gift is saved, SetDailyGift looks up the rows, which triggers Load,
// whose own call to Init returns at once.
void StoreDataSystem::Init() {
    if (isInited_) return;
    isInited_ = true;
    dailyGiftID = DataEncryptionManager::GetInt(kDailyGiftKey, 0);
    if (dailyGiftID == 0) SetDailyGift();
}

const std::vector<std::shared_ptr<StoreData>>& StoreDataSystem::StoreDatas() {
    Load();
    return storeDatas_;
}

StoreData* StoreDataSystem::GetData(int id) {
    for (const auto& row : StoreDatas()) {
        if (row->itemID == id) return row.get();
    }
    return nullptr;
}

// An empty list means that the shelf has no rows; whether they can be bought is not checked.
std::vector<StoreData*> StoreDataSystem::GetData(StoreDataType type) {
    std::vector<StoreData*> rows;
    for (const auto& row : StoreDatas()) {
        if (row->storeType == type) rows.push_back(row.get());
    }
    return rows;
}

// VIP status is read from the purchase count of the VIP row, so that row must keep a saved record
// for the status to last.
bool StoreDataSystem::CheckVip() {
    StoreData* vip = GetVip();
    return vip && vip->saveData.buyCount > 0;
}

void StoreDataSystem::VipBuySuccess() {
    EnergySystem::ResetEnergyPoint();
}

StoreData* StoreDataSystem::GetBox(ConsumeType boxType) {
    switch (boxType) {
        case ConsumeType::GoldBox: return GetData(GOLD_BOX_ID);
        case ConsumeType::SliverBox: return GetData(SLIVER_BOX_ID);
        case ConsumeType::WoodenBox: return GetData(WOOD_BOX_ID);
        default: return nullptr;
    }
}

// Clears the purchase count of the daily gifts, then draws one with equal chances and saves its
// id. With no gift in the table, dailyGiftID keeps its old value.
void StoreDataSystem::SetDailyGift() {
    std::vector<StoreData*> gifts = GetData(StoreDataType::DailyGift);
    for (StoreData* gift : gifts) {
        gift->saveData.buyCount = 0;
        gift->Save();
    }
    if (gifts.empty()) {
        log::Error("the store has no daily gift");
        return;
    }
    dailyGiftID = gifts[Random::Shared().Range(0, static_cast<int>(gifts.size()))]->itemID;
    DataEncryptionManager::SetInt(kDailyGiftKey, dailyGiftID);
}

StoreData* StoreDataSystem::GetDailyGift() {
    Load();
    StoreData* gift = dailyGiftID == 0 ? nullptr : GetData(dailyGiftID);
    // Covers both an id of 0 and a saved id whose row has left the table. A new gift is drawn, yet
    // the result is still null if the table has none.
    if (!gift) {
        log::Error("dailyGiftID is null:{}", dailyGiftID);
        SetDailyGift();
        gift = GetData(dailyGiftID);
    }
    return gift;
}

// Finds the money-priced pack to offer when the player is short by `lack`. Types without a shelf
// of their own search the Normal one.
StoreData* StoreDataSystem::GetLackData(ConsumeType type, int lack) {
    if (type == ConsumeType::ReliveCoin) return GetData(Relive_Coin_ID);
    StoreDataType shelf = StoreDataType::Normal;
    if (type == ConsumeType::Coin) shelf = StoreDataType::Coin;
    if (type == ConsumeType::Diamond) shelf = StoreDataType::Diamond;
    if (type == ConsumeType::DNA) shelf = StoreDataType::DNA;
    std::vector<StoreData*> packs;
    for (StoreData* row : GetData(shelf)) {
        // The test for an empty rewardCount is needed because the sort and the search read its
        // first entry.
        if (row->priceType == ConsumeType::Money && row->CheckIsCanBuy() && !row->rewardCount.empty()) {
            packs.push_back(row);
        }
    }
    // Ascending order makes the first match the smallest sufficient pack; equal packs stay in
    // table order.
    std::stable_sort(packs.begin(), packs.end(),
                     [](StoreData* a, StoreData* b) { return a->rewardCount[0] < b->rewardCount[0]; });
    // With packs of 100, 500 and 1000, a lack of 300 gives 500. A lack of 2000 exceeds them all
    // and gives 1000, the largest. Null when no pack can be bought.
    for (StoreData* pack : packs) {
        if (pack->rewardCount[0] >= lack) return pack;
    }
    return packs.empty() ? nullptr : packs.back();
}

void StoreDataSystem::Save() {
    for (const auto& row : StoreDatas()) row->Save();
}

}  // namespace mortwake
