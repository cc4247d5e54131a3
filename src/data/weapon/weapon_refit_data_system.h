#pragma once

#include <memory>
#include <vector>

#include "data/weapon/weapon_refit_data.h"

namespace mortwake {

/// The refit table "WeaponRefitData", loaded on first use; the first and thirteenth rows are the starters.
class WeaponRefitDataSystem {
public:
    static const std::vector<std::shared_ptr<WeaponRefitData>>& WeaponRefitDatas();
    static WeaponRefitData* GetData(int itemID);
    /// The first refit of that type fitted to the gun.
    static WeaponRefitData* GetData(int weaponID, WeaponRefitType type);
    /// True when one refit row of the type is fitted to no gun, owned or not.
    static bool CheckHasRefit(WeaponRefitType type);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<WeaponRefitData>> refits_;
};

}  // namespace mortwake
