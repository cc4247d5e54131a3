#include "engine/ui/button.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(Button, Selectable, FIELDS(onClick), METHODS(Press));

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void Button::Press() {
    // A switched-off button hears no pointer; a press from code must not get round that.
    if (!Enabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace mortwake
