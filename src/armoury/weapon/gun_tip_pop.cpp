/*
 * Fills a card with a gun's name, kind and icon, and clears the weapon page around it while the
 * card is enabled. OnEnable hides the upgrade page's children and three page tabs and remembers
 * them in hidden_; OnDisable shows those again.
 */
#include "armoury/weapon/gun_tip_pop.h"

#include "app/ui_text.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_page_tag.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunTipPop, Component, FIELDS(gunNameTxt, gunTypeTxt, gunTypeImg, gunTypeSprs), METHODS());

void GunTipPop::Init(const WeaponBaseData* gundata) {
    if (!gundata) return;
    if (UIText* label = gunNameTxt.TryGet()) label->SetText(gundata->name);
    if (UIText* label = gunTypeTxt.TryGet()) label->SetText(text::EnumName(gundata->weaponType));
    weapon_ui::SetSprite(gunTypeImg, weapon_ui::At(gunTypeSprs, static_cast<int>(gundata->weaponType)));
}

void GunTipPop::OnEnable() {
    hidden_.clear();
    WeaponPage* page = weapon_ui::Page();
    // With the weapon page not shown nothing is recorded, so OnDisable has nothing to bring back.
    if (!page || !page->IsShown()) return;
    std::vector<SceneObject*> aside;
    if (WeaponUpPage* up = page->upPage.TryGet())
        for (const auto& panel : up->Owner().Children()) aside.push_back(panel.get());
    for (const Ref<WeaponPageTag>* tag : {&page->upgradeTag, &page->madeTag, &page->modfiyTag})
        if (WeaponPageTag* shown = tag->TryGet()) aside.push_back(&shown->Owner());
    for (SceneObject* object : aside) {
        // Objects that were already inactive are not recorded, so a panel hidden before the
        // close-up stays hidden after it.
        if (!object->ActiveSelf()) continue;
        object->SetActive(false);
        hidden_.emplace_back(object);
    }
}

void GunTipPop::OnDisable() {
    for (const Ref<SceneObject>& object : hidden_)
        if (SceneObject* back = object.TryGet()) back->SetActive(true);
    // Emptying the list stops a later disable from reactivating objects the page has hidden since.
    hidden_.clear();
}

}  // namespace mortwake
