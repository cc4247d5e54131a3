/*
 * Resolves the ids in the player's record to rows of the weapon, role and stage tables, and
 * changes the equipped items. The record stores ids only, so each getter looks its row up afresh.
 * The fields are public, and code that assigns one directly must call Save itself for the change
 * to last.
 */
#include "data/player/player_data.h"

#include <utility>

#include "data/data_encryption_manager.h"
#include "data/items/item_base_data_manage.h"
#include "data/recorder_keys.h"
#include "data/role/role_system.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/log.h"

namespace mortwake {

DESCRIBE(PlayerData, void,
         FIELDS(roleID, fristWeaponID, secondWeaponID, sniperWeaponID, passStageID, petID, pvpName, equipmentArr));

namespace {
// 0 marks an empty slot and is answered without a table lookup.
ItemBaseData* Gun(int id) {
    return id == 0 ? nullptr : ItemBaseDataManage::GetData(id);
}
}  // namespace

void PlayerData::Save() const {
    DataEncryptionManager::SaveUniqueData(PlayerRecorderKey::PLAYER_DATA, *this);
}

ItemBaseData* PlayerData::GetFirstGun() const {
    return Gun(fristWeaponID);
}

ItemBaseData* PlayerData::GetSecondGun() const {
    return Gun(secondWeaponID);
}

ItemBaseData* PlayerData::GetSniperGun() const {
    return Gun(sniperWeaponID);
}

void PlayerData::ExchangeGunPos() {
    std::swap(fristWeaponID, secondWeaponID);
    Save();
}

void PlayerData::ChangeEquipment(int type, int id) {
    // Checked against the actual list length, which PlayerDataSystem pads to at least five on
    // loading. A bad slot is logged, and nothing is changed or saved.
    if (type < 0 || type >= static_cast<int>(equipmentArr.size())) {
        log::Error("no equipment slot {}", type);
        return;
    }
    equipmentArr[type] = id;
    Save();
}

void PlayerData::EquipPet(int id) {
    petID = id;
    Save();
}

WeaponBaseData* PlayerData::GetSniperRifle() const {
    WeaponBaseData* first = fristWeaponID == 0 ? nullptr : WeaponDataSystem::GetData(fristWeaponID);
    WeaponBaseData* second = secondWeaponID == 0 ? nullptr : WeaponDataSystem::GetData(secondWeaponID);
    // This also covers an empty first slot. The result is nullptr when the second slot is empty
    // too, so callers must check it.
    if (!first || first->weaponType != WeaponType::Sniper) return second;
    // The comparison is strict: with powers 300 and 300 the first gun stays, with 300 and 301 the
    // second wins.
    const bool secondStronger = second && second->weaponType == WeaponType::Sniper &&
                                second->GetFightPower(false, false) > first->GetFightPower(false, false);
    return secondStronger ? second : first;
}

ComputData PlayerData::GetRole(int id) const {
    RoleData* role = RoleSystem::GetData(id == -1 ? roleID : id);
    // Returned by value, so changing the result leaves the role row untouched; an unknown role
    // gives default attributes.
    return role ? ComputData(*role) : ComputData();
}

StageData* PlayerData::GetPassMissionData() const {
    return StageDataSystem::GetData(passStageID);
}

int PlayerData::GetCurTLevel() const {
    StageData* stage = GetPassMissionData();
    return stage ? stage->Tlevel : 0;
}

}  // namespace mortwake
