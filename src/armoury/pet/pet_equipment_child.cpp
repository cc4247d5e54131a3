/*
 * Draws one pet equipment entry from its record and the currently selected pet, and reports taps
 * to the panel. Init binds the record, PetSelect supplies the pet for the worn mark, and OnChoice
 * sets the chosen look; the last two end in Refresh.
 */
#include "armoury/pet/pet_equipment_child.h"

#include <string>

#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/pet/pet_equiptment_panel.h"
#include "armoury/pet/pet_page.h"
#include "armoury/role/role_page_kit.h"
#include "data/gear/pet_data.h"
#include "data/gear/pet_equipment_data.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(PetEquipmentChild, Component,
         FIELDS(itemImg, itemName, limitedObj, limitedTxt, blueTypeImg, blueNumTxt, isNew, equiped, choice, itemBtn,
                level, colorArr),
         METHODS(Click));

using role_page::SetShown;

// Keeps a bare pointer, so the record has to outlive this entry. With null the entry stays blank
// and Refresh does nothing.
void PetEquipmentChild::Init(PetEquipmentData* data) {
    curData = data;
    if (!curData) return;
    if (UiImage* image = itemImg.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) image->sprite = images->GetSprite(curData->img);
    }
    if (UIText* name = itemName.TryGet()) name->SetText(curData->name);
}

void PetEquipmentChild::Refresh() {
    if (!curData) return;
    // Decided on every redraw, not once: the page lives on while the player reaches the chapter.
    const bool limited = curData->CheckIsLimited();
    SetShown(limitedObj, limited);
    if (limited) {
        // The chapter number is part of the text key: chapter 3 asks for "CHAPTER_UNLOCK3".
        if (UIText* lock = limitedTxt.TryGet())
            lock->SetText("CHAPTER_UNLOCK" + std::to_string(curData->limitedChapter));
    }
    // Without a selected pet the worn mark stays off.
    SetShown(equiped, curPetData && curPetData->weapon == curData->itemID);
    SetShown(isNew, curData->isnew);
    // The level and the debris count exclude each other. A chapter-locked entry shows its level
    // even at 0, as "LV.0", so the debris count appears only for pieces that are open but not yet
    // owned.
    const bool showsLevel = limited || curData->level > 0;
    SetShown(level, showsLevel);
    SetShown(blueTypeImg, !showsLevel);
    SetShown(blueNumTxt, !showsLevel);
    if (showsLevel) {
        if (Label* label = level.TryGet()) label->text = "LV." + std::to_string(curData->level);
        return;
    }
    if (UiImage* icon = blueTypeImg.TryGet()) {
        if (const DebrisData* debris = DebrisSystem::GetData(curData->makeDebirsID)) {
            if (ImageManager* images = ImageManager::Instance()) icon->sprite = images->GetSprite(debris->icon);
        }
    }
    if (Label* count = blueNumTxt.TryGet())
        count->text = std::to_string(DebrisSystem::GetCount(curData->makeDebirsID)) + "/" +
                      std::to_string(curData->makeDebirsNum);
}

void PetEquipmentChild::OnChoice(bool isthis) {
    isChoice = isthis;
    if (isthis && curData) {
        // Being chosen counts as being seen: the new mark is cleared and saved at once, before
        // Refresh redraws it.
        curData->isnew = false;
        curData->Save();
    }
    SetShown(choice, isthis);
    if (UIText* name = itemName.TryGet(); name && colorArr.size() > 1) name->SetColor(colorArr[isthis ? 1 : 0]);
    Refresh();
}

void PetEquipmentChild::Click() {
    // Stops a repeated tap from saving and redrawing again.
    if (isChoice) return;
    OnChoice(true);
    UIManager* pages = UIManager::Instance();
    PetPage* page = pages ? pages->GetPage<PetPage>() : nullptr;
    // The panel calls OnChoice on all its entries, which takes the mark off the previous one.
    if (PetEquiptmentPanel* panel = page ? page->petEquipmentPanel.TryGet() : nullptr) panel->ChoiceEquip(this);
}

void PetEquipmentChild::PetSelect(PetData* pet) {
    curPetData = pet;
    Refresh();
}

}  // namespace mortwake
