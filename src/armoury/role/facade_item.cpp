/*
 * Draws one outfit cell and handles its tap. Init binds the outfit and the callback, and Refresh
 * derives the marks and the price from the outfit's state. A tap may change what is worn and then
 * calls the callback; it neither redraws the cell nor marks it as selected, which is left to
 * OnSelect.
 */
#include "armoury/role/facade_item.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_text.h"
#include "armoury/role/role_page_kit.h"
#include "data/items/consume_data.h"
#include "data/role/role_data.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(FacadeItem, Component,
         FIELDS(facadeName, facadeImg, equip, equipedTxt, price, priceType, priceNum, cart, choice, isNew, isSelect),
         METHODS(ChoiceThis));

void FacadeItem::OnWake() {
    if (UIText* label = equipedTxt.TryGet()) label->SetText("EQUIPED");
}

void FacadeItem::Init(RoleFacadeData* data, ChoiceBack callback) {
    // An empty callback keeps the earlier one.
    if (callback) choiceBack_ = std::move(callback);
    facadeData = data;
    if (!data) return;
    if (UIText* label = facadeName.TryGet()) label->SetText(data->name);
    ImageManager* images = ImageManager::Instance();
    if (UiImage* picture = facadeImg.TryGet(); picture && images) picture->sprite = images->GetSprite(data->img);
    Refresh();
}

void FacadeItem::Refresh() {
    // An inactive cell is not redrawn, so a cell that Show brings back needs a Refresh to catch
    // up.
    if (!Owner().ActiveInHierarchy() || !facadeData) return;
    role_page::SetShown(isNew, facadeData->saveData.isNew);
    role_page::SetShown(equip, facadeData->CheckIsEquiped());
    const bool locked = !facadeData->saveData.isUnlock;
    role_page::SetShown(price, locked);
    role_page::SetShown(cart, locked);
    if (!locked) return;
    ImageManager* images = ImageManager::Instance();
    if (UiImage* icon = priceType.TryGet(); icon && images)
        icon->sprite = images->GetSprite(static_cast<ConsumeType>(facadeData->priceType));
    if (Label* label = priceNum.TryGet()) label->text = std::to_string(facadeData->priceNum);
}

void FacadeItem::OnSelect(bool isThis) {
    isSelect = isThis;
    if (isThis && facadeData) {
        // Selecting the cell ends its new mark. The flag is cleared before the Refresh below,
        // which then hides the mark.
        facadeData->saveData.isNew = false;
        facadeData->Save();
    }
    role_page::SetShown(choice, isThis);
    Refresh();
}

void FacadeItem::Show(const RoleData& role, FacadeType type) {
    // The role has to match even when the type is None, and a cell without an outfit is hidden.
    const bool shown =
        facadeData && facadeData->roleID == role.itemID && (type == FacadeType::None || type == facadeData->facadeType);
    Owner().SetActive(shown);
}

void FacadeItem::ChoiceThis() {
    role_page::PlaySound(UIEffect::Click);
    const RoleData* role = facadeData ? RoleSystem::GetData(facadeData->roleID) : nullptr;
    // A locked outfit, or one of a role not owned, changes nothing worn but still reaches the
    // callback.
    if (facadeData && facadeData->saveData.isUnlock && role && role->saveData.isUnlock) {
        if (!facadeData->CheckIsEquiped()) {
            facadeData->Equip();
        } else if (!facadeData->isDefault) {
            // The slot's default outfit, if there is one, replaces the one taken off. A default
            // outfit that is already worn stays on.
            facadeData->TakeOff();
            if (RoleFacadeData* plain = RoleFacadeSystem::GetDefaultFacade(facadeData->facadeType, facadeData->roleID))
                plain->Equip();
        }
    }
    // Called last, so the receiver sees what is worn after the tap.
    if (choiceBack_) choiceBack_(this);
}

}  // namespace mortwake
