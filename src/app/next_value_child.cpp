/*
 * Fills one attribute row piece by piece. The setters test each reference and pass over an unset
 * one, so a row that lacks some of the widgets can use the same calls.
 */
#include "app/next_value_child.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(NextValueChild, Component, FIELDS(nameTxt, valueTxt, next, arrow, nextValueTxt, colors));

void NextValueChild::SetName(std::string_view nameStr) {
    if (UIText* name = nameTxt.TryGet()) name->SetText(nameStr);
}

void NextValueChild::SetValue(std::string_view str) {
    if (Label* value = valueTxt.TryGet()) value->text = str;
}

void NextValueChild::SetNext(bool ishow, std::string_view _nextStr) {
    if (SceneObject* shown = next.TryGet()) shown->SetActive(ishow);
    if (UiImage* image = arrow.TryGet()) image->Owner().SetActive(ishow);
    if (Label* label = nextValueTxt.TryGet()) {
        label->Owner().SetActive(ishow);
        // A hidden label keeps its old text, and _nextStr is ignored.
        if (ishow) label->text = _nextStr;
    }
}

void NextValueChild::SetColor(int star) {
    const int index = star - 1;
    // With five colours, stars 1 to 5 give entries 0 to 4. Star 0 gives -1 and star 6 gives 5;
    // both are logged and the row keeps the colours it had.
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        log::Error("no colour for star {}", star);
        return;
    }
    const Color colour = colors[static_cast<size_t>(index)];
    if (UIText* name = nameTxt.TryGet()) name->SetColor(colour);
    if (Label* value = valueTxt.TryGet()) value->color = colour;
    if (Label* label = nextValueTxt.TryGet()) label->color = colour;
}

}  // namespace mortwake
