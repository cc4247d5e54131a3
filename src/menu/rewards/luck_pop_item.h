#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UiImage;

/// One slot's label on the lucky wheel: its diamond prize and a picture by the prize's size.
class LuckPopItem : public Component {
public:
    Ref<Label> diamondNumTxt;
    Ref<UiImage> diamondImg;
};

}  // namespace mortwake
