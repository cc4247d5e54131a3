/*
 * Runs the single-page gun armoury as a small state machine: curGunPageType holds the view,
 * SetPageType opens and closes panels to match it, and Refresh redraws the panel of that view.
 * Show and WarnShow both go through OpenList, which returns to the list whatever view was left
 * open.
 */
#include "armoury/weapon/gun_page.h"

#include "app/ui_text.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/ui_scenes_control.h"
#include "armoury/weapon/gun_list_panel.h"
#include "armoury/weapon/gun_property_panel.h"
#include "armoury/weapon/gun_skin_panel.h"
#include "armoury/weapon/weapon_widgets.h"
#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(GunPageType, GunList, GunInfo, GunSkin, GunModify);
DESCRIBE(GunPage, GamePage,
         FIELDS(curGunPageType, upgradeEffect, gunListPanel, propertyPanel, skinPanel, fightPowerTxt,
                warningFightPower),
         METHODS(OnBack, BackGunPage, ShowUpgradeEffect));

void GunPage::Init() {
    GamePage::Init();
    if (GunListPanel* list = gunListPanel.TryGet()) list->Init();
    if (GunPropertyPanel* property = propertyPanel.TryGet()) property->Init();
    if (UIText* label = fightPowerTxt.TryGet()) label->SetText("Fight_Power");
}

void GunPage::OpenList() {
    // The debug start shows this page before the menu scene, so there may be no backdrop.
    if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(UIScenesType::Gun);
    if (GunListPanel* list = gunListPanel.TryGet()) list->InitShow();
    // SetPageType returns at once when the list is already the current view, so the Refresh after
    // it is what redraws a reopened list.
    SetPageType(GunPageType::GunList);
    Refresh();
}

void GunPage::Show() {
    // The advert is asked for only when the page was not already active, so this test comes before
    // GamePage::Show.
    if (!Owner().ActiveInHierarchy())
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowLimitInsertScreen(kInsertScreenPosition);
    warningFightPower = 0;
    GamePage::Show();
    OpenList();
}

// Records the needed fight power, which a later Show clears to 0, and asks for no advert.
void GunPage::WarnShow(int _needFightPower) {
    warningFightPower = _needFightPower;
    GamePage::Show();
    OpenList();
}

void GunPage::SetPageType(GunPageType type) {
    // Asking for the current view skips the redraw as well. Otherwise the new type is stored
    // first, so the Refresh at the end draws the new view.
    if (type == curGunPageType) return;
    curGunPageType = type;
    GunListPanel* list = gunListPanel.TryGet();
    GunPropertyPanel* property = propertyPanel.TryGet();
    GunSkinPanel* skins = skinPanel.TryGet();
    switch (type) {
        case GunPageType::GunList:
            if (list) list->Show();
            if (property) property->Close();
            if (skins) skins->Close();
            break;
        case GunPageType::GunInfo:
            if (property) property->Show();
            if (list) list->Close();
            if (skins) skins->Close();
            break;
        case GunPageType::GunSkin:
            // The older page never opens its skin panel here.
            if (property) property->Close();
            if (list) list->Close();
            break;
        case GunPageType::GunModify:
            if (skins) skins->Close();
            if (property) property->Close();
            if (list) list->Close();
            break;
    }
    Refresh();
}

void GunPage::Refresh() {
    GamePage::Refresh();
    switch (curGunPageType) {
        case GunPageType::GunList:
            if (GunListPanel* list = gunListPanel.TryGet()) list->Refresh();
            break;
        case GunPageType::GunInfo:
            if (GunPropertyPanel* property = propertyPanel.TryGet()) property->Refresh();
            break;
        case GunPageType::GunSkin:
            if (GunSkinPanel* skins = skinPanel.TryGet()) skins->Refresh();
            break;
        // This view has no panel here to redraw.
        case GunPageType::GunModify: break;
    }
}

void GunPage::ShowUpgradeEffect() {
    if (ParticleSystem* effect = upgradeEffect.TryGet()) effect->Play();
    weapon_ui::Play(UIEffect::WeaponUp);
}

void GunPage::OnBack() {
    // When CloseGunCloseUp answers true the press is used up and the view stays as it is.
    if (!weapon_ui::CloseGunCloseUp()) BackGunPage();
}

void GunPage::BackGunPage() {
    // The list is the root view: going back from it leaves the page and the showroom, while the
    // other views step back to the list.
    switch (curGunPageType) {
        case GunPageType::GunList:
            GamePage::OnBack();
            if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->Exit();
            break;
        default: SetPageType(GunPageType::GunList); break;
    }
    Refresh();
}

}  // namespace mortwake
