/*
 * Loads the gun table once, on first need, and answers lookups from that one shared list. The
 * table lookups, the daily reset and SaveData go through Ensure, which parses the rows, joins each
 * with its saved progress and hands out the first-run gifts. Searches walk the rows in table
 * order, so the earlier row wins a tie. Unload empties the list, and the next lookup builds it
 * again from the table and the saved records.
 */
#include "data/weapon/weapon_data_system.h"

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/data_manager.h"
#include "data/recorder_keys.h"
#include "data/weapon/weapon_parts_system.h"

namespace mortwake {

void WeaponDataSystem::Ensure() {
    if (loaded_) return;
    // Marked loaded before the rows join their parts, whose loading looks guns up in this half-built list.
    loaded_ = true;
    weapondatas_ = DataChange::ParseXmlData<WeaponBaseData>("WeaponBaseData", "WeaponBaseDatas", "WeaponBaseData");
    for (auto& row : weapondatas_) row->Load();
    // The first-run mark is written last, so a first run cut short repeats these steps, which set
    // the same values again.
    if (DataEncryptionManager::LoadInitFirst(DataSystemRecorderKey::WEAPON_BASE_KEY)) {
        for (int id : {kFirstGunID, kSecondGunID}) {
            if (WeaponBaseData* gun = GetData(id)) {
                gun->saveData.state = WeaponDataState::Normal;
                gun->Save();
            }
        }
        for (auto& row : weapondatas_) {
            auto& flags = row->saveData.skinLockList;
            // The flags come from the save and the ids from the table, so their lengths can
            // differ; the loop stops at the shorter.
            for (size_t i = 0; i < flags.size() && i < row->skinIDArr.size(); ++i) {
                if (row->skinIDArr[i] == row->defaultSkinID) {
                    flags[i] = true;
                    break;
                }
            }
            row->Save();
        }
        DataEncryptionManager::SaveInitFirst(DataSystemRecorderKey::WEAPON_BASE_KEY);
    }
}

const std::vector<std::shared_ptr<WeaponBaseData>>& WeaponDataSystem::WeaponDatas() {
    Ensure();
    return weapondatas_;
}

WeaponBaseData* WeaponDataSystem::GetData(int id) {
    Ensure();
    return DataChange::FindRow(weapondatas_, id);
}

WeaponBaseData* WeaponDataSystem::GetData(std::string_view name) {
    Ensure();
    for (auto& row : weapondatas_) {
        if (row->name == name) return row.get();
    }
    return nullptr;
}

// Matches the gun's base tier, without its star-ups, and returns the first such row.
WeaponBaseData* WeaponDataSystem::GetTypeData(int chapter, WeaponType weaponType) {
    Ensure();
    for (auto& row : weapondatas_) {
        if (row->chapterLimitedMin == chapter && row->weaponType == weaponType) return row.get();
    }
    return nullptr;
}

std::vector<WeaponPartData*> WeaponDataSystem::GetPartData(int weaponID) {
    return WeaponPartsSystem::GetData(weaponID);
}

// Filters first, then keeps the strongest gun left. A gun in a timed star-up still counts as
// owned, one being made does not. The tier bound is exclusive: with tLevel 3, a gun of
// chapterLimitedMin 3 is dropped and one of 4 stays. A needFightPower of 0 or less turns the power
// filter off. Returns nullptr when no gun passes.
WeaponBaseData* WeaponDataSystem::GetConditionWeapon(WeaponType type, int needFightPower, int tLevel) {
    Ensure();
    WeaponBaseData* best = nullptr;
    int bestPower = 0;
    for (auto& row : weapondatas_) {
        auto state = row->saveData.state;
        if (state == WeaponDataState::Lock || state == WeaponDataState::Making) continue;
        if (type != WeaponType::None && type != row->weaponType) continue;
        if (tLevel != -1 && row->chapterLimitedMin <= tLevel) continue;
        int power = row->GetFightPower(false, false);
        if (needFightPower > 0 && power < needFightPower) continue;
        // The null test lets the first candidate in whatever its power, even 0.
        if (!best || power > bestPower) {
            best = row.get();
            bestPower = power;
        }
    }
    return best;
}

int WeaponDataSystem::GetMaxTLevel() {
    Ensure();
    int tier = 0;
    for (auto& row : weapondatas_) {
        // Counts the base tier only, so star-ups do not raise the result; with no gun owned it is
        // 0.
        if (row->IsUnlock()) tier = std::max(tier, row->chapterLimitedMin);
    }
    return tier;
}

WeaponBaseData* WeaponDataSystem::GetMaxFightPowerGun() {
    Ensure();
    if (weapondatas_.empty()) return nullptr;
    WeaponBaseData* best = weapondatas_.front().get();
    int bestPower = best->GetFightPower(false, false);
    for (auto& row : weapondatas_) {
        int power = row->GetFightPower(false, false);
        if (row->IsUnlock() && power > bestPower) {
            best = row.get();
            bestPower = power;
        }
    }
    return best;
}

// Compares locked guns too, unlike the lookups above that test ownership; an empty table gives 0.
int WeaponDataSystem::GetMaxPower() {
    Ensure();
    int best = 0;
    bool any = false;
    for (auto& row : weapondatas_) {
        int power = row->GetFightPower(false, false);
        if (!any || power > best) best = power;
        any = true;
    }
    return best;
}

void WeaponDataSystem::ResetDailyVideoNum() {
    Ensure();
    for (auto& row : weapondatas_) {
        // Guns with no daily adverts in the table keep their saved count and are not written.
        if (row->dailyVideoNum != 0) {
            row->saveData.todayHaveVideoNum = row->dailyVideoNum;
            row->Save();
        }
    }
    DataManager* hub = DataManager::Instance();
    // Without the hub the gun counts above are already reset and saved; just the debris counts are
    // left out.
    if (!hub) return;
    for (auto& row : weapondatas_) hub->SetDebrisDailyVideoCount(row->starsUpDebrisID, DataManager::kDebrisDailyVideos);
}

void WeaponDataSystem::WeaponInit(WeaponBaseData& data) {
    if (data.saveData.equipSkinID == -1 && !data.skinIDArr.empty()) data.EquipSkin(data.skinIDArr.front());
}

void WeaponDataSystem::SaveData() {
    Ensure();
    for (auto& row : weapondatas_) row->Save();
}

// Raw pointers from the lookups must not be used after this, as the list gives up its rows.
// Nothing is saved here, so changes not yet saved are lost.
void WeaponDataSystem::Unload() {
    loaded_ = false;
    weapondatas_.clear();
}

}  // namespace mortwake
