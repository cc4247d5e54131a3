/*
 * Tints a filter's icon from a two-entry colour list, after the base tag has done its own refresh.
 */
#include "armoury/weapon/gun_sift_tag.h"

#include "engine/core/describe.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunSiftTag, ChoiceTag, FIELDS(weaponType, itemColors), METHODS());

void GunSiftTag::Refresh() {
    ChoiceTag::Refresh();
    const size_t look = isChoice ? 1 : 0;
    // With a single colour in the list, index 0 is still applied but a selected tag keeps the
    // colour it had.
    if (UiImage* image = itemImg.TryGet(); image && itemColors.size() > look) {
        image->color = itemColors.at(look);
        image->SetDirty();
    }
}

}  // namespace mortwake
