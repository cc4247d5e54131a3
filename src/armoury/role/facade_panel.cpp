/*
 * Draws the chosen outfit's name and its two bonuses straight onto the outfit panel, on top of
 * what the base panel does with the grid, the buy area and the showroom preview. Opening goes
 * through the base's RoleSelect, which clears the choice by the virtual SelectItem and so comes
 * back to the code here. Both paths, opening and tapping, end up in RefreshChoiceInfo, which draws
 * the labels from curFacadeItem alone.
 */
#include "armoury/role/facade_panel.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/role/facade_item.h"
#include "armoury/role/role_facade_page.h"
#include "armoury/role/role_page_kit.h"
#include "data/player/player_data_system.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(FacadePanel, RoleFacadePanel, FIELDS(facadeName, propretyTxt, propretyValue, spTxt, spValue));

namespace {

template <typename Kind>
void ShowBonus(UIText* line, Label* value, Kind kind, float amount, bool percent) {
    // A zero amount hides the bonus name and its value together; a negative one still shows.
    const bool shown = amount != 0;
    if (line) {
        line->Owner().SetActive(shown);
        if (shown) line->SetText(text::EnumName(kind));
    }
    if (value) {
        value->Owner().SetActive(shown);
        value->text = role_page::BonusText(amount, percent);
    }
}

}  // namespace

void FacadePanel::Show(bool isOpen) {
    if (!isOpen) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    UIManager* pages = UIManager::Instance();
    RoleFacadePage* page = pages ? pages->GetPage<RoleFacadePage>() : nullptr;
    RoleData* role = page ? page->curRoleData : nullptr;
    // Opened at start-up on its own, without the live role page, the panel shows the fighting role.
    if (!role) role = RoleSystem::GetData(PlayerDataSystem::Player().roleID);
    // ShowItemList returns at once while no role is set, so the role goes in first.
    RoleSelect(role);
    ShowItemList();
}

void FacadePanel::SelectItem(FacadeItem* item) {
    curFacadeItem = item;
    // A null item matches no live entry, so passing null clears each mark.
    for (const auto& entry : facadeItemList)
        if (FacadeItem* other = entry.TryGet()) other->OnSelect(other == item);
    RefreshItemList();
    if (item) ShowFacade(item->facadeData);
    RefreshChoiceInfo();
}

void FacadePanel::RefreshChoiceInfo() {
    // Runs before the early return below, so the buy button is hidden too when nothing is chosen.
    RefreshBuyArea();
    FacadeItem* item = curFacadeItem.TryGet();
    const RoleFacadeData* facade = item ? item->facadeData : nullptr;
    role_page::SetShown(facadeName, facade != nullptr);
    if (!facade) {
        role_page::SetShown(propretyTxt, false);
        role_page::SetShown(propretyValue, false);
        role_page::SetShown(spTxt, false);
        role_page::SetShown(spValue, false);
        return;
    }
    if (UIText* label = facadeName.TryGet()) label->SetText(facade->name);
    ShowBonus(propretyTxt.TryGet(), propretyValue.TryGet(), facade->propertyType, facade->propertyValue,
              facade->isPercent);
    ShowBonus(spTxt.TryGet(), spValue.TryGet(), facade->spType, facade->spValue, facade->isSpPercent);
}

}  // namespace mortwake
