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
    // The picture keeps its sprite: the base would swap it, so it is left out while the base draws the rest.
    auto sprites = std::move(choiceTypeSp);
    choiceTypeSp.clear();
    ChoiceTag::Refresh();
    choiceTypeSp = std::move(sprites);
    if (Graphic* frame = outline.TryGet()) frame->SetEnabled(isChoice);
    if (UiImage* image = itemImg.TryGet(); image && changeColor.size() > 1)
        image->color = changeColor[isChoice ? 1 : 0];
}

}  // namespace mortwake
