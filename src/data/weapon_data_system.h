#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/weapon_base_data.h"

namespace mortwake {

/// The weapon table: every gun's row, found by id or name.
// TODO: read the rows from the weapon table; until then it has none.
class WeaponDataSystem {
public:
    /// The row of that configuration name, or nullptr.
    static WeaponBaseData* GetData(std::string_view name);

private:
    static inline std::vector<std::shared_ptr<WeaponBaseData>> weaponDatas_;
};

}  // namespace mortwake
