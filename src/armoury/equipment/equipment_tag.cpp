/*
 * Shows what the player wears in one slot and lets a tap switch the equipment page to it. Init
 * fixes the slot, and Refresh rereads the player's data each time. A tap calls the page's
 * ShowItems, which answers through SetChoice on the tags, so the chosen mark follows the page.
 */
#include "armoury/equipment/equipment_tag.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/equipment/equipment_page.h"
#include "armoury/role/role_page_kit.h"
#include "data/gear/equipment_data.h"
#include "data/gear/equipment_data_system.h"
#include "data/player/player_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(EquipmentTag, Component,
         FIELDS(type, choiceObj, emptyImg, emptyTxt, typeName, equipIcon, itemObj, starlist, lvTxt), METHODS(Click));

using role_page::SetShown;

void EquipmentTag::Init(EquipmentType slot) {
    type = slot;
    if (UIText* name = typeName.TryGet()) name->SetText(text::EnumName(type));
    Refresh();
}

void EquipmentTag::Refresh() {
    const auto& worn = PlayerDataSystem::Player().equipmentArr;
    const size_t slot = static_cast<size_t>(type);
    // The slot's number is used directly as the index into the worn list, and an id of 0 means an
    // empty slot. A list too short for the slot counts as empty too.
    EquipmentData* piece = slot < worn.size() && worn[slot] != 0 ? EquipmentDataSystem::GetData(worn[slot]) : nullptr;
    SetShown(itemObj, piece != nullptr);
    SetShown(equipIcon, piece != nullptr);
    SetShown(emptyImg, piece == nullptr);
    SetShown(emptyTxt, piece == nullptr);
    if (!piece) return;
    // A 3-star piece lights objects 0 to 2 and hides the rest.
    for (size_t i = 0; i < starlist.size(); ++i) SetShown(starlist[i], static_cast<int>(i) < piece->star);
    if (Label* label = lvTxt.TryGet())
        label->text = LanguageManager::Translate("LV") + std::to_string(piece->saveData.level + 1);
    if (UiImage* icon = equipIcon.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) icon->sprite = images->GetSprite(piece->icon);
    }
}

void EquipmentTag::SetChoice(bool choice) {
    isChoice = choice;
    SetShown(choiceObj, choice);
}

void EquipmentTag::Click() {
    // The slot is already on display, so showing it again would only reset the selected piece.
    if (isChoice) return;
    role_page::PlaySound(UIEffect::Click);
    UIManager* pages = UIManager::Instance();
    if (EquipmentPage* page = pages ? pages->GetPage<EquipmentPage>() : nullptr) page->ShowItems(type);
}

}  // namespace mortwake
