#include "battle_ui/teach_trigger.h"

#include "app/ui_manager.h"
#include "battle_ui/fighting_page.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(TeachTrigger, Component, FIELDS(teachType));

void TeachTrigger::OnWake() {
    if (Collider* volume = Owner().GetComponent<Collider>()) volume->isTrigger = true;
    Owner().SetLayer(kLayer);
}

void TeachTrigger::OnTriggerEnter(Collider& other) {
    (void)other;
    Collider* volume = Owner().GetComponent<Collider>();
    if (!volume || !volume->Enabled()) return;
    volume->SetEnabled(false);
    UIManager* pages = UIManager::Instance();
    if (auto* page = pages ? dynamic_cast<FightingPage*>(pages->GetPage("FightingPage", false)) : nullptr)
        page->SetTeach(teachType);
}

}  // namespace mortwake
