/*
 * Puts a weapon kind's enum name on a label, or the text "All_GUNType" for None, and recolours
 * that label by choice. SetType stores the kind and redraws; after writing weaponType directly,
 * call Refresh.
 */
#include "armoury/weapon/gun_sift_child.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"

namespace mortwake {

DESCRIBE(GunSiftChild, Component, FIELDS(weaponType, WeaponTypeText), METHODS(Refresh));

void GunSiftChild::SetType(WeaponType type) {
    weaponType = type;
    Refresh();
}

void GunSiftChild::Refresh() {
    if (UIText* label = WeaponTypeText.TryGet())
        label->SetText(weaponType == WeaponType::None ? std::string("All_GUNType") : text::EnumName(weaponType));
}

void GunSiftChild::SetChoice(bool choice) {
    if (UIText* label = WeaponTypeText.TryGet()) label->SetColor(choice ? Color::Black() : Color::White());
}

}  // namespace mortwake
