#pragma once

#include <vector>

#include "app/choice_tag.h"

namespace mortwake {

class Graphic;

/// A slot tab of the equipment page: its frame's outline is on while it is chosen, and its picture takes the
/// chosen tint; the picture itself never changes.
class EquipmentTypeTag : public ChoiceTag {
public:
    Ref<Graphic> outline;
    std::vector<Color> changeColor;  ///< The picture's tint: not chosen, chosen.

    void Init() override;
    void Refresh() override;
};

}  // namespace mortwake
