#pragma once

#include <memory>
#include <vector>

#include "data/weapon/weapon_decoration_data.h"

namespace mortwake {

/// The decoration table "WeaponDecorationData" with every decoration's saved record, loaded on first use.
class WeaponDecorationSystem {
public:
    static void Load();
    static WeaponDecorationData* GetData(int id);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<WeaponDecorationData>> decorations_;
};

}  // namespace mortwake
