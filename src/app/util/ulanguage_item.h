#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;

/// A label of the utility library's language table, drawn from its key.
class ULanguageItem : public Component {
public:
    std::string key;
    Ref<Label> component;  ///< Found below it on first use unless set.

    void UpdateText();

protected:
    void OnStart() override { UpdateText(); }
};

}  // namespace mortwake
