/*
 * Fits the shared box opening page to the plain box stage, supplying its scene, its backdrop and
 * the box kind passed on at a reset.
 */
#include "menu/store/open_box_page.h"

#include "armoury/ui_scenes_control.h"
#include "data/items/consume_data.h"
#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "menu/store/box_scene.h"

namespace mortwake {

DESCRIBE(OpenBoxPage, BoxOpeningPage, FIELDS(clickEffect));

BoxSceneBase* OpenBoxPage::Scene() const {
    UIScenesControl* scenes = UIScenesControl::Instance();
    return scenes ? scenes->boxScenes.TryGet() : nullptr;
}

int OpenBoxPage::OwnBackdrop() const {
    return static_cast<int>(UIScenesType::Box);
}

void OpenBoxPage::ResetScene(ConsumeData& box) {
    // The cast gives null for a missing scene as well as for another type, so both skip the setup.
    if (auto* scene = dynamic_cast<BoxScene*>(Scene())) scene->SetBox(box.Type());
}

}  // namespace mortwake
