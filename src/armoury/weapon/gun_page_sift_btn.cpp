/*
 * Redraws the kind filter by passing one refresh to each entry in list order, skipping references
 * without an object.
 */
#include "armoury/weapon/gun_page_sift_btn.h"

#include "armoury/weapon/gun_sift_child.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(GunPageSiftBtn, Component, FIELDS(siftChildList), METHODS(Refresh));

void GunPageSiftBtn::Refresh() {
    for (const Ref<GunSiftChild>& ref : siftChildList)
        if (GunSiftChild* child = ref.TryGet()) child->Refresh();
}

}  // namespace mortwake
