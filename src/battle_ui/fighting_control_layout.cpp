/*
 * Moves the fighting page's side buttons to one layout's anchors when that layout shows. The page
 * is found through the parents, so a layout outside a FightingPage only switches itself on.
 */
#include "battle_ui/fighting_control_layout.h"

#include "battle_ui/fighting_page.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(FightingControlLayout, Component, FIELDS(skillPos, petPos, reloadPos, rollPos));
DESCRIBE(FightingAutoMode, FightingControlLayout);
DESCRIBE(FightingHandleMode, FightingControlLayout);

namespace {

/// Puts the button at the anchor's centre.
void MoveUnder(const Ref<Button>& button, const Ref<SceneObject>& anchor) {
    // With either one missing, the button stays where the last layout put it.
    if (!button || !anchor) return;
    SceneObject& object = button->Owner();
    object.SetParent(anchor.TryGet(), false);
    // Both anchors at the middle and no offset replace the placement the button had under its last
    // parent.
    if (Placement* placement = object.GetComponent<Placement>()) {
        placement->anchorMin = placement->anchorMax = Vec2(0.5f);
        placement->offset = Vec2(0);
    }
    object.SetLocalPosition(Vec3(0));
}

}  // namespace

FightingPage* FightingControlLayout::Page() const {
    return Owner().GetComponentInParent<FightingPage>();
}

void FightingControlLayout::Show() {
    Owner().SetActive(true);
    FightingPage* page = Page();
    if (!page) return;
    MoveUnder(page->petBtn, petPos);
    MoveUnder(page->skillBtn, skillPos);
    MoveUnder(page->reloadBtn, reloadPos);
    MoveUnder(page->roooBtn, rollPos);
}

void FightingControlLayout::Close() {
    Owner().SetActive(false);
}

void FightingAutoMode::Show() {
    if (FightingPage* page = Page()) {
        if (SceneObject* fire = page->fireBtn.TryGet()) fire->SetActive(false);
    }
    // The base still has to run: it shows the layout and moves the four buttons.
    FightingControlLayout::Show();
}

}  // namespace mortwake
