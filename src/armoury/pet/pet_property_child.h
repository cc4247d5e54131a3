#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class PetData;
class Slider;
class UIText;
enum class PetProperty;

/// One value of the pet on show: its name, the value now with a bar, and the next level's bar and mark while the
/// pet can still grow.
class PetPropertyChild : public Component {
public:
    PetProperty petPropertyType{};
    Ref<UIText> propertyNameTxt;
    Ref<Label> propertyValueTxt;
    Ref<SceneObject> nextValueObj;
    Ref<Label> nextValueTxt;
    Ref<Slider> normalSlider, nextSlider;
    /// Each bar's full scale, by property value.
    std::vector<int> MaxValue = std::vector<int>(10, 10);
    PetData* curPetData = nullptr;

    void Init(PetData* pet);
    void Refresh();
};

}  // namespace mortwake
