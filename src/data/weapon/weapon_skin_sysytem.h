#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/weapon/weapon_skin_data.h"

namespace mortwake {

class Texture;

/// The skin table "WeaponSkinData", loaded on first use.
class WeaponSkinSysytem {
public:
    /// The plain look, which every gun may wear and counts as unlocked.
    static constexpr int emptySkinID = 1200000;
    static constexpr const char* SkinPath = "Texture/WeaponSkin/";

    static const std::vector<std::shared_ptr<WeaponSkinData>>& GetList();
    static WeaponSkinData* GetData(int itemid);
    /// The texture "Texture/WeaponSkin/" + name, or nullptr.
    static std::shared_ptr<Texture> GetSkin2D(std::string_view name);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<WeaponSkinData>> skins_;
};

}  // namespace mortwake
