#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
enum class EquipmentType;

/// One slot beside the equipment page's figure: the piece worn there with its stars and level, or the empty look.
/// A tap shows that slot's pieces.
class EquipmentTag : public Component {
public:
    EquipmentType type{};
    Ref<SceneObject> choiceObj;
    Ref<UiImage> emptyImg;
    Ref<UIText> emptyTxt;
    Ref<UIText> typeName;
    Ref<UiImage> equipIcon;
    Ref<SceneObject> itemObj;
    std::vector<Ref<SceneObject>> starlist;
    Ref<Label> lvTxt;
    bool isChoice = false;

    void Init(EquipmentType slot);
    void Refresh();
    void SetChoice(bool choice);
    void Click();
};

}  // namespace mortwake
