/*
 * Turns an item id into its row and passes requests for rewards, sprites, names and quality on to
 * that row. KindOf derives the kind from the id, then GetData asks the system built in for that
 * kind or, failing one, the lookup registered in tables_. The reward, name, quality and sprite
 * calls go through GetData, so an id without a row becomes no reward, an empty name,
 * QualityType::None or no sprite.
 */
#include "data/items/item_base_data_manage.h"

#include "app/image_manager.h"
#include "data/data_change.h"
#include "data/gear/equipment_data_system.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_decoration_system.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "data/weapon/weapon_skin_sysytem.h"

namespace mortwake {

// A second call for the same kind replaces its lookup. For a built-in kind the lookup is stored
// but not asked, because the switch in GetData answers before tables_ is searched.
void ItemBaseDataManage::SetTable(ItemBaseType kind, Lookup lookup) {
    tables_[kind] = std::move(lookup);
}

// The kinds listed here must match the built-in cases of GetData, or the two would disagree on
// which ids can be answered.
bool ItemBaseDataManage::HasTable(ItemBaseType kind) {
    switch (kind) {
        case ItemBaseType::Consumable:
        case ItemBaseType::Debris:
        case ItemBaseType::Store:
        case ItemBaseType::Weapon:
        case ItemBaseType::WeaponSkin:
        case ItemBaseType::WeaponDecoration:
        case ItemBaseType::Equipment:
        case ItemBaseType::Role:
        case ItemBaseType::RoleFacade:
        case ItemBaseType::WeaponRefit: return true;
        default: break;
    }
    auto table = tables_.find(kind);
    return table != tables_.end() && table->second;
}

ItemBaseType ItemBaseDataManage::KindOf(int id) {
    // Has to precede the division: 1200005 / 1000 is 1200, which no case matches, while 11003 /
    // 1000 is 11, a consumable.
    if (id >= kFirstLongSkinID) return ItemBaseType::WeaponSkin;
    switch (id / 1000) {
        case 11: return ItemBaseType::Consumable;
        case 12: return ItemBaseType::Weapon;
        case 14: return ItemBaseType::WeaponSkin;
        case 15: return ItemBaseType::WeaponDecoration;
        case 16: return ItemBaseType::Debris;
        case 17: return ItemBaseType::Equipment;
        case 18: return ItemBaseType::Role;
        case 21: return ItemBaseType::RoleFacade;
        case 26: return ItemBaseType::Store;
        case 27: return ItemBaseType::WeaponRefit;
        case 28: return ItemBaseType::UseProp;
        default: return ItemBaseType::Null;
    }
}

ItemBaseData* ItemBaseDataManage::GetData(int id) {
    const ItemBaseType kind = KindOf(id);
    switch (kind) {
        case ItemBaseType::Null: return nullptr;
        case ItemBaseType::Consumable: return ConsumeDataSystem::GetData(id);
        case ItemBaseType::Debris: return DebrisSystem::GetData(id);
        case ItemBaseType::Store: return StoreDataSystem::GetData(id);
        case ItemBaseType::Weapon: return WeaponDataSystem::GetData(id);
        case ItemBaseType::WeaponSkin: return WeaponSkinSysytem::GetData(id);
        case ItemBaseType::WeaponDecoration: return WeaponDecorationSystem::GetData(id);
        case ItemBaseType::Equipment: return EquipmentDataSystem::GetData(id);
        case ItemBaseType::Role: return RoleSystem::GetData(id);
        case ItemBaseType::RoleFacade: return RoleFacadeSystem::GetData(id);
        case ItemBaseType::WeaponRefit: return WeaponRefitDataSystem::GetData(id);
        default: break;
    }
    // Using find keeps the map unchanged for an unregistered kind. The second test catches an
    // empty std::function, which would throw when called.
    auto table = tables_.find(kind);
    return table != tables_.end() && table->second ? table->second(id) : nullptr;
}

void ItemBaseDataManage::CollectData(int id, int count) {
    // GetReward is virtual, so the class of the row decides what the player receives.
    if (ItemBaseData* row = GetData(id)) row->GetReward(count);
}

void ItemBaseDataManage::CollectData(std::string_view text) {
    std::vector<int> ids;
    std::vector<int> counts;
    // The parser works on a list of texts, so the single text is wrapped in an array of one.
    std::string texts[] = {std::string(text)};
    DataChange::DataStringToInt(texts, ids, counts);
    CollectData(ids[0], counts[0]);
}

void ItemBaseDataManage::CollectData(std::span<const std::string> texts) {
    for (const std::string& text : texts) CollectData(text);
}

bool ItemBaseDataManage::CheckDataIsCanGet(int id, int count) {
    (void)id;
    (void)count;
    return true;
}

std::shared_ptr<Sprite> ItemBaseDataManage::GetIcon(int id) {
    ItemBaseData* row = GetData(id);
    ImageManager* images = ImageManager::Instance();
    // Also nullptr while no ImageManager exists, so callers must cope with a missing sprite even
    // for a known id.
    return row && images ? images->GetSprite(row->icon) : nullptr;
}

std::shared_ptr<Sprite> ItemBaseDataManage::GetImg(int id) {
    ItemBaseData* row = GetData(id);
    ImageManager* images = ImageManager::Instance();
    return row && images ? images->GetSprite(row->img) : nullptr;
}

std::string ItemBaseDataManage::GetName(int id) {
    ItemBaseData* row = GetData(id);
    return row ? row->name : std::string();
}

QualityType ItemBaseDataManage::GetQuailty(int id) {
    ItemBaseData* row = GetData(id);
    return row ? row->quality : QualityType::None;
}

}  // namespace mortwake
