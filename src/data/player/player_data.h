#pragma once

#include <string>
#include <vector>

#include "data/role/comput_data.h"

namespace mortwake {

class ItemBaseData;
class StageData;
class WeaponBaseData;

/// The player's choices and furthest progress; every changing operation saves the whole record.
class PlayerData {
public:
    int roleID = 18001;
    int fristWeaponID = 12001;
    int secondWeaponID = 0;  ///< 0 = none
    int sniperWeaponID = 0;  ///< 0 = none
    int passStageID = 0;     ///< The furthest story stage reached: the next one to play.
    int petID = 0;
    std::string pvpName;
    std::vector<int> equipmentArr{0, 0, 0, 0, 0};  ///< Equipment worn per slot; 0 = empty.

    void Save() const;
    /// The weapon rows of the slots, nullptr for an empty slot.
    ItemBaseData* GetFirstGun() const;
    ItemBaseData* GetSecondGun() const;
    ItemBaseData* GetSniperGun() const;
    void ExchangeGunPos();
    void ChangeEquipment(int type, int id);
    void EquipPet(int id);
    StageData* GetPassMissionData() const;
    int GetCurTLevel() const;
    /// Of the first and second gun, the sniper rifle (the stronger of two, the first on a tie); when the first
    /// is no sniper rifle, the second gun whatever its kind.
    WeaponBaseData* GetSniperRifle() const;
    /// The fighting attributes of role `id`, or of the current role for -1.
    ComputData GetRole(int id = -1) const;
};

}  // namespace mortwake
