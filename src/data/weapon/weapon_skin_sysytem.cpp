/*
 * Loads the skin table on first use and serves its rows and textures. The table owns the rows, so
 * pointers from GetData last until Unload, while a texture is shared with its caller.
 */
#include "data/weapon/weapon_skin_sysytem.h"

#include "data/data_change.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace mortwake {

void WeaponSkinSysytem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    skins_ = DataChange::ParseXmlData<WeaponSkinData>("WeaponSkinData", "WeaponSkinDatas", "WeaponSkinData");
}

const std::vector<std::shared_ptr<WeaponSkinData>>& WeaponSkinSysytem::GetList() {
    Ensure();
    return skins_;
}

WeaponSkinData* WeaponSkinSysytem::GetData(int itemid) {
    Ensure();
    return DataChange::FindRow(skins_, itemid);
}

// Needs no table, so it does not call Ensure.
std::shared_ptr<Texture> WeaponSkinSysytem::GetSkin2D(std::string_view name) {
    return Resources::Load<Texture>(std::string(SkinPath) + std::string(name));
}

void WeaponSkinSysytem::Unload() {
    loaded_ = false;
    skins_.clear();
}

}  // namespace mortwake
