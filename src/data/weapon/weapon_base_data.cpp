/*
 * Holds one gun's saved progress and works out its properties and fight power from it. Load reads
 * the record, looks up the shared attribute rows by id and collects parts and refits, so it must
 * run before any property is asked for. A property is the row's value at a star, plus the part,
 * skin and refit shares. Production and star upgrades share one timer: a start method stores the
 * time, the check methods compare it with the clock, and a success method ends the wait. Nothing
 * here advances a state by itself; the caller polls.
 */
#include "data/weapon/weapon_base_data.h"

#include <algorithm>

#include "app/time_manager.h"
#include "data/data_encryption_manager.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "data/task/achievement_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "data/weapon/weapon_parts_system.h"
#include "data/weapon/weapon_refit_data.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "data/weapon/weapon_single_attribute_system.h"
#include "data/weapon/weapon_skin_data.h"
#include "data/weapon/weapon_skin_sysytem.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponDataState, Lock, Making, Updating, Normal);
DESCRIBE(WeaponSaveData, void,
         FIELDS(tuPo, starLevel, state, equipSkinID, isNew, produceTime, skinLockList, todayHaveVideoNum));
DESCRIBE(WeaponBaseData, ItemBaseData,
         FIELDS(weaponType, isBuy, debrisID, requireDebrisNum, buyType, buyPrice, produceTime, parts, chapterLimitedMin,
                chapterLimitedMax, starsMin, starsMax, starsUpDebrisID, starsUpDebrisCount, starsUpPriceType,
                starsUpPrice, starsUpTime, dailyVideoNum, upStarNeedNum, clipBulletsID, precisionID, bulletDamageID,
                bulletsID, speedID, reloadTimeID, zoomID, shootDistanceID, skinIDArr, defaultSkinID, spPropertyID,
                fightPower, refitPosLimited));

namespace {

// The list getters return references, so a missing row needs an empty list that outlives the call.
const std::vector<float> kNoValues;
/// What a gun wears before a skin is chosen: no id, no bonus.
const WeaponSkinData kNoSkin;

// Gives 0 outside the list, so short or empty table columns add nothing instead of reading past
// the end.
template <typename Number>
Number At(const std::vector<Number>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : Number{};
}

// Seconds left of a wait begun at `start`; 0 or less means it is over.
int Remaining(const std::string& start, int seconds) {
    return TimeManager::Instance()->TimeCalculagraph(start, seconds);
}

}  // namespace

// A gun in a star upgrade still counts as unlocked; one in its first production does not.
bool WeaponBaseData::IsUnlock() const {
    return saveData.state == WeaponDataState::Updating || saveData.state == WeaponDataState::Normal;
}

int WeaponBaseData::NextStar() const {
    return std::min(saveData.starLevel + 1, TopStar());
}

// Only compares the debris count; taking the debris is left to the caller.
bool WeaponBaseData::CheckIsCanMade() const {
    return saveData.state == WeaponDataState::Lock && DebrisSystem::GetCount(debrisID) >= requireDebrisNum;
}

bool WeaponBaseData::CheckIsEquip() const {
    const PlayerData& player = PlayerDataSystem::Player();
    return itemID == player.fristWeaponID || itemID == player.secondWeaponID || itemID == player.sniperWeaponID;
}

// starLevel rises only when the upgrade ends, so starsUpTime is indexed by the star being left. A
// star without an entry has a wait of 0 seconds. UpdateWeaponSuccess must still be called to
// finish.
bool WeaponBaseData::CheckUpdateComplete() const {
    return saveData.state == WeaponDataState::Updating &&
           Remaining(saveData.produceTime, At(starsUpTime, saveData.starLevel)) <= 0;
}

int WeaponBaseData::TimeTick() const {
    if (saveData.state == WeaponDataState::Making) return Remaining(saveData.produceTime, produceTime);
    if (saveData.state == WeaponDataState::Updating) {
        return Remaining(saveData.produceTime, At(starsUpTime, saveData.starLevel));
    }
    return 0;
}

// Only whole minutes are charged: 150 seconds left gives 150 / 60 = 2 times kSkipDiamondPerMinute,
// and under 60 seconds costs nothing.
int WeaponBaseData::SkipDiamondNum() const {
    // A timer long overdue but not yet polled has a negative remainder; it costs nothing rather than paying out.
    return std::max(0, TimeTick() / 60 * kSkipDiamondPerMinute);
}

// The cap is the one of the current tuPo, so the answer can turn false again after
// TuPoWeaponSuccess. A gun without parts gives true.
bool WeaponBaseData::CheckPartsIsAllMax() const {
    for (const WeaponPartData* part : partsData) {
        if (part->saveData.level < At(part->maxLevel, saveData.tuPo)) return false;
    }
    return true;
}

// Positions count from 1 and the list from 0; an entry of -1 means the gun lacks that position.
bool WeaponBaseData::CheckHasRefit(WeaponRefitType position) const {
    int p = static_cast<int>(position);
    return p >= 1 && p <= static_cast<int>(refitPosLimited.size()) && refitPosLimited[p - 1] != -1;
}

// Compares the star level only: with refitPosLimited[1] = 3, position 2 opens at star level 3.
// Whether the gun has the position at all is answered by CheckHasRefit.
bool WeaponBaseData::CheckRefitPosUnlock(WeaponRefitType position) const {
    int p = static_cast<int>(position);
    return p >= 1 && p <= static_cast<int>(refitPosLimited.size()) && saveData.starLevel >= refitPosLimited[p - 1];
}

WeaponPartData* WeaponBaseData::GetPart(WeaponPropertyType type) const {
    for (WeaponPartData* part : partsData) {
        if (part->propertyData && part->propertyData->propertyType == type) return part;
    }
    return nullptr;
}

// Id 0 gives the shared empty skin, so a gun without a skin needs no null check. For other ids the
// skin table's answer is passed on, which GetAttribute tests for null.
const WeaponSkinData* WeaponBaseData::GetSkin() const {
    if (saveData.equipSkinID == 0) return &kNoSkin;
    return WeaponSkinSysytem::GetData(saveData.equipSkinID);
}

bool WeaponBaseData::CheckHasSkin(int id) const {
    return std::find(skinIDArr.begin(), skinIDArr.end(), id) != skinIDArr.end();
}

// skinLockList runs parallel to skinIDArr, and true means unlocked despite the name. A skin past
// the end of the saved list counts as locked.
bool WeaponBaseData::CheckSkinUnlock(int id) const {
    if (id == WeaponSkinSysytem::emptySkinID) return true;
    auto found = std::find(skinIDArr.begin(), skinIDArr.end(), id);
    size_t index = found - skinIDArr.begin();
    return found != skinIDArr.end() && index < saveData.skinLockList.size() && saveData.skinLockList[index];
}

// Returns nullptr for a type without a row of its own and for a row that Load did not find;
// GetBaseProperty then starts from 0.
const WeaponSingleAttribute* WeaponBaseData::BaseRow(WeaponPropertyType type) const {
    switch (type) {
        case WeaponPropertyType::Damage: return bulletDamage;
        case WeaponPropertyType::ShootSpeed: return speed;
        case WeaponPropertyType::BulletClips: return bullets;
        case WeaponPropertyType::Distance: return shootDistance;
        case WeaponPropertyType::Reload: return reloadTime;
        case WeaponPropertyType::Zoom: return zoom;
        case WeaponPropertyType::Precision: return precision;
        case WeaponPropertyType::ClipBullets: return clipBullets;
        default: return nullptr;
    }
}

// The gun's own share, before part, skin and refits. The display values differ from the battle
// ones for ShootSpeed and Reload, so isUIShow picks the list.
float WeaponBaseData::GetBaseProperty(WeaponPropertyType type, int star, bool isUIShow) const {
    float value = 0;
    if (const WeaponSingleAttribute* row = BaseRow(type)) {
        // Zoom reads its display values in battle too; precision does not change with stars.
        bool display = type == WeaponPropertyType::Zoom ||
                       (isUIShow && (type == WeaponPropertyType::ShootSpeed || type == WeaponPropertyType::Reload));
        int index = type == WeaponPropertyType::Precision ? 0 : star;
        value = At(display ? row->uiValues : row->values, index);
    }
    // Extra rows have one value for all stars, hence index 0, and several of the same type add up.
    for (const WeaponSingleAttribute* extra : spPropertyDatas) {
        if (extra->propertyType == type) value += At(isUIShow ? extra->uiValues : extra->values, 0);
    }
    return value;
}

// Battle value: base, then part, then skin, then refits. A star of -1 means the current one;
// partLevel goes to the part as given.
float WeaponBaseData::GetAttribute(WeaponPropertyType type, int star, int partLevel) const {
    if (star == -1) star = saveData.starLevel;
    float a = GetBaseProperty(type, star, false);
    if (const WeaponPartData* part = GetPart(type)) a += part->GetAttribute(partLevel);
    if (saveData.equipSkinID != 0) {
        if (const WeaponSkinData* skin = WeaponSkinSysytem::GetData(saveData.equipSkinID)) {
            a += skin->GetSpAttribute(type);
        }
    }
    // Refits come last because for ClipBullets they scale the sum so far: 30 bullets with refits
    // of 0.1 and 0.2 give 30 * 1.1 * 1.2 = 39.6. For other types the value is added.
    for (const WeaponRefitData* refit : refitDatas) {
        float r = refit->GetAttribute(type);
        a = type == WeaponPropertyType::ClipBullets ? a * (1 + r) : a + r;
    }
    return a;
}

// Display counterpart of GetAttribute. It has no skin share and adds the refits' display value for
// ClipBullets too, so the two results are not interchangeable.
float WeaponBaseData::GetUIAttribute(WeaponPropertyType type, int star, int partLevel) const {
    if (star == -1) star = saveData.starLevel;
    float a = GetBaseProperty(type, star, true);
    if (const WeaponPartData* part = GetPart(type)) a += part->GetUIAttribute(partLevel);
    for (const WeaponRefitData* refit : refitDatas) a += refit->GetUIAttribute(type);
    return a;
}

int WeaponBaseData::PartLevelAt(const WeaponPartData& part, int index) const {
    return At(part.maxLevel, index);
}

// Preview for the upgrade pages. A nonzero state keeps the star and, with isNext and isMax, takes
// the part's cap at tuPo + 1. State 0 moves the star instead and keeps the cap of the current
// tuPo. At star 2, isNext in state 0 reads base index 3; that index is not clamped, so ask for it
// only below the top star.
float WeaponBaseData::GetUIAttributeForUp(WeaponPropertyType type, int partLevel, int state, bool isNext,
                                          bool isMax) const {
    int s = saveData.starLevel;
    int t = saveData.tuPo;
    const WeaponPartData* part = GetPart(type);
    float a = 0;
    if (state != 0) {
        a = GetBaseProperty(type, s, true);
        if (part) a += part->GetUIAttribute(isNext && isMax ? PartLevelAt(*part, t + 1) : partLevel);
    } else {
        a = GetBaseProperty(type, isNext ? s + 1 : s, true);
        if (part) a += part->GetUIAttribute(isMax ? PartLevelAt(*part, t) : partLevel);
    }
    for (const WeaponRefitData* refit : refitDatas) a += refit->GetUIAttribute(type);
    return a;
}

namespace {

// The star and part level at which GetProperty and GetUIProperty evaluate a gun.
struct Choice {
    int star;
    int partLevel;
};

// Starts from the saved star and level, then applies the flags in this order, so a next step
// builds on the maximum when both are set. Next steps are clamped: level 4 with a cap of 10 gives
// 5, and level 10 stays 10. Without a part partLevel stays -1, which the attribute methods do not
// read.
Choice Choose(const WeaponBaseData& gun, WeaponPropertyType type, bool ismax, bool isnext, bool isNextStar) {
    Choice choice{gun.saveData.starLevel, -1};
    const WeaponPartData* part = gun.GetPart(type);
    if (part) choice.partLevel = part->saveData.level;
    if (ismax) {
        choice.star = gun.TopStar();
        if (part) choice.partLevel = At(part->maxLevel, choice.star);
    }
    if (isnext && part) {
        choice.partLevel = std::min(choice.partLevel + 1, At(part->maxLevel, gun.saveData.starLevel));
    }
    if (isNextStar) choice.star = std::min(choice.star + 1, gun.TopStar());
    return choice;
}

}  // namespace

float WeaponBaseData::GetProperty(WeaponPropertyType type, bool ismax, bool isnext, bool isNextStar) const {
    Choice choice = Choose(*this, type, ismax, isnext, isNextStar);
    return GetAttribute(type, choice.star, choice.partLevel);
}

float WeaponBaseData::GetUIProperty(WeaponPropertyType type, bool ismax, bool isnext, bool isNextStar) const {
    Choice choice = Choose(*this, type, ismax, isnext, isNextStar);
    return GetUIAttribute(type, choice.star, choice.partLevel);
}

// The isnext line comes last and wins over max. With fightPower 100, 150, 220 at star 0, max gives
// 220, isnext 150, and both together 150; at the last star isnext changes nothing. Parts are told
// about max only, and refits count as equipped.
int WeaponBaseData::GetFightPower(bool max, bool isnext) const {
    int star = saveData.starLevel;
    int f = At(fightPower, star);
    if (max && !fightPower.empty()) f = fightPower.back();
    if (isnext && star < static_cast<int>(fightPower.size()) - 1) f = fightPower[star + 1];
    for (const WeaponPartData* part : partsData) f += part->GetFightNum(false, max);
    for (const WeaponRefitData* refit : refitDatas) f += refit->FightPower();
    return f;
}

// Power of the gun with its parts at the cap for that star; refits are left out, so it does not
// compare directly with GetFightPower.
int WeaponBaseData::GetStarFightPower(int star) const {
    if (star == -1) star = saveData.starLevel;
    int f = At(fightPower, star);
    for (const WeaponPartData* part : partsData) f += part->GetLevelFightNum(At(part->maxLevel, star));
    return f;
}

// Precision has a single value for all stars, so it returns a number where the getters below
// return a list by star.
float WeaponBaseData::Precision() const {
    return precision ? At(precision->values, 0) : 0.0f;
}
// This getter and those below return the shared row's own list, not a copy, and an empty list when
// the row is missing. Check the size before indexing by star.
const std::vector<float>& WeaponBaseData::BulletDamage() const {
    return bulletDamage ? bulletDamage->values : kNoValues;
}
const std::vector<float>& WeaponBaseData::Bullets() const {
    return bullets ? bullets->values : kNoValues;
}
const std::vector<float>& WeaponBaseData::Speed() const {
    return speed ? speed->values : kNoValues;
}
const std::vector<float>& WeaponBaseData::ReloadTime() const {
    return reloadTime ? reloadTime->values : kNoValues;
}
const std::vector<float>& WeaponBaseData::ShootDistance() const {
    return shootDistance ? shootDistance->values : kNoValues;
}
const std::vector<float>& WeaponBaseData::ClipBullets() const {
    return clipBullets ? clipBullets->values : kNoValues;
}
const std::vector<float>& WeaponBaseData::UIShotSpeed() const {
    return speed ? speed->uiValues : kNoValues;
}
const std::vector<float>& WeaponBaseData::UIReloadTime() const {
    return reloadTime ? reloadTime->uiValues : kNoValues;
}
// Uses the display list, in line with GetBaseProperty, which reads Zoom from it in battle as well.
const std::vector<float>& WeaponBaseData::Zoom() const {
    return zoom ? zoom->uiValues : kNoValues;
}

void WeaponBaseData::UnlockSkin(int id) {
    auto found = std::find(skinIDArr.begin(), skinIDArr.end(), id);
    if (found == skinIDArr.end()) return;
    size_t index = found - skinIDArr.begin();
    // A list saved with fewer skins grows up to this index, and the skins in between stay locked.
    if (saveData.skinLockList.size() <= index) saveData.skinLockList.resize(index + 1, false);
    saveData.skinLockList[index] = true;
    Save();
}

// Does not ask whether the skin is unlocked or belongs to this gun; CheckSkinUnlock answers both
// beforehand.
void WeaponBaseData::EquipSkin(int id) {
    saveData.equipSkinID = id;
    Save();
}

void WeaponBaseData::TakeOffSkin() {
    EquipSkin(WeaponSkinSysytem::emptySkinID);
}

// Starts production. The start is saved as a time text instead of a countdown, so the wait goes on
// while the game is closed.
void WeaponBaseData::UnlockWeapon() {
    saveData.state = WeaponDataState::Making;
    saveData.produceTime = Clock::Now().ToText();
    Save();
}

// Ends production, or unlocks at once when called from GetReward. The log is skipped when there is
// no SDKManager, and the unlock does not depend on it.
void WeaponBaseData::UnlockWeaponSuccess() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->SendGamePageLog("UNLOCK_WEAPON", name);
    saveData.state = WeaponDataState::Normal;
    saveData.isNew = 1;
    AchievementDataSystem::SetValue(AchievementType::GetWeapon, 1, WeaponType::None, -1);
    Save();
}

// Reuses produceTime for the star upgrade; a gun is never in Making and Updating together, so one
// field serves both waits.
void WeaponBaseData::UpgradeWeapon() {
    saveData.state = WeaponDataState::Updating;
    saveData.produceTime = Clock::Now().ToText();
    Save();
}

// Call it once per finished upgrade, after CheckUpdateComplete: it adds a star each time without
// testing the state or the top star.
void WeaponBaseData::UpdateWeaponSuccess() {
    saveData.state = WeaponDataState::Normal;
    saveData.starLevel += 1;
    AchievementDataSystem::SetValue(AchievementType::RiseStar, 1, WeaponType::None, -1);
    Save();
}

void WeaponBaseData::TuPoWeaponSuccess() {
    saveData.tuPo += 1;
    Save();
}

// The debris test must come first, because UnlockWeaponSuccess sets Normal and every gun would
// then pass it. A gun already past Lock pays its requireDebrisNum in debris; the count argument is
// ignored.
void WeaponBaseData::GetReward(int) {
    if (saveData.state != WeaponDataState::Lock) ItemBaseDataManage::CollectData(debrisID, requireDebrisNum);
    UnlockWeaponSuccess();
}

void WeaponBaseData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::WEAPON_BASE_KEY, itemID, saveData);
}

// Needs itemID and the id fields from the table. The looked-up rows are not owned here.
void WeaponBaseData::Load() {
    saveData = DataEncryptionManager::LoadData<WeaponSaveData>(DataSystemRecorderKey::WEAPON_BASE_KEY, itemID);
    precision = WeaponSingleAttributeSystem::GetData(precisionID);
    bulletDamage = WeaponSingleAttributeSystem::GetData(bulletDamageID);
    bullets = WeaponSingleAttributeSystem::GetData(bulletsID);
    speed = WeaponSingleAttributeSystem::GetData(speedID);
    reloadTime = WeaponSingleAttributeSystem::GetData(reloadTimeID);
    zoom = WeaponSingleAttributeSystem::GetData(zoomID);
    shootDistance = WeaponSingleAttributeSystem::GetData(shootDistanceID);
    clipBullets = WeaponSingleAttributeSystem::GetData(clipBulletsID);
    // Lowers a saved star above the table's top, and does so before RefreshEquipRefit, which
    // compares against starLevel.
    if (saveData.starLevel > TopStar()) {
        saveData.starLevel = TopStar();
        Save();
    }
    spPropertyDatas.clear();
    for (int id : spPropertyID) {
        // An id without a row is skipped, so GetBaseProperty can use these pointers unchecked.
        if (WeaponSingleAttribute* row = WeaponSingleAttributeSystem::GetData(id)) spPropertyDatas.push_back(row);
    }
    RefreshEquipRefit();
    GetParts();
    // Skins added at the end of the table start locked while old flags keep their index, so the
    // order of skinIDArr must not change between saves.
    if (saveData.skinLockList.size() < skinIDArr.size()) {
        saveData.skinLockList.resize(skinIDArr.size(), false);
        Save();
    }
    // An id of 0 counts as nothing chosen, so the gun puts on its default skin.
    if (saveData.equipSkinID == 0) {
        saveData.equipSkinID = defaultSkinID;
        Save();
    }
}

// Returns nothing; it refreshes partsData, which the property and fight power methods read.
void WeaponBaseData::GetParts() {
    partsData = WeaponPartsSystem::GetData(itemID);
}

// Rebuilds the refits that count for this gun, so run it again after a star upgrade or a change of
// refits. With limits 0, 2, -1 at star level 1, position 1 is kept, while refits in positions 2
// and 3 are unequipped.
void WeaponBaseData::RefreshEquipRefit() {
    refitDatas.clear();
    for (int p = 1; p <= static_cast<int>(refitPosLimited.size()); ++p) {
        WeaponRefitData* refit = WeaponRefitDataSystem::GetData(itemID, static_cast<WeaponRefitType>(p));
        if (!refit) continue;
        int opensAt = refitPosLimited[p - 1];
        if (opensAt == -1 || opensAt > saveData.starLevel) {
            refit->Unequip();
        } else {
            refitDatas.push_back(refit);
        }
    }
}

}  // namespace mortwake
