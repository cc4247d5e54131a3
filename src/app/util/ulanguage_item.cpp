/*
 * Fills a label from the language table by key, finding the label on first use.
 */
#include "app/util/ulanguage_item.h"

#include "app/util/ulanguage_manager.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(ULanguageItem, Component, FIELDS(key, component), METHODS(UpdateText));

void ULanguageItem::UpdateText() {
    if (!component) component = Ref<Label>(Owner().GetComponentInChildren<Label>(true));
    Label* label = component.TryGet();
    // An empty key leaves the label's existing text alone; an unknown key blanks it.
    if (label && !key.empty()) label->text = ULanguageManager::GetString(key);
}

}  // namespace mortwake
