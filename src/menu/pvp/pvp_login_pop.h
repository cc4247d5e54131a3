#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class InputField;
class UIText;

/// The prompt on the chapter map that asks for the player's name in the scored mode before its panel opens.
class PVPLoginPop : public Component {
public:
    Ref<InputField> nameInput;
    Ref<UIText> titile;
    Ref<UIText> placeholderTxt;  ///< The input's placeholder label.

    void ConfirmClick();

protected:
    void OnWake() override;
};

}  // namespace mortwake
