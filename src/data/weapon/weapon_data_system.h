#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/weapon/weapon_base_data.h"

namespace mortwake {

/// The weapon table "WeaponBaseData" joined with each gun's saved progress, loaded on first use; lookups by id,
/// name, tier and strength, the first-run gift of two guns and the daily advert reset.
class WeaponDataSystem {
public:
    static constexpr int kFirstGunID = 12001;
    static constexpr int kSecondGunID = 12004;

    static const std::vector<std::shared_ptr<WeaponBaseData>>& WeaponDatas();
    static WeaponBaseData* GetData(int id);
    /// Exact, case-sensitive name match.
    static WeaponBaseData* GetData(std::string_view name);
    static WeaponBaseData* GetTypeData(int chapter, WeaponType weaponType);
    static std::vector<WeaponPartData*> GetPartData(int weaponID);
    /// The strongest owned gun of the type (-1 any) above tier `tLevel` (-1 any) with at least the fight power.
    static WeaponBaseData* GetConditionWeapon(WeaponType type, int needFightPower, int tLevel);
    static int GetMaxTLevel();
    static WeaponBaseData* GetMaxFightPowerGun();
    static int GetMaxPower();
    static void ResetDailyVideoNum();
    static void WeaponInit(WeaponBaseData& data);
    static void SaveData();
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<WeaponBaseData>> weapondatas_;
};

}  // namespace mortwake
