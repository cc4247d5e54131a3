#pragma once

#include "data/items/item_base_data.h"
#include "data/weapon/weapon_single_attribute.h"

namespace mortwake {

/// A gun skin: a texture and at most one battle bonus. Its id / 100 is its gun's id; which skins a gun owns and
/// wears lives in the gun's record.
class WeaponSkinData : public ItemBaseData {
public:
    /// Binds the bonus row on first use; 0 and 1200000 name none.
    void LoadProperty() const;
    WeaponPropertyType PropertyType() const;
    float AddPrecent() const;
    float GetSpAttribute(WeaponPropertyType type) const;
    /// Unlocks the skin on its gun; nothing without that gun. The count is not used.
    void GetReward(int num) override;

    int propertyID = 0;
    /// A currency item id; Coin by default.
    int priceType = 11003;
    int priceCount = 0;

    mutable WeaponSingleAttribute* propertyData = nullptr;
};

}  // namespace mortwake
