/*
 * Fills a pop-up with the picture, name, slot and bonuses of a grid item's outfit. It keeps the
 * item rather than the outfit, so each Refresh reads whatever outfit the item holds by then. Init
 * places the pop-up by the item before Show activates and fills it.
 */
#include "armoury/role/facade_item_des.h"

#include "app/image_manager.h"
#include "app/ui_text.h"
#include "armoury/role/facade_item.h"
#include "armoury/role/role_page_kit.h"
#include "data/role/role_facade_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(FacadeItemDes, Component, FIELDS(icon, facadeName, posTxt, propretyTxt, spTxt, facadeTxt), METHODS(Hide));

namespace {

/// A bonus line: the kind's name as its key, "+" and the value after it; hidden for a bonus of 0.
template <typename Kind>
void ShowBonus(UIText* line, Kind kind, float value, bool percent) {
    if (!line) return;
    // Switched both ways, so a line hidden for one outfit returns for the next that has a bonus. A
    // negative value counts as a bonus too.
    line->Owner().SetActive(value != 0);
    if (value != 0) line->SetText(text::EnumName(kind), role_page::BonusText(value, percent));
}

}  // namespace

void FacadeItemDes::OnWake() {
    // The caption does not depend on the outfit, so it is set once on waking.
    if (UIText* label = facadeTxt.TryGet()) label->SetText("FACADE");
}

void FacadeItemDes::Init(FacadeItem* item) {
    // A null item is stored as well: the pop-up stays as it is, and Refresh finds nothing to draw.
    curItem = item;
    if (!item) return;
    role_page::PlaceAtAnchorHeight(Owner(), item->Owner());
    Show();
}

void FacadeItemDes::Show() {
    Owner().SetActive(true);
    Refresh();
}

void FacadeItemDes::Hide() {
    Owner().SetActive(false);
}

void FacadeItemDes::Refresh() {
    FacadeItem* item = curItem.TryGet();
    const RoleFacadeData* facade = item ? item->facadeData : nullptr;
    if (!facade) return;
    ImageManager* images = ImageManager::Instance();
    if (UiImage* picture = icon.TryGet(); picture && images) picture->sprite = images->GetSprite(facade->icon);
    if (UIText* label = facadeName.TryGet()) label->SetText(facade->name);
    if (UIText* label = posTxt.TryGet()) label->SetText(text::EnumName(facade->facadeType), ")", "(");
    // The two lines are judged separately: values of 5 and 0 show the first and hide the second.
    ShowBonus(propretyTxt.TryGet(), facade->propertyType, facade->propertyValue, facade->isPercent);
    ShowBonus(spTxt.TryGet(), facade->spType, facade->spValue, facade->isSpPercent);
}

}  // namespace mortwake
