/*
 * Extends the tab's refresh to outline its label while chosen, marking the label dirty only when
 * the width changes, so repeated refreshes leave it alone.
 */
#include "menu/store/store_tag.h"

#include "engine/core/describe.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(StoreTag, ChoiceTag, FIELDS(outline, outlineWidth));

void StoreTag::Refresh() {
    ChoiceTag::Refresh();
    if (Label* label = outline.TryGet()) {
        const float width = isChoice ? outlineWidth : 0;
        if (label->style.outlineWidth != width) {
            label->style.outlineWidth = width;
            label->SetDirty();
        }
    }
}

}  // namespace mortwake
