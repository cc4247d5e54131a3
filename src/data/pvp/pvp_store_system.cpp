/*
 * Keeps the PVP store's rows, the list of those on offer and the number of refreshes. Each public
 * call first runs Ensure, which loads the table and the saved row states once. A draw locks all
 * rows, activates random ones and rebuilds the offer list from the states, so the states are the
 * source and the list is derived.
 */
#include "data/pvp/pvp_store_system.h"

#include <algorithm>

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "engine/core/random.h"

namespace mortwake {

void PVPStoreSystem::Ensure() {
    if (loaded_) return;
    // Set before the work because SetToday below calls Ensure again and would otherwise start the
    // loading over without end.
    loaded_ = true;
    todayPVPStoreDatas_.clear();
    refreshNum_ = 0;
    pvpStoreDatas_ = DataChange::ParseXmlData<PVPStoreData>("PVPStoreData", "PVPStoreDatas", "PVPStoreData");
    for (auto& row : pvpStoreDatas_) row->Load();
    SetToday();
    refreshNum_ = DataEncryptionManager::GetInt(DataSystemRecorderKey::PVPSTORE_REFRESH_KEY, 0);
}

const std::vector<std::shared_ptr<PVPStoreData>>& PVPStoreSystem::PvpStoreDatas() {
    Ensure();
    return pvpStoreDatas_;
}

const std::vector<PVPStoreData*>& PVPStoreSystem::TodayPVPStoreDatas() {
    Ensure();
    return todayPVPStoreDatas_;
}

int PVPStoreSystem::RefreshNum() {
    Ensure();
    return refreshNum_;
}

void PVPStoreSystem::Load() {
    Ensure();
    for (auto& row : pvpStoreDatas_) row->Load();
}

void PVPStoreSystem::SetToday() {
    Ensure();
    todayPVPStoreDatas_.clear();
    for (auto& row : pvpStoreDatas_) {
        // Bought rows stay in the list, so an offer does not vanish once sold. The pointers are
        // owned by pvpStoreDatas_ and must not outlive it.
        if (row->saveData.state != PVPStoreState::Lock) todayPVPStoreDatas_.push_back(row.get());
    }
}

void PVPStoreSystem::SetRandom() {
    // Clears the previous draw first, including Bought marks, so a row sold earlier can be offered
    // again.
    ResetToday();
    // A table of fewer than six rows offers all of them, rather than drawing for ever.
    int rows = static_cast<int>(pvpStoreDatas_.size());
    int count = std::min(storeNum, rows);
    std::vector<int> taken;
    while (static_cast<int>(taken.size()) < count) {
        int index = Random::Shared().Range(0, rows);
        // An index already drawn is thrown away and drawn again, which keeps the offers distinct.
        if (std::find(taken.begin(), taken.end(), index) != taken.end()) continue;
        taken.push_back(index);
        pvpStoreDatas_[index]->saveData.state = PVPStoreState::Active;
        pvpStoreDatas_[index]->Save();
    }
    SetToday();
}

void PVPStoreSystem::ResetToday() {
    Ensure();
    for (auto& row : pvpStoreDatas_) {
        row->saveData.state = PVPStoreState::Lock;
        row->Save();
    }
}

void PVPStoreSystem::DoRefresh() {
    Ensure();
    // Counted before the draw, and the count raises the price, so a caller must read
    // GetRefreshPrice before refreshing to charge for this one.
    refreshNum_ += 1;
    DataEncryptionManager::SetInt(DataSystemRecorderKey::PVPSTORE_REFRESH_KEY, refreshNum_);
    SetRandom();
}

void PVPStoreSystem::DailyRefresh() {
    Ensure();
    // With the count at 0, the next refresh costs the base price again.
    refreshNum_ = 0;
    DataEncryptionManager::SetInt(DataSystemRecorderKey::PVPSTORE_REFRESH_KEY, refreshNum_);
    SetRandom();
}

int PVPStoreSystem::GetRefreshPrice() {
    Ensure();
    int price = RefreshConsume;
    // The price doubles per refresh: after three it is eight times the base. Doubling stops once
    // the price reaches 2^29, which keeps each doubled value below 2^30 and within int.
    for (int i = 0; i < refreshNum_ && price < (1 << 29); ++i) price *= 2;
    return price;
}

PVPStoreData* PVPStoreSystem::GetData(int id) {
    Ensure();
    for (auto& row : pvpStoreDatas_) {
        if (row->id == id) return row.get();
    }
    return nullptr;
}

void PVPStoreSystem::Unload() {
    // The next call through Ensure reads the table and saved states again; row pointers handed out
    // earlier are invalid from here on.
    loaded_ = false;
    pvpStoreDatas_.clear();
    todayPVPStoreDatas_.clear();
    refreshNum_ = 0;
}

}  // namespace mortwake
