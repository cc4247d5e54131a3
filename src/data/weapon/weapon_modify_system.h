#pragma once

#include <memory>
#include <vector>

#include "data/weapon/weapon_modify_data.h"

namespace mortwake {

/// The modification table "WeaponModifyData" with every card's saved level, loaded on first use.
class WeaponModifySystem {
public:
    static void Load();
    static void Save();
    static WeaponModifyData* GetData(int id);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<WeaponModifyData>> modifies_;
};

}  // namespace mortwake
