/*
 * Shows one outfit slot, either empty or with an outfit being tried on, and lets the player drop
 * that outfit. curFacadeData is the state behind it: background, icon and cancel mark are derived
 * from it in Refresh, which follows each change. Dropping an outfit is passed on to the panel of
 * the outfit page, if there is one.
 */
#include "armoury/role/facade_equip_bar.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "armoury/role/role_facade_page.h"
#include "armoury/role/role_facade_panel.h"
#include "armoury/role/role_page_kit.h"
#include "data/role/role_data.h"
#include "data/role/role_facade_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(FacadeEquipBar, Component, FIELDS(facadeType, bg, facadeIcon, cancel, bgSprArr, defaultSprArr),
         METHODS(CancelEquip));

void FacadeEquipBar::FacadeSelect(RoleFacadeData* data) {
    curFacadeData = data;
    Refresh();
}

void FacadeEquipBar::Refresh() {
    // Only a locked outfit counts as tried on; an unlocked one gets the same empty look as no
    // outfit.
    const bool tryingOn = curFacadeData && !curFacadeData->saveData.isUnlock;
    const size_t look = tryingOn ? 1 : 0;
    if (UiImage* back = bg.TryGet(); back && look < bgSprArr.size()) back->sprite = bgSprArr[look];
    role_page::SetShown(cancel, tryingOn);
    UiImage* picture = facadeIcon.TryGet();
    if (!picture) return;
    if (tryingOn) {
        if (ImageManager* images = ImageManager::Instance()) picture->sprite = images->GetSprite(curFacadeData->icon);
    } else if (!defaultSprArr.empty()) {
        picture->sprite = defaultSprArr.front();
    }
}

void FacadeEquipBar::CancelEquip() {
    if (!curFacadeData) return;
    role_page::PlaySound(UIEffect::Click);
    if (curFacadeData->saveData.isUnlock) return;
    UIManager* pages = UIManager::Instance();
    RoleFacadePage* page = pages ? pages->GetPage<RoleFacadePage>() : nullptr;
    RoleFacadePanel* panel = page ? page->facadePanel.TryGet() : nullptr;
    // The panel needs the outfit while curFacadeData still points to it, so the slot is emptied
    // afterwards and the panel redrawn last.
    if (panel) panel->TakeOffFacade(curFacadeData);
    curFacadeData = nullptr;
    Refresh();
    if (panel) panel->Refresh();
}

void FacadeEquipBar::OnDisable() {
    // Disabling empties the slot without telling the panel.
    curFacadeData = nullptr;
    Refresh();
}

}  // namespace mortwake
