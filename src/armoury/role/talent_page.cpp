/*
 * Runs the talent page: role tabs on one side, and a main or development panel on the other. Init
 * connects the tabs, and Show selects the player's saved role before opening the development view.
 * SelectRole and SetPanel both pass curRoleData to a panel, so the chosen role and the chosen view
 * can change independently. A purchase ends in SelectRole again, which redraws everything that
 * depends on the lock.
 */
#include "armoury/role/talent_page.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/role/develop_talent_panel.h"
#include "armoury/role/main_talent_panel.h"
#include "armoury/role/role_choice_tag.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/ui_main_scene.h"
#include "armoury/ui_scenes_control.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_system.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(TalentPageType, Main, Develop);
DESCRIBE(TalentPage, RoleTabsPage,
         FIELDS(mainTalentTag, developTalentTag, developTalentRedTip, mainSkillTagTxt, developSkillTagTxt,
                unlockRoleTxt, pageType, dnaTxt, mainTalentPanel, developTalentPanel, buyBtn, priceTypeImg,
                priceNumTxt),
         METHODS(BuyRoleClick));

void TalentPage::Init() {
    GamePage::Init();
    if (UIText* label = developSkillTagTxt.TryGet()) label->SetText("Develop_SKILL_TAG");
    BindRoleTags();
    if (ChoiceTag* tag = developTalentTag.TryGet()) {
        tag->SetChoiceEvent({this, [this] {
                                 role_page::PlaySound(UIEffect::Click);
                                 SetPanel(TalentPageType::Develop);
                             }});
    }
    if (DevelopTalentPanel* panel = developTalentPanel.TryGet()) panel->Init();
}

void TalentPage::Show() {
    // Tested before GamePage::Show, so the interstitial is requested only when the page comes up
    // from hidden, not when Show runs on a visible page.
    if (!Owner().ActiveInHierarchy()) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowLimitInsertScreen(kInterstitial);
    }
    if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(UIScenesType::Role);
    GamePage::Show();
    // The role is chosen before the panel, because SetPanel hands curRoleData to the panel it
    // opens.
    SelectRole(RoleSystem::GetData(PlayerDataSystem::Player().roleID));
    SetPanel(TalentPageType::Develop);
    Refresh();
}

void TalentPage::SelectRole(RoleData* role) {
    if (!role) return;
    // The offer is hidden here because the branch for an unlocked role doesn't call
    // ShowUnlockOffer and would leave the last role's offer visible.
    role_page::SetShown(unlockRoleTxt ? unlockRoleTxt->Owner().Parent() : nullptr, false);
    role_page::SetShown(buyBtn, false);
    ShowInShowroom(*role);
    // Selecting an unlocked role also makes it the fighting role and saves it; a locked one is
    // only displayed with its offer.
    if (role->saveData.isUnlock)
        role_page::MakeFightingRole(role->itemID);
    else
        role_page::ShowUnlockOffer(*role, unlockRoleTxt.TryGet(), buyBtn ? &buyBtn->Owner() : nullptr,
                                   priceTypeImg.TryGet(), priceNumTxt.TryGet());
    MarkChosenTag(*role);
    // Only the development panel is updated here; the main panel receives the current role when
    // SetPanel opens it.
    if (pageType == TalentPageType::Develop) {
        if (DevelopTalentPanel* panel = developTalentPanel.TryGet()) panel->SelectRole(curRoleData);
    }
}

void TalentPage::SetPanel(TalentPageType type) {
    pageType = type;
    MainTalentPanel* main = mainTalentPanel.TryGet();
    DevelopTalentPanel* develop = developTalentPanel.TryGet();
    const bool isMain = type == TalentPageType::Main;
    // The panel gets its role before it is shown below, so it doesn't open on the previous one.
    if (isMain) {
        if (main) main->SelectRole(curRoleData);
    } else if (develop) {
        develop->SelectRole(curRoleData);
    }
    if (ChoiceTag* tag = mainTalentTag.TryGet()) tag->SetIsOn(isMain);
    if (ChoiceTag* tag = developTalentTag.TryGet()) tag->SetIsOn(!isMain);
    if (isMain) {
        if (main) main->Show();
        if (develop) develop->Hide();
    } else {
        if (main) main->Hide();
        if (develop) develop->Show();
    }
}

void TalentPage::Refresh() {
    GamePage::Refresh();
    if (Label* dna = dnaTxt.TryGet()) dna->text = std::to_string(ConsumeDataSystem::GetCount(ConsumeType::DNA));
    // The DNA count above is updated even without a role, but the panels need one.
    if (!curRoleData) return;
    if (pageType == TalentPageType::Main) {
        if (MainTalentPanel* panel = mainTalentPanel.TryGet()) panel->Refresh();
    } else if (DevelopTalentPanel* panel = developTalentPanel.TryGet()) {
        panel->Refresh();
    }
}

// True as soon as one development talent is below its top level; neither price nor lock is
// considered. A role with no such talents gives false.
bool TalentPage::CheckDevelopRedTip(int roleID) {
    for (const TalentData* talent : TalentSystem::GetDevlopData(roleID))
        if (!talent->CheckIsMax()) return true;
    return false;
}

void TalentPage::BuyRoleClick() {
    role_page::BuyRole(curRoleData, {this, &TalentPage::OnBought});
}

void TalentPage::OnBought(bool paid) {
    // Selecting the role again after the unlock takes the unlocked branch, which removes the offer
    // and makes it the fighting role.
    role_page::SettleRoleBuy(curRoleData, paid, [this] { SelectRole(curRoleData); });
}

}  // namespace mortwake
