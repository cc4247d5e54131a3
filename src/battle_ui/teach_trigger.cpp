/*
 * Turns the colliders of its object into triggers and, on the first entry, switches them off and
 * passes its lesson to the battle page.
 */
#include "battle_ui/teach_trigger.h"

#include "app/ui_manager.h"
#include "battle_ui/fighting_page.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(TeachTrigger, Component, FIELDS(teachType));

void TeachTrigger::OnWake() {
    for (Collider* volume : Owner().GetComponents<Collider>()) volume->isTrigger = true;
    Owner().SetLayer(kLayer);
}

void TeachTrigger::OnTriggerEnter(Collider& other) {
    (void)other;
    // Spent at the first entry, through whichever of its boxes.
    if (spent_) return;
    // Set before anything else, because several boxes on one object can each report an entry; the
    // later ones return above.
    spent_ = true;
    for (Collider* volume : Owner().GetComponents<Collider>()) volume->SetEnabled(false);
    UIManager* pages = UIManager::Instance();
    if (auto* page = pages ? dynamic_cast<FightingPage*>(pages->GetPage("FightingPage", false)) : nullptr)
        page->SetTeach(teachType);
}

}  // namespace mortwake
