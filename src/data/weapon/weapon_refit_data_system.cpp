/*
 * Loads the refit table, binds each refit to its attribute rows and saved record, and finds refits
 * by id or by gun and slot. What is fitted where is not kept apart: it is read from each refit's
 * saved equipID.
 */
#include "data/weapon/weapon_refit_data_system.h"

#include "data/data_change.h"
#include "data/weapon/weapon_single_attribute_system.h"

namespace mortwake {

namespace {
/// The rows every player owns from the start, by position.
constexpr size_t kStarterRows[] = {0, 12};
}  // namespace

void WeaponRefitDataSystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    refits_ = DataChange::ParseXmlData<WeaponRefitData>("WeaponRefitData", "WeaponRefitDatas", "WeaponRefitData");
    for (auto& refit : refits_) {
        refit->singleAttributes.clear();
        // Ids without a row are skipped, so singleAttributes holds no null and can be shorter than
        // attributeIDs.
        for (int id : refit->attributeIDs) {
            if (WeaponSingleAttribute* row = WeaponSingleAttributeSystem::GetData(id)) {
                refit->singleAttributes.push_back(row);
            }
        }
        refit->Load();
    }
    // Comes after the records are loaded, so a starter already upgraded keeps its level. The
    // positions follow table order: moving rows changes which refits are given.
    for (size_t index : kStarterRows) {
        if (index < refits_.size() && refits_[index]->saveData.level < 1) refits_[index]->Unlock();
    }
}

const std::vector<std::shared_ptr<WeaponRefitData>>& WeaponRefitDataSystem::WeaponRefitDatas() {
    Ensure();
    return refits_;
}

WeaponRefitData* WeaponRefitDataSystem::GetData(int itemID) {
    Ensure();
    return DataChange::FindRow(refits_, itemID);
}

// With weaponID 0 this returns the first refit of the type that is on no gun.
WeaponRefitData* WeaponRefitDataSystem::GetData(int weaponID, WeaponRefitType type) {
    Ensure();
    for (auto& refit : refits_) {
        if (refit->refitType == type && refit->saveData.equipID == weaponID) return refit.get();
    }
    return nullptr;
}

bool WeaponRefitDataSystem::CheckHasRefit(WeaponRefitType type) {
    Ensure();
    for (auto& refit : refits_) {
        if (refit->refitType == type && refit->saveData.equipID == 0) return true;
    }
    return false;
}

void WeaponRefitDataSystem::Unload() {
    loaded_ = false;
    refits_.clear();
}

}  // namespace mortwake
