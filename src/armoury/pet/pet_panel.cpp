/*
 * Fills the pet view and decides which of its buttons show. Show takes the current pet from the
 * page, SelectPet writes what belongs to that pet, and Refresh derives the buttons from its level,
 * maximum and equip state. Equipping goes to the player's data first and then back through
 * Refresh.
 */
#include "armoury/pet/pet_panel.h"

#include <string>

#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/pet/pet_page.h"
#include "armoury/pet/pet_property_child.h"
#include "armoury/role/role_page_kit.h"
#include "data/gear/pet_data.h"
#include "data/gear/pet_equipment_data.h"
#include "data/items/consume_data.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(PetPanel, Component,
         FIELDS(petNameTxt, petLevelTxt, propertyList, petSkillIcon, petSkillTxt, upgradeBtn, upgradePriceTxt,
                selectBtn, getBtn, unlockBtn, unlockPriceType, unlockPriceTxt, btnsObj),
         METHODS(SelectClick, UnlockClick, UpgradeClick));

using role_page::SetShown;

void PetPanel::Show(bool isOpen) {
    Owner().SetActive(isOpen);
    // Closing stops here; the pet is read from the page again at the next opening.
    if (!isOpen) return;
    UIManager* pages = UIManager::Instance();
    if (PetPage* page = pages ? pages->GetPage<PetPage>() : nullptr) SelectPet(page->curPetData);
}

void PetPanel::SelectPet(PetData* pet) {
    if (!pet) return;
    curPetData = pet;
    // The rows get their pet before Refresh below, which only asks them to redraw.
    for (const auto& row : propertyList)
        if (PetPropertyChild* child = row.TryGet()) child->Init(pet);
    const PetEquipmentData* skill = pet->GetWeapon();
    SetShown(petSkillIcon, skill != nullptr);
    SetShown(petSkillTxt, skill != nullptr);
    if (skill) {
        if (UiImage* icon = petSkillIcon.TryGet()) {
            if (ImageManager* images = ImageManager::Instance()) icon->sprite = images->GetSprite(skill->icon);
        }
        if (UIText* line = petSkillTxt.TryGet()) line->SetText(skill->skillDescribe);
    }
    if (UIText* name = petNameTxt.TryGet()) name->SetText(pet->name);
    // Level 0 stands for a pet not yet owned, so its level line is hidden.
    SetShown(petLevelTxt, pet->level != 0);
    if (Label* label = petLevelTxt.TryGet()) label->text = "LV." + std::to_string(pet->level);
    Refresh();
}

void PetPanel::Refresh() {
    if (!curPetData) return;
    for (const auto& row : propertyList)
        if (PetPropertyChild* child = row.TryGet()) child->Refresh();
    const bool owned = curPetData->level > 0;
    const bool upgrade = owned && !curPetData->CheckIsMax();
    SetShown(upgradeBtn, upgrade);
    // Read by the current level, so a pet at level 3 shows entry 3. The upgrade check keeps pets
    // at level 0 or at their maximum from reading a price.
    if (Label* price = upgradePriceTxt.TryGet(); price && upgrade)
        price->text = std::to_string(curPetData->price.at(static_cast<size_t>(curPetData->level)));
    const bool select = owned && !curPetData->CheckIsequip();
    SetShown(selectBtn, select);
    SetShown(getBtn, !owned);
    SetShown(unlockBtn, !owned);
    if (!owned) {
        if (Label* price = unlockPriceTxt.TryGet()) price->text = std::to_string(curPetData->unlockPrice);
        if (UiImage* icon = unlockPriceType.TryGet()) {
            if (ImageManager* images = ImageManager::Instance())
                icon->sprite = images->GetSprite(static_cast<ConsumeType>(curPetData->unlockPriceType));
        }
    }
    // An unowned pet shows get and unlock together, and an owned one may show upgrade and select;
    // both cases shrink the holder to 0.7. A pet at its maximum level shows select at most and
    // keeps full size.
    if (SceneObject* holder = btnsObj.TryGet())
        holder->SetLocalScale(Vec3((upgrade && select) || !owned ? kCrowdedScale : 1.0f));
}

void PetPanel::SelectClick() {
    if (!curPetData) return;
    PlayerDataSystem::Player().EquipPet(curPetData->itemID);
    // The equip state has just changed, and the select button depends on it.
    Refresh();
}

}  // namespace mortwake
