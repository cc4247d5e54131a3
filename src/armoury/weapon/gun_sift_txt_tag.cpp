/*
 * Writes the filter's kind on its label once, during Init after the base tag's own, so a later
 * change of weaponType shows only after another Init.
 */
#include "armoury/weapon/gun_sift_txt_tag.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"

namespace mortwake {

DESCRIBE(GunSiftTxtTag, ChoiceTag, FIELDS(weaponType), METHODS());

void GunSiftTxtTag::Init() {
    ChoiceTag::Init();
    if (UIText* label = itemName.TryGet())
        label->SetText(weaponType == WeaponType::None ? std::string("ALL_GUN_TYPE") : text::EnumName(weaponType));
}

}  // namespace mortwake
