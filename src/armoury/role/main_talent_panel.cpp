/*
 * Lists a role's active skills, describes the chosen one and offers the step open to the player:
 * get the role, unlock the skill or select it. SelectRole fills the list, SelectChild marks an
 * entry, and Refresh draws its text and controls from curSkillChild and curRoleData. Both must be
 * set before Refresh or SelectMainSkill has any effect.
 */
#include "armoury/role/main_talent_panel.h"

#include "app/image_manager.h"
#include "app/ui_text.h"
#include "armoury/role/active_skill_child.h"
#include "armoury/role/role_page_kit.h"
#include "data/items/consume_data.h"
#include "data/role/role_data.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(MainTalentPanel, Component,
         FIELDS(mainSkillNameTxt, mainSkillDesTxt, skillListTran, mainSkillPre, priceImg, priceTxt, acitveBtn,
                activeBtnTxt, roleLockTxt, selectBtn, selectBtnTxt),
         METHODS(SelectMainSkill));

void MainTalentPanel::Init() {
    if (UIText* label = selectBtnTxt.TryGet()) label->SetText("Select");
    if (UIText* label = roleLockTxt.TryGet()) label->SetText("GET_ROLE_UNLOCK");
}

void MainTalentPanel::SelectRole(RoleData* role) {
    // Stored even when null: Refresh and SelectMainSkill then return early instead of acting on
    // the former role.
    curRoleData = role;
    if (!role) return;
    const std::vector<TalentData*> skills = TalentSystem::GetActiveData(role->itemID);
    // Reuses the entries made for earlier roles: with 3 entries and 2 skills, entry 2 is switched
    // off; with 4 skills, all 3 are switched on and the loop below makes a fourth.
    for (size_t i = 0; i < mainSkillList.size(); ++i)
        if (ActiveSkillChild* entry = mainSkillList[i].TryGet()) entry->Owner().SetActive(i < skills.size());
    for (size_t i = 0; i < skills.size(); ++i) {
        if (i >= mainSkillList.size()) {
            ActiveSkillChild* prefab = mainSkillPre.TryGet();
            SceneObject* parent = skillListTran.TryGet();
            SceneObject* copy = prefab && parent ? Instantiate(prefab->Owner(), parent) : nullptr;
            // Without a template or a parent the remaining skills stay unlisted.
            if (!copy) return;
            copy->SetLocalPosition(Vec3(0));
            copy->SetLocalScale(Vec3(1));
            copy->SetActive(true);
            // The index i equals the old list size here, so the new entry lands at i, where the
            // Init below looks for it.
            mainSkillList.emplace_back(copy->GetComponent<ActiveSkillChild>());
        }
        if (ActiveSkillChild* entry = mainSkillList[i].TryGet()) entry->Init(skills[i]);
    }
}

void MainTalentPanel::SelectChild(ActiveSkillChild* child) {
    curSkillChild = child;
    // Clears the marks first, so at most one entry stays marked; a null child leaves none marked
    // and the texts as they were.
    for (const auto& entry : mainSkillList)
        if (ActiveSkillChild* other = entry.TryGet()) other->SetClickState(false);
    if (child) child->SetClickState(true);
    Refresh();
}

void MainTalentPanel::Refresh() {
    ActiveSkillChild* chosen = curSkillChild.TryGet();
    const TalentData* talent = chosen ? chosen->curTalentData : nullptr;
    if (!talent || !curRoleData) return;
    if (UIText* label = mainSkillNameTxt.TryGet()) label->SetText(talent->name);
    if (UIText* label = mainSkillDesTxt.TryGet()) label->SetText(talent->describe);
    // Hides the three controls, then shows at most one: a locked role outranks a locked skill, and
    // the skill already equipped gets none.
    role_page::SetShown(selectBtn, false);
    role_page::SetShown(acitveBtn, false);
    role_page::SetShown(roleLockTxt, false);
    if (!curRoleData->saveData.isUnlock) {
        role_page::SetShown(roleLockTxt, true);
    } else if (talent->CheckLock()) {
        role_page::SetShown(acitveBtn, true);
        ImageManager* images = ImageManager::Instance();
        if (UiImage* icon = priceImg.TryGet(); icon && images) icon->sprite = images->GetSprite(ConsumeType::DNA);
        if (Label* price = priceTxt.TryGet()) price->text = std::to_string(talent->unlockPrice);
    } else if (talent->itemID != curRoleData->saveData.activeSkillID) {
        role_page::SetShown(selectBtn, true);
    }
}

void MainTalentPanel::SelectMainSkill() {
    ActiveSkillChild* chosen = curSkillChild.TryGet();
    if (!chosen || !chosen->curTalentData || !curRoleData) return;
    curRoleData->EquipMainSkill(chosen->curTalentData->itemID);
    Refresh();
}

void MainTalentPanel::Hide() {
    Owner().SetActive(false);
}

}  // namespace mortwake
