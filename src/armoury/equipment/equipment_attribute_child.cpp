/*
 * Fills one summary line, putting "+" before the value, so "12" reads "+12". The texts are written
 * even when the line is being hidden.
 */
#include "armoury/equipment/equipment_attribute_child.h"

#include <string>

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(EquipmentAttributeChild, Component, FIELDS(typeName, value));

void EquipmentAttributeChild::Show(bool isShow, std::string_view type, std::string_view shownValue) {
    Owner().SetActive(isShow);
    if (UIText* name = typeName.TryGet()) name->SetText(type);
    if (Label* label = value.TryGet()) label->text = "+" + std::string(shownValue);
}

}  // namespace mortwake
