/*
 * Runs the role page: choosing a role decides which of two views opens, outfits for an unlocked
 * role and role details for a locked one. Taps on the view tags go to SetPanel, which keeps
 * pageType, both tags and both panels in step. SelectRole then hands the role to the open panel,
 * and Refresh later redraws that panel. Init must come before Show, since it builds the outfit
 * grid that the panel fills.
 */
#include "armoury/role/role_facade_page.h"

#include "app/game_audio_manager.h"
#include "app/ui_text.h"
#include "armoury/role/role_choice_tag.h"
#include "armoury/role/role_facade_panel.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/role/role_panel.h"
#include "armoury/ui_main_scene.h"
#include "armoury/ui_scenes_control.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(RoleFacadePageType, Role, Facade);
DESCRIBE(RoleFacadePage, RoleTabsPage,
         FIELDS(facadeTag, roleInfoTag, facadeTagTxt, roleTagTxt, pageType, rolePanel, facadePanel));

void RoleFacadePage::Init() {
    GamePage::Init();
    if (UIText* label = facadeTagTxt.TryGet()) label->SetText("FACADE_TAG");
    if (UIText* label = roleTagTxt.TryGet()) label->SetText("ROLE_TAG");
    BindRoleTags();
    if (ChoiceTag* tag = facadeTag.TryGet()) {
        tag->SetChoiceEvent({this, [this] {
                                 role_page::PlaySound(UIEffect::Click);
                                 SetPanel(RoleFacadePageType::Facade);
                                 if (ChoiceTag* shown = facadeTag.TryGet()) shown->Refresh();
                             }});
    }
    if (ChoiceTag* tag = roleInfoTag.TryGet()) {
        tag->SetChoiceEvent({this, [this] {
                                 role_page::PlaySound(UIEffect::Click);
                                 if (ChoiceTag* shown = roleInfoTag.TryGet()) shown->Refresh();
                                 SetPanel(RoleFacadePageType::Role);
                             }});
    }
    if (RolePanel* panel = rolePanel.TryGet()) panel->Init();
    // ListInit appends an item per outfit without clearing the list, so a second Init would double
    // the grid.
    if (RoleFacadePanel* panel = facadePanel.TryGet()) panel->ListInit();
}

void RoleFacadePage::Show() {
    // Only a page that is still inactive asks for the advert; calling Show on an open one does
    // not.
    if (!Owner().ActiveSelf()) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kInterstitial, {});
    }
    if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(UIScenesType::Role);
    GamePage::Show();
    SelectRole(RoleSystem::GetData(PlayerDataSystem::Player().roleID));
    // Opens on the outfits, whichever view SelectRole chose.
    SetPanel(RoleFacadePageType::Facade);
}

void RoleFacadePage::SelectRole(RoleData* role) {
    if (!role) return;
    ShowInShowroom(*role);
    // Viewing an unlocked role also makes it the fighting role, with no separate step; a locked
    // one changes only the showroom and the view.
    if (role->saveData.isUnlock) {
        SetPanel(RoleFacadePageType::Facade);
        role_page::MakeFightingRole(role->itemID);
    } else {
        SetPanel(RoleFacadePageType::Role);
    }
    // SetPanel has just set pageType, so this tests the view picked for this role, not the one
    // shown before.
    if (pageType != RoleFacadePageType::Role) {
        if (RoleFacadePanel* panel = facadePanel.TryGet()) panel->RoleSelect(curRoleData);
    } else if (RolePanel* panel = rolePanel.TryGet()) {
        panel->RoleSelect(curRoleData);
    }
    MarkChosenTag(*role);
}

void RoleFacadePage::SetPanel(RoleFacadePageType type) {
    pageType = type;
    if (ChoiceTag* tag = facadeTag.TryGet()) tag->SetIsOn(type == RoleFacadePageType::Facade);
    if (ChoiceTag* tag = roleInfoTag.TryGet()) tag->SetIsOn(type == RoleFacadePageType::Role);
    // The outfit panel reads the page's curRoleData as it opens, so the role must be set before
    // this call.
    if (RoleFacadePanel* panel = facadePanel.TryGet()) panel->Show(type == RoleFacadePageType::Facade);
    if (RolePanel* panel = rolePanel.TryGet()) {
        if (type == RoleFacadePageType::Facade)
            panel->Hide();
        else
            panel->Show();
    }
}

void RoleFacadePage::Refresh() {
    GamePage::Refresh();
    if (!curRoleData) return;
    if (pageType == RoleFacadePageType::Facade) {
        if (RoleFacadePanel* panel = facadePanel.TryGet()) {
            panel->RefreshChoiceInfo();
            panel->RefreshItemList();
        }
    } else if (RolePanel* panel = rolePanel.TryGet()) {
        panel->Refresh();
    }
}

}  // namespace mortwake
