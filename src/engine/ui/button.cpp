#include "engine/ui/button.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(Button, Selectable, FIELDS(onClick), METHODS(Press));

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace mortwake
