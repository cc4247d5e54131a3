/*
 * Describes the two item enums and the fields shared by item rows, with void as the base because
 * ItemBaseData derives from nothing; RewardData names ItemBaseData there.
 */
#include "data/items/item_base_data.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(ItemBaseType, Null, Consumable, Weapon, WeaponPart, WeaponSkin, WeaponDecoration, Debris, Equipment, Role,
              RolePart, RoleSkin, RoleFacade, Pet, PetPart, PetSkin, PetDecration, Store, WeaponRefit, UseProp);
DESCRIBE_ENUM(QualityType, None, White, Green, Blue, Purple, Gold, Red);
DESCRIBE(ItemBaseData, void, FIELDS(itemID, itemBaseType, name, describe, icon, img, achieveApproach, quality));

}  // namespace mortwake
