/*
 * Moves the upgrade tab between its list, parts and skin views, with curGunPageType as the record
 * of which one is up. A change runs through SetPageType, which stores the type, tells the
 * showroom, opens one panel, closes the others and ends in Refresh, which redraws the panel that
 * the type names. Show and BackGunPage return to the list by that route. Panels, showroom and page
 * may be absent and are then skipped.
 */
#include "armoury/weapon/weapon_up_page.h"

#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/gun_skin_panel.h"
#include "armoury/weapon/weapon_attribute_up_panel.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(WeaponUpPage, Component, FIELDS(curGunPageType, weaponListPanel, propertyPanel, skinPanel),
         METHODS(OnBack, BackGunPage));

void WeaponUpPage::Init() {
    if (WeaponListPanel* list = weaponListPanel.TryGet()) list->Init();
    if (WeaponAttributeUpPanel* parts = propertyPanel.TryGet()) parts->Init();
}

void WeaponUpPage::Show() {
    Owner().SetActive(true);
    if (WeaponListPanel* list = weaponListPanel.TryGet()) list->InitShow();
    // Told directly, because SetPageType returns at once when the list is already the current
    // view; the Refresh at the end covers the same case.
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ChangeShow(WeaponPageType::GunList);
    SetPageType(WeaponPageType::GunList);
    Refresh();
}

void WeaponUpPage::Hide() {
    Owner().SetActive(false);
}

void WeaponUpPage::SetPageType(WeaponPageType _type) {
    if (_type == curGunPageType) return;
    // Stored before the switch, since the Refresh below picks its panel by this field.
    curGunPageType = _type;
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ChangeShow(_type);
    WeaponListPanel* list = weaponListPanel.TryGet();
    WeaponAttributeUpPanel* parts = propertyPanel.TryGet();
    GunSkinPanel* skins = skinPanel.TryGet();
    WeaponPage* page = weapon_ui::Page();
    switch (_type) {
        case WeaponPageType::GunList:
            if (list) list->Show();
            if (page) page->SetTagsShow(true);
            if (parts) parts->Close();
            if (skins) skins->Close();
            break;
        case WeaponPageType::GunInfo:
            if (parts) parts->Show();
            if (list) list->Close();
            if (skins) skins->Close();
            if (page) page->SetTagsShow(false);
            break;
        case WeaponPageType::GunSkin:
            // Gets whatever gun curGunData holds at this moment, null included.
            if (skins) skins->Show(curGunData);
            if (parts) parts->Close();
            if (list) list->Close();
            if (page) page->SetTagsShow(false);
            break;
        // No panel belongs to these two: what was open stays open, the tags keep their state and
        // Refresh draws nothing.
        case WeaponPageType::GunRefit:
        case WeaponPageType::None: break;
    }
    Refresh();
}

void WeaponUpPage::Refresh() {
    switch (curGunPageType) {
        case WeaponPageType::GunList:
            if (WeaponListPanel* list = weaponListPanel.TryGet()) list->Refresh();
            break;
        case WeaponPageType::GunInfo:
            if (WeaponAttributeUpPanel* parts = propertyPanel.TryGet()) parts->Refresh();
            break;
        case WeaponPageType::GunSkin:
            if (GunSkinPanel* skins = skinPanel.TryGet()) skins->Refresh();
            break;
        default: break;
    }
}

bool WeaponUpPage::CheckRedTip() const {
    WeaponListPanel* list = weaponListPanel.TryGet();
    return list && list->CheckHasRedTip();
}

void WeaponUpPage::OnBack() {
    // With a close-up open, the first press only closes it; the view changes on the next one.
    if (!weapon_ui::CloseGunCloseUp()) BackGunPage();
}

void WeaponUpPage::BackGunPage() {
    switch (curGunPageType) {
        case WeaponPageType::GunInfo:
        case WeaponPageType::GunSkin:
        case WeaponPageType::GunRefit: SetPageType(WeaponPageType::GunList); break;
        case WeaponPageType::GunList:
            if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->Exit();
            break;
        default: break;
    }
    // Leaving the showroom does not change the type, so from the list this redraws the list.
    Refresh();
}

}  // namespace mortwake
