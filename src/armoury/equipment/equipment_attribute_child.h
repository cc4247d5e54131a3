#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UIText;

/// One line of the equipment summary: an attribute's name and its "+" value.
class EquipmentAttributeChild : public Component {
public:
    Ref<UIText> typeName;
    Ref<Label> value;

    void Show(bool isShow, std::string_view type, std::string_view shownValue);
};

}  // namespace mortwake
