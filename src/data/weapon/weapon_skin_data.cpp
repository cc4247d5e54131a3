/*
 * Gives a skin's bonus from its attribute row and unlocks the skin on its gun. The getters bind
 * the row through LoadProperty, so no earlier call is needed.
 */
#include "data/weapon/weapon_skin_data.h"

#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_single_attribute_system.h"
#include "data/weapon/weapon_skin_sysytem.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(WeaponSkinData, ItemBaseData, FIELDS(propertyID, priceType, priceCount));

// A failed lookup leaves propertyData null, so the next getter tries again.
void WeaponSkinData::LoadProperty() const {
    if (propertyID == 0 || propertyID == WeaponSkinSysytem::emptySkinID || propertyData) return;
    propertyData = WeaponSingleAttributeSystem::GetData(propertyID);
}

WeaponPropertyType WeaponSkinData::PropertyType() const {
    LoadProperty();
    return propertyData ? propertyData->propertyType : WeaponPropertyType::None;
}

// Reads entry 0, since a skin has no level; the kind of bonus is not checked here, unlike in
// GetSpAttribute.
float WeaponSkinData::AddPrecent() const {
    LoadProperty();
    return propertyData && !propertyData->values.empty() ? propertyData->values[0] : 0.0f;
}

float WeaponSkinData::GetSpAttribute(WeaponPropertyType type) const {
    LoadProperty();
    if (!propertyData || propertyData->propertyType != type || propertyData->values.empty()) return 0;
    return propertyData->values[0];
}

void WeaponSkinData::GetReward(int) {
    // Integer division drops the last two digits: skin 1300102 belongs to gun 13001.
    if (WeaponBaseData* gun = WeaponDataSystem::GetData(itemID / 100)) gun->UnlockSkin(itemID);
}

}  // namespace mortwake
