/*
 * Serves the debris rows with their saved counts and tells whether the shards for a gun suffice.
 * The count comes from the debris row, while the lock state and the number required come from the
 * weapon table. GunOfDebris joins the two by debris id.
 */
#include "data/items/debris_system.h"

#include "data/data_change.h"
#include "data/weapon/weapon_data_system.h"

namespace mortwake {

void DebrisSystem::Load() {
    if (loaded_) return;
    loaded_ = true;  // first, so a call made while loading sees the rows read so far
    debrisDatas_ = DataChange::ParseXmlData<DebrisData>("DebrisData", "DebrisDatas", "DebrisData");
    for (auto& row : debrisDatas_) row->Load();
}

const std::vector<std::shared_ptr<DebrisData>>& DebrisSystem::DebrisDatas() {
    Load();
    return debrisDatas_;
}

DebrisData* DebrisSystem::GetData(int id) {
    for (const auto& row : DebrisDatas()) {
        if (row->itemID == id) return row.get();
    }
    return nullptr;
}

int DebrisSystem::GetCount(int id) {
    DebrisData* row = GetData(id);
    return row ? row->saveData.totalNum : 0;
}

// An unknown id and too few shards both end as false, and the callback hears the same result as
// the caller, before the return.
bool DebrisSystem::ReduceData(int id, int num, Action<bool> callback) {
    DebrisData* row = GetData(id);
    const bool done = row && row->ReduceNum(num);
    if (callback) callback(done);
    return done;
}

// The returned pointers still belong to the table; the vector does not own the rows.
std::vector<DebrisData*> DebrisSystem::GetTypeList(DebrisType type) {
    std::vector<DebrisData*> rows;
    for (const auto& row : DebrisDatas()) {
        if (row->itemDebrisType == type) rows.push_back(row.get());
    }
    return rows;
}

bool DebrisSystem::CheckDebrisFull(int id) {
    DebrisData* row = GetData(id);
    return row && row->itemDebrisType == DebrisType::WeaponLock && CheckGunDebrisFull(*row);
}

// The search stops at the first match, so a later gun with the same debris id has no say. No match
// gives an empty result, which the caller must tell apart from a locked gun.
std::optional<DebrisSystem::GunNeed> DebrisSystem::GunOfDebris(int debrisID) {
    for (const auto& gun : WeaponDataSystem::WeaponDatas()) {
        if (gun->debrisID == debrisID) return GunNeed{!gun->IsUnlock(), gun->requireDebrisNum};
    }
    return std::nullopt;
}

bool DebrisSystem::CheckGunDebrisFull(const DebrisData& debris) {
    std::optional<GunNeed> need = gunOfDebris ? gunOfDebris(debris.itemID) : GunOfDebris(debris.itemID);
    // Debris that no gun uses counts as full, as there is nothing left to collect for.
    if (!need) return true;
    // For a locked gun that needs 20 shards, 19 give false and 20 give true. Once the gun is
    // unlocked the count no longer matters.
    return !need->locked || debris.saveData.totalNum >= need->requireDebrisNum;
}

void DebrisSystem::Save() {
    for (const auto& row : DebrisDatas()) row->Save();
}

}  // namespace mortwake
