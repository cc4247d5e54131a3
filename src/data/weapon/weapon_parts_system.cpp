/*
 * Reads the gun part table once, joins its rows to their saved records, attribute rows and guns,
 * and answers lookups and sums over them. The public lookups go through Ensure first, so the first
 * one pays for the load. The static table owns the parts; the lists and pointers handed out only
 * borrow them, until Unload.
 */
#include "data/weapon/weapon_parts_system.h"

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_single_attribute_system.h"

namespace mortwake {

// The flag goes up before the rows are read, so a call that comes back here while guns are being
// looked up returns at once instead of parsing again.
void WeaponPartsSystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    parts_ = DataChange::ParseXmlData<WeaponPartData>("WeaponPartData", "WeaponPartDatas", "WeaponPartData");
    for (auto& part : parts_) {
        part->Load();
        part->propertyData = WeaponSingleAttributeSystem::GetData(part->propertyID);
        part->gundata = WeaponDataSystem::GetData(part->weaponID);
        // A saved level above the last cap is cut back and stored: with caps 10, 20, 30 a saved 35
        // becomes 30.
        if (!part->maxLevel.empty() && part->saveData.level > part->maxLevel.back()) {
            part->saveData.level = part->maxLevel.back();
            part->Save();
        }
    }
    // Runs after the records are loaded, so the reset replaces them; produceTime stays as loaded.
    if (DataEncryptionManager::LoadInitFirst(DataSystemRecorderKey::WEAPON_PART_KEY)) {
        for (auto& part : parts_) {
            part->saveData.level = 0;
            part->saveData.state = WeaponPartState::IDLE;
            part->Save();
        }
        DataEncryptionManager::SaveInitFirst(DataSystemRecorderKey::WEAPON_PART_KEY);
    }
}

const std::vector<std::shared_ptr<WeaponPartData>>& WeaponPartsSystem::WeaponPartsList() {
    Ensure();
    return parts_;
}

std::vector<WeaponPartData*> WeaponPartsSystem::GetData(int weaponID) {
    Ensure();
    std::vector<WeaponPartData*> list;
    for (auto& part : parts_) {
        if (part->weaponID == weaponID) list.push_back(part.get());
    }
    return list;
}

WeaponPartData* WeaponPartsSystem::GetData(int weaponID, WeaponPartType type) {
    Ensure();
    for (auto& part : parts_) {
        if (part->weaponID == weaponID && part->partType == type) return part.get();
    }
    return nullptr;
}

// Takes the first part with that property, where GetOnePropertyValue adds up all of them.
float WeaponPartsSystem::GetPropertyValue(const std::vector<WeaponPartData*>& parts, WeaponPropertyType type,
                                          int level) {
    for (WeaponPartData* part : parts) {
        if (part->property() == type) return part->GetAttribute(level);
    }
    return 0;
}

float WeaponPartsSystem::GetOnePropertyValue(const std::vector<WeaponPartData*>& parts, WeaponPropertyType type,
                                             const WeaponBaseData& gun, bool ismax, bool isnext) {
    // A star without an entry in maxLevel counts as cap 0, so isnext then adds nothing.
    auto at = [](const std::vector<int>& values, int index) {
        return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0;
    };
    float sum = 0;
    for (WeaponPartData* part : parts) {
        if (part->property() != type) continue;
        int level = part->saveData.level;
        // ismax wins over isnext. With cap 5 at the gun's current star, isnext turns level 4 into
        // 5 but leaves 5 as it is.
        if (ismax) {
            level = at(part->maxLevel, gun.TopStar());
        } else if (isnext && level < at(part->maxLevel, gun.saveData.starLevel)) {
            level += 1;
        }
        sum += part->GetAttribute(level);
    }
    return sum;
}

float WeaponPartsSystem::GetRopertyValue(const WeaponBaseData& gun, WeaponPropertyType type, bool ismax, bool isnext) {
    return GetOnePropertyValue(GetData(gun.itemID), type, gun, ismax, isnext);
}

void WeaponPartsSystem::Unload() {
    loaded_ = false;
    parts_.clear();
}

}  // namespace mortwake
