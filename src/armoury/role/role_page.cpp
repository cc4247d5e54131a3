/*
 * Runs a role page with a tag per role, left and right stepping, and two views, outfits and
 * talents. Each way of picking a role ends in SelectRole, which updates the showroom, the unlock
 * offer, curRoleData, curRoleTag and roleIndex, then passes the role to the view named by
 * pageType. SetPanel switches the views and Refresh redraws the open one. Init has to run first,
 * as it gives the tags the roles that SelectRole and Step look for.
 */
#include "armoury/role/role_page.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/role/facade_panel.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/role/role_page_tag.h"
#include "armoury/role/role_tag.h"
#include "armoury/role/talent_panel.h"
#include "armoury/ui_main_scene.h"
#include "armoury/ui_scenes_control.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(RolePageType, Talent, Facade);
DESCRIBE(RolePage, GamePage,
         FIELDS(facadeTag, talentTag, roleTags, facadeTagTxt, skillTagTxt, unlockRoleTxt, pageType, leftBtn, rightBtn,
                talentPanel, facadePanel, buyBtn, priceTypeImg, priceNumTxt),
         METHODS(LeftSelect, RightSelect, BuyRoleClick));

namespace {

/// The chapter whose passing opens the talents.
constexpr int kTalentChapter = 2;
/// The interstitial advert position of the role pages.
constexpr int kInterstitial = 2;

}  // namespace

void RolePage::Init() {
    GamePage::Init();
    if (UIText* label = facadeTagTxt.TryGet()) label->SetText("FACADE_TAG");
    if (UIText* label = skillTagTxt.TryGet()) label->SetText("SKILL_TAG");
    const auto& roles = RoleSystem::RoleDatas();
    for (size_t i = 0; i < roleTags.size(); ++i) {
        RoleTag* tag = roleTags[i].TryGet();
        if (!tag) continue;
        // Tag i stands for role i, so a filled tag needs a role at the same index; at() throws
        // past the end of the roles.
        RoleData* role = roles.at(i).get();
        tag->SetData(role);
        tag->SetChoiceEvent({this, [this, role] {
                                 role_page::PlaySound(UIEffect::Click);
                                 SelectRole(role);
                             }});
    }
    if (RolePageTag* tag = facadeTag.TryGet()) {
        tag->SetTapEvent({this, [this] {
                              role_page::PlaySound(UIEffect::Click);
                              SetPanel(RolePageType::Facade);
                              if (RolePageTag* shown = facadeTag.TryGet()) shown->Refresh();
                          }});
    }
    if (RolePageTag* tag = talentTag.TryGet()) {
        tag->SetTapEvent({this, [this] {
                              role_page::PlaySound(UIEffect::Click);
                              // This bound and kTalentChapter go together: a passed chapter of 2
                              // opens the talents, while 1 shows the tip "Unlock_Chapter_2".
                              if (StageDataSystem::GetPassChapter() > 1) {
                                  if (RolePageTag* shown = talentTag.TryGet()) shown->Refresh();
                                  SetPanel(RolePageType::Talent);
                              } else if (UIManager* pages = UIManager::Instance()) {
                                  pages->ShowTip("Unlock_Chapter_" + std::to_string(kTalentChapter));
                              }
                          }});
    }
    if (TalentPanel* panel = talentPanel.TryGet()) panel->Init();
    // Builds the outfit grid; Show and SelectRole only fill it.
    if (FacadePanel* panel = facadePanel.TryGet()) panel->Init();
}

void RolePage::Show() {
    // An inactive page is being opened, which is when the advert is requested; a repeated Show
    // skips it.
    if (!Owner().ActiveSelf()) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kInterstitial, {});
    }
    // Opened on its own at start-up there is no menu scene, and so no backdrop to set.
    if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(UIScenesType::Role);
    GamePage::Show();
    SelectRole(RoleSystem::GetData(PlayerDataSystem::Player().roleID));
    // Goes last, so the page opens on the outfits even if it was left on the talents.
    SetPanel(RolePageType::Facade);
}

void RolePage::SelectRole(RoleData* role) {
    if (!role) return;
    if (UIScenesControl* scenes = UIScenesControl::Instance()) {
        if (UIMainScene* showroom = scenes->mainScenes.TryGet()) showroom->SetRolePagePlayer(role->itemID);
    }
    curRoleData = role;
    if (role->saveData.isUnlock) {
        // Hides the parent object, so whatever else sits under it goes with the text.
        role_page::SetShown(unlockRoleTxt ? unlockRoleTxt->Owner().Parent() : nullptr, false);
        role_page::SetShown(buyBtn, false);
        role_page::MakeFightingRole(role->itemID);
    } else {
        role_page::ShowUnlockOffer(*role, unlockRoleTxt.TryGet(), buyBtn ? &buyBtn->Owner() : nullptr,
                                   priceTypeImg.TryGet(), priceNumTxt.TryGet());
    }
    for (size_t i = 0; i < roleTags.size(); ++i) {
        RoleTag* tag = roleTags[i].TryGet();
        if (!tag || !tag->curRoleData) continue;
        // Marks the tag by item id and notes its index, which Step counts from. If no tag matches,
        // curRoleTag and roleIndex keep their former values.
        const bool chosen = tag->curRoleData->itemID == role->itemID;
        tag->SetIsOn(chosen);
        if (chosen) {
            curRoleTag = roleTags[i];
            roleIndex = static_cast<int>(i);
        }
    }
    if (pageType == RolePageType::Talent) {
        if (TalentPanel* panel = talentPanel.TryGet()) panel->SelectRole(curRoleData);
    } else if (FacadePanel* panel = facadePanel.TryGet()) {
        panel->SelectRole(curRoleData);
    }
}

void RolePage::SetPanel(RolePageType type) {
    pageType = type;
    if (RolePageTag* tag = facadeTag.TryGet()) tag->SetIsOn(type == RolePageType::Facade);
    if (RolePageTag* tag = talentTag.TryGet()) tag->SetIsOn(type == RolePageType::Talent);
    // Each panel gets its own test, so one opens as the other closes.
    if (FacadePanel* panel = facadePanel.TryGet()) panel->Show(type == RolePageType::Facade);
    if (TalentPanel* panel = talentPanel.TryGet()) panel->Show(type == RolePageType::Talent);
}

void RolePage::Refresh() {
    GamePage::Refresh();
    if (!curRoleData) return;
    if (pageType == RolePageType::Facade) {
        if (FacadePanel* panel = facadePanel.TryGet()) panel->Refresh();
    } else if (TalentPanel* panel = talentPanel.TryGet()) {
        panel->Refresh();
    }
}

void RolePage::RefreshLR() {
    // With 4 tags, index 0 hides the left arrow and index 3 the right one; a single tag hides
    // both.
    role_page::SetShown(leftBtn, roleIndex > 0);
    role_page::SetShown(rightBtn, roleIndex < static_cast<int>(roleTags.size()) - 1);
}

void RolePage::Step(int by) {
    const int next = roleIndex + by;
    // Stepping stops at the ends: with 4 tags, +1 from index 3 gives 4 and returns. An empty list
    // returns here too.
    if (next < 0 || next >= static_cast<int>(roleTags.size())) return;
    RoleTag* tag = roleTags.at(static_cast<size_t>(next)).TryGet();
    // A gap is not stepped over: a tag with no role stops the move.
    if (!tag || !tag->curRoleData) return;
    SelectRole(tag->curRoleData);
    // SelectRole notes the last tag with this role's id, so with duplicates this puts the index
    // back to the one stepped to.
    roleIndex = next;
    RefreshLR();
    Refresh();
}

void RolePage::LeftSelect() {
    Step(-1);
}

void RolePage::RightSelect() {
    Step(1);
}

void RolePage::BuyRoleClick() {
    role_page::BuyRole(curRoleData, {this, &RolePage::OnBought});
}

void RolePage::OnBought(bool paid) {
    // SelectRole is the follow-up: for a role now unlocked it hides the offer and makes it the
    // fighting role.
    role_page::SettleRoleBuy(curRoleData, paid, [this] { SelectRole(curRoleData); });
}

void RolePage::OnBack() {
    role_page::PlaySound(UIEffect::Cancel);
    GamePage::OnBack();
}

}  // namespace mortwake
