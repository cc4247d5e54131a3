#include "armoury/equipment/equipment_type_tag.h"

#include "engine/core/describe.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(EquipmentTypeTag, ChoiceTag, FIELDS(outline, changeColor));

void EquipmentTypeTag::Init() {
    ChoiceTag::Init();
    if (UiImage* image = itemImg.TryGet(); image && !choiceTypeSp.empty()) image->sprite = choiceTypeSp.front();
}

void EquipmentTypeTag::Refresh() {
    ChoiceTag::Refresh();
    UiImage* image = itemImg.TryGet();
    // The picture keeps its first sprite whatever the base chose; only its tint tells the chosen tab.
    if (image && !choiceTypeSp.empty()) image->sprite = choiceTypeSp.front();
    if (image && changeColor.size() > 1) image->color = changeColor[isChoice ? 1 : 0];
    if (Graphic* frame = outline.TryGet()) frame->SetEnabled(isChoice);
}

}  // namespace mortwake
