/*
 * Shares role tab handling between pages. BindRoleTags connects tabs to roles once, and a tap then
 * calls the derived page's SelectRole, which can use ShowInShowroom and MarkChosenTag to update
 * the scene and the tabs.
 */
#include "armoury/role/role_tabs_page.h"

#include "app/game_audio_manager.h"
#include "armoury/role/role_choice_tag.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/ui_main_scene.h"
#include "armoury/ui_scenes_control.h"
#include "data/role/role_data.h"
#include "data/role/role_system.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(RoleTabsPage, GamePage, FIELDS(roleTags));

void RoleTabsPage::OnBack() {
    role_page::PlaySound(UIEffect::Cancel);
    GamePage::OnBack();
}

void RoleTabsPage::BindRoleTags() {
    const auto& roles = RoleSystem::RoleDatas();
    for (size_t i = 0; i < roleTags.size(); ++i) {
        RoleChoiceTag* tag = roleTags[i].TryGet();
        if (!tag) continue;
        // The tap handler keeps this raw pointer, so the role table must outlive the tabs' use of
        // it. More tabs than roles makes at() throw.
        RoleData* role = roles.at(i).get();
        tag->SetData(role);
        tag->SetChoiceEvent({this, [this, role] {
                                 role_page::PlaySound(UIEffect::Click);
                                 SelectRole(role);
                             }});
    }
}

void RoleTabsPage::ShowInShowroom(RoleData& role) {
    if (UIScenesControl* scenes = UIScenesControl::Instance()) {
        if (UIMainScene* showroom = scenes->mainScenes.TryGet()) showroom->SetRolePagePlayer(role.itemID);
    }
    curRoleData = &role;
}

void RoleTabsPage::MarkChosenTag(const RoleData& role) {
    for (const auto& entry : roleTags) {
        RoleChoiceTag* tag = entry.TryGet();
        if (!tag || !tag->curRoleData) continue;
        // Roles are matched by id, so the result doesn't depend on comparing pointers.
        const bool chosen = tag->curRoleData->itemID == role.itemID;
        tag->SetIsOn(chosen);
        if (chosen) curRoleTag = entry;
    }
}

}  // namespace mortwake
