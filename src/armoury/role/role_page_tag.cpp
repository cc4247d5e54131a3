/*
 * Forwards button taps to the callback set by the page, ignoring taps while the tab is already
 * chosen; it never selects itself.
 */
#include "armoury/role/role_page_tag.h"

#include "engine/core/describe.h"
#include "engine/ui/button.h"

namespace mortwake {

DESCRIBE(RolePageTag, ChoiceTag, METHODS(OnTap));

void RolePageTag::Init() {
    if (!btn) btn = Ref<Button>(GetComponent<Button>());
    if (Button* button = btn.TryGet()) button->onClick.Add({this, &RolePageTag::OnTap});
}

void RolePageTag::OnTap() {
    if (isChoice) return;
    if (tap_) tap_();
}

}  // namespace mortwake
