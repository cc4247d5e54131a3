/*
 * Builds the talent nodes, keeps one of them chosen and raises its level for DNA. Init has to run
 * before a role is selected, because it makes the nodes that FillNodes reuses for each role.
 * curRoleData and curTalent are the shared state that price, button and tip are drawn from. An
 * upgrade runs from UpgradeClick through the payment to OnPaid, which either raises the talent and
 * redraws or shows a tip.
 */
#include "armoury/role/develop_talent_panel.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/role/develop_talent_child.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/role/talent_des_pop.h"
#include "armoury/role/talent_page.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_system.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(DevelopTalentPanel, Component,
         FIELDS(talentPre, talentPosArr, upgradeBtn, upgradeBtnTxt, priceTxt, needBuyTip, desPop),
         METHODS(UpgradeClick));

// Makes a node under each position object. An empty position is skipped, so node i need not stand
// at position i. Nodes are appended without clearing the list, so a second call would add a second
// set.
void DevelopTalentPanel::Init() {
    for (const auto& entry : talentPosArr) {
        DevelopTalentChild* prefab = talentPre.TryGet();
        SceneObject* place = entry.TryGet();
        SceneObject* copy = prefab && place ? Instantiate(prefab->Owner(), place) : nullptr;
        if (!copy) continue;
        // Zero offset and unit scale put the copy right on its position object.
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        copy->SetActive(true);
        talents.emplace_back(copy->GetComponent<DevelopTalentChild>());
    }
}

void DevelopTalentPanel::FillNodes(RoleData* data) {
    curRoleData = data;
    if (!data) return;
    const std::vector<TalentData*> tree = TalentSystem::GetDevlopData(data->itemID);
    // With 10 nodes and 8 talents, nodes 0 to 7 are filled and nodes 8 and 9 hidden; talents
    // beyond the last node are not shown.
    for (size_t i = 0; i < talents.size(); ++i) {
        DevelopTalentChild* node = talents[i].TryGet();
        if (!node) continue;
        node->Owner().SetActive(i < tree.size());
        if (i < tree.size()) node->Init(tree[i], {this, &DevelopTalentPanel::SelectTalent});
    }
}

void DevelopTalentPanel::SelectRole(RoleData* data) {
    FillNodes(data);
    if (!data) return;
    // Selection has to follow the filling: a node's Init clears its mark, and the description
    // pop-up should get the new role's talent.
    if (!talents.empty()) SelectTalent(talents.front().TryGet());
    Refresh();
}

void DevelopTalentPanel::SelectTalent(DevelopTalentChild* child) {
    // The old mark is cleared before the new one is set, so choosing the same node twice leaves it
    // marked.
    if (DevelopTalentChild* previous = curTalent.TryGet()) previous->SetChoice(false);
    curTalent = child;
    if (TalentDesPop* pop = desPop.TryGet()) pop->SetData(child);
    if (child) child->SetChoice(true);
    Refresh();
}

void DevelopTalentPanel::Refresh() {
    RefreshList();
    RefreshInfo();
    if (TalentDesPop* pop = desPop.TryGet()) pop->Refresh();
}

void DevelopTalentPanel::RefreshList() {
    if (!curRoleData) return;
    for (const auto& entry : talents) {
        DevelopTalentChild* node = entry.TryGet();
        // A hidden surplus node keeps the talent of the role shown before; the role comparison
        // skips it.
        if (node && node->talentData && node->talentData->roleID == curRoleData->itemID) node->Refresh();
    }
}

TalentData* DevelopTalentPanel::ChosenTalent() const {
    DevelopTalentChild* node = curTalent.TryGet();
    return node ? node->talentData : nullptr;
}

void DevelopTalentPanel::RefreshUpgradeButton(const TalentData& talent) {
    Button* button = upgradeBtn.TryGet();
    if (!button) return;
    // curRoleData must not be null here. RefreshInfo checks it before calling, and so must other
    // callers.
    if (talent.CheckLock() || !curRoleData->saveData.isUnlock) {
        button->Owner().SetActive(false);
        return;
    }
    button->Owner().SetActive(true);
    const bool top = talent.CheckIsMax();
    if (UIText* caption = upgradeBtnTxt.TryGet()) caption->SetText(top ? "MAX" : "UPGRADE");
    // Written in both cases, so a button that was dead for a talent at its top works again for the
    // next one.
    button->interactable = !top;
}

void DevelopTalentPanel::RefreshInfo() {
    TalentData* talent = ChosenTalent();
    // Without a role or a chosen talent, price, tip and button keep their last state.
    if (!curRoleData || !talent) return;
    ShowOwnership();
    if (Label* price = priceTxt.TryGet())
        price->text = std::to_string(role_page::NextLevelPrice(curRoleData->itemID, *talent));
    RefreshUpgradeButton(*talent);
}

bool DevelopTalentPanel::ShowOwnership() {
    // No role counts as not owned, so the tip shows then too.
    const bool owned = curRoleData && curRoleData->saveData.isUnlock;
    if (UIText* tip = needBuyTip.TryGet()) {
        tip->Owner().SetActive(!owned);
        if (!owned) tip->SetText("GET_ROLE_UNLOCK");
    }
    return owned;
}

void DevelopTalentPanel::RefreshChoice() {
    const TalentData* chosen = ChosenTalent();
    for (const auto& entry : talents) {
        DevelopTalentChild* node = entry.TryGet();
        // Compares item ids rather than nodes; with nothing chosen, this clears each mark.
        if (node) node->SetChoice(chosen && node->talentData && node->talentData->itemID == chosen->itemID);
    }
}

void DevelopTalentPanel::Show() {
    Owner().SetActive(true);
}

RoleData* DevelopTalentPanel::PageRole() const {
    UIManager* pages = UIManager::Instance();
    TalentPage* page = pages ? pages->GetPage<TalentPage>() : nullptr;
    if (page && page->curRoleData) return page->curRoleData;
    // Without a talent page (a page opened on its own at start-up) the tree opens on the fighting role.
    return RoleSystem::GetData(PlayerDataSystem::Player().roleID);
}

void DevelopTalentPanel::Show(bool isOpen) {
    if (!isOpen) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    SelectRole(PageRole());
    if (!talents.empty()) SelectTalent(talents.front().TryGet());
}

void DevelopTalentPanel::Hide() {
    Owner().SetActive(false);
    // Only the mark goes. curTalent stays set, so ChosenTalent still answers while the panel is
    // hidden.
    if (DevelopTalentChild* node = curTalent.TryGet()) node->SetChoice(false);
}

void DevelopTalentPanel::UpgradeClick() {
    TalentData* talent = ChosenTalent();
    if (!curRoleData || !talent) return;
    const int price = role_page::NextLevelPrice(curRoleData->itemID, *talent);
    // The talent is left untouched here: its level rises in OnPaid, and only if the payment went
    // through.
    ConsumeDataSystem::ReduceData(ConsumeType::DNA, price, talent->itemID, {this, &DevelopTalentPanel::OnPaid});
}

void DevelopTalentPanel::OnPaid(bool paid) {
    TalentData* talent = ChosenTalent();
    if (!paid) {
        role_page::PlaySound(UIEffect::Click);
        UpgradeFailed();
        return;
    }
    role_page::PlaySound(UIEffect::SkillUp);
    // The level has to rise before AfterUpgrade, so that the redraw shows the new level and the
    // price of the one after it.
    if (talent) talent->UpdateTalent();
    AfterUpgrade();
}

void DevelopTalentPanel::AfterUpgrade() {
    // The panel redraws itself even when there is no talent page to refresh.
    Refresh();
    UIManager* pages = UIManager::Instance();
    if (TalentPage* page = pages ? pages->GetPage<TalentPage>() : nullptr) page->Refresh();
}

void DevelopTalentPanel::UpgradeFailed() {
    if (UIManager* pages = UIManager::Instance()) pages->ShowTip(text::EnumName(ConsumeType::DNA) + "Is_Lack");
}

}  // namespace mortwake
