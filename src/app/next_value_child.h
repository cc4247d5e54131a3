#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UiImage;
class UIText;

/// An attribute row: its name, its value and, when shown, an arrow to the next value.
class NextValueChild : public Component {
public:
    Ref<UIText> nameTxt;
    Ref<Label> valueTxt;
    Ref<SceneObject> next;
    Ref<UiImage> arrow;
    Ref<Label> nextValueTxt;
    std::vector<Color> colors;  ///< By star level, entry 0 for star 1.

    void SetName(std::string_view nameStr);
    /// The value as written, not translated.
    void SetValue(std::string_view str);
    void SetNext(bool ishow, std::string_view _nextStr);
    void SetColor(int star);
};

}  // namespace mortwake
