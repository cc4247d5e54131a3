#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;

/// A description line that shows only when its key has a text.
class GiftDesTxt : public Component {
public:
    Ref<Label> desTxt;

    bool SetTxt(std::string_view str);
};

}  // namespace mortwake
