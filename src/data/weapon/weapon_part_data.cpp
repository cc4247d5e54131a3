/*
 * Turns a gun part's saved level into its values, costs and fight power by indexing the table's
 * arrays. The values and power come from the joined property row; without one the part has no
 * property and its values read as 0. An upgrade has two steps: UpgradePart starts the timer, and
 * UpgradePartSuccess ends it and raises the level.
 */
#include "data/weapon/weapon_part_data.h"

#include <algorithm>

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/task/achievement_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponPartType, Bullet, Muzzle, BulletClips, Barrel, Butt, Mirror, NUM);
DESCRIBE_ENUM(WeaponPartState, IDLE, Making);
DESCRIBE(WeaponPartSaveData, void, FIELDS(level, state, produceTime));
DESCRIBE(WeaponPartData, void,
         FIELDS(itemID, weaponID, partType, maxLevel, propertyID, lvUpCostType, lvUpCostPrice, lvUpCostTime));

namespace {

// The accessors return references, so they need an empty array that outlives the call when no
// property row is joined.
const std::vector<float> kNoFloats;
const std::vector<int> kNoInts;

template <typename Number>
Number At(const std::vector<Number>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : Number{};
}

}  // namespace

WeaponPropertyType WeaponPartData::property() const {
    return propertyData ? propertyData->propertyType : WeaponPropertyType::None;
}
const std::vector<float>& WeaponPartData::values() const {
    return propertyData ? propertyData->values : kNoFloats;
}
const std::vector<float>& WeaponPartData::uiShowValues() const {
    return propertyData ? propertyData->uiValues : kNoFloats;
}
const std::vector<int>& WeaponPartData::fightPower() const {
    return propertyData ? propertyData->fightPower : kNoInts;
}

// Past the last level the cost stays at the last level's entry: with 4 values, level 5 reads index
// 3. With no values the index is -1 and the cost 0.
int WeaponPartData::LVUpType() const {
    return At(lvUpCostType, std::min(saveData.level, static_cast<int>(values().size()) - 1));
}

int WeaponPartData::LVUpPrice() const {
    return At(lvUpCostPrice, std::min(saveData.level, static_cast<int>(values().size()) - 1));
}

// The gun's break-through count picks the cap: with maxLevel {5, 10}, tuPo 1 gives 10. Without a
// joined gun the first entry applies.
int WeaponPartData::CurStarMaxLevel() const {
    return At(maxLevel, gundata ? gundata->saveData.tuPo : 0);
}

float WeaponPartData::GetUpTime() const {
    // Not held to the last level as the costs are, so a level past the array takes time 0.
    return At(lvUpCostTime, saveData.level);
}

int WeaponPartData::ClampedLevel(int level, bool report) const {
    if (level == -1) level = saveData.level;
    int last = static_cast<int>(values().size()) - 1;
    if (level > last) {
        // The inner max keeps the level at 0 when there are no values. The log gets the level
        // after clamping.
        level = std::max(last, 0);
        if (report) log::Error("{} {}", itemID, level);
    }
    return level;
}

float WeaponPartData::GetAttribute(int level) const {
    return At(values(), ClampedLevel(level, true));
}

float WeaponPartData::GetUIAttribute(int level) const {
    // The level is clamped by the length of values(), so a shorter display array reads as 0 past
    // its end.
    return At(uiShowValues(), ClampedLevel(level, true));
}

int WeaponPartData::GetFightNum(bool isnext, bool isMax) const {
    const auto& power = fightPower();
    if (power.empty()) return 0;
    int last = static_cast<int>(power.size()) - 1;
    int level = saveData.level;
    if (isnext) level = std::min(level + 1, last);
    // Comes after the next-level step, so isMax wins when both flags are set. For power {10, 20,
    // 30} at level 1 the result is 20 plain, 30 with isnext; at level 2 isnext stays at 30.
    if (isMax) level = last;
    return At(power, level);
}

int WeaponPartData::GetLevelFightNum(int level) const {
    return At(fightPower(), ClampedLevel(level, false));
}

// Stores the start time, not the end, and leaves the level alone until UpgradePartSuccess.
void WeaponPartData::UpgradePart() {
    saveData.state = WeaponPartState::Making;
    saveData.produceTime = Clock::Now().ToText();
    Save();
}

// Does not test the elapsed time; each call adds a level. Saving last puts the idle state and the
// new level into one record.
void WeaponPartData::UpgradePartSuccess() {
    saveData.state = WeaponPartState::IDLE;
    saveData.level += 1;
    AchievementDataSystem::SetValue(AchievementType::UpgradeWeaponPart, 1, WeaponType::None, -1);
    Save();
}

void WeaponPartData::Load() {
    saveData = DataEncryptionManager::LoadData<WeaponPartSaveData>(DataSystemRecorderKey::WEAPON_PART_KEY, itemID);
}

void WeaponPartData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::WEAPON_PART_KEY, itemID, saveData);
}

}  // namespace mortwake
