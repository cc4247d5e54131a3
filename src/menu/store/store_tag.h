#pragma once

#include "app/choice_tag.h"

namespace mortwake {

class Label;

/// A store tab: a choice tag whose label is outlined while it is selected.
class StoreTag : public ChoiceTag {
public:
    Ref<Label> outline;         ///< The label that takes the outline.
    float outlineWidth = 2.5f;  ///< Pixels, while selected.

    void Refresh() override;
};

}  // namespace mortwake
