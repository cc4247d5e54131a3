#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class PetData;
class PetEquipmentData;
class UIText;
class UiImage;

/// One pet equipment in the pet page's list: its picture and name, its level or the debris it is made from, the
/// chapter that opens it, and the new, worn and chosen marks.
class PetEquipmentChild : public Component {
public:
    Ref<UiImage> itemImg;
    Ref<UIText> itemName;
    Ref<SceneObject> limitedObj;
    Ref<UIText> limitedTxt;
    Ref<UiImage> blueTypeImg;
    Ref<Label> blueNumTxt;
    Ref<SceneObject> isNew, equiped, choice;
    Ref<Button> itemBtn;
    Ref<Label> level;
    std::vector<Color> colorArr;  ///< The name's colour: not chosen, chosen.
    PetEquipmentData* curData = nullptr;
    PetData* curPetData = nullptr;
    bool isChoice = false;

    void Init(PetEquipmentData* data);
    void Refresh();
    void OnChoice(bool isthis);
    void Click();
    void PetSelect(PetData* pet);
};

}  // namespace mortwake
