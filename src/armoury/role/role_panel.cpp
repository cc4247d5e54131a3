/*
 * Fills the role view from one current role. Init creates a fixed pool of skill entries, and
 * RoleSelect reuses them for each role, updates the unlock offer and ends in Refresh, which
 * redraws texts and bars. A tap on a skill entry comes back through ShowDes, which marks the entry
 * and opens the shared description pop-up. Buying goes through the shared role page helpers and
 * returns in OnBought.
 */
#include "armoury/role/role_panel.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/role/active_skill_child.h"
#include "armoury/role/active_talent_des_pop.h"
#include "armoury/role/passive_skill_child.h"
#include "armoury/role/role_facade_page.h"
#include "armoury/role/role_page_kit.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_system.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(RolePanel, Component,
         FIELDS(damageBarMaxValue, speedBarMaxValue, hpBarMaxValue, skillMaxNum, panelDamageValue, panelSpeedValue,
                damageBar, speedBar, hpBar, nameTxt, desTxt, mainSkillTitle, passiveSkillTitle, powerTitle,
                damageTitleTxt, speedTitleTxt, hpTitleTxt, buyBtn, priceNumTxt, priceTypeImg, unlockRoleTxt,
                activeSkillChildPre, acitveSkillListTran, passiveSkillPre, passiveSkillListTran, desPop),
         METHODS(BuyRoleClick, HideDes));

namespace {

/// The health bar's place: the same for every role.
constexpr float kHealthBar = 0.5f;

// Clones a prefab's object under `parent` and returns the wanted component of the copy. The result
// is null if either reference is unset or the copy fails, so callers test it before adding it to a
// list.
template <typename T>
T* Make(const Ref<T>& prefab, const Ref<SceneObject>& parent) {
    T* source = prefab.TryGet();
    SceneObject* under = parent.TryGet();
    SceneObject* copy = source && under ? Instantiate(source->Owner(), under) : nullptr;
    if (!copy) return nullptr;
    // Position and scale are reset so that the copy doesn't carry over the prefab's own values.
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    return copy->GetComponent<T>();
}

void SetTitle(const Ref<UIText>& label, const char* key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

}  // namespace

void RolePanel::Init() {
    SetTitle(passiveSkillTitle, "PassiveSkill");
    SetTitle(powerTitle, "POWER");
    SetTitle(mainSkillTitle, "MAIN_SKILL_RELEASE");
    SetTitle(damageTitleTxt, "DAMAGE");
    SetTitle(speedTitleTxt, "SPEED");
    SetTitle(hpTitleTxt, "HeathPoint");
    activeSkillList.clear();
    passiveSkillList.clear();
    for (int i = 0; i < skillMaxNum; ++i) {
        if (ActiveSkillChild* entry = Make(activeSkillChildPre, acitveSkillListTran)) {
            // The entry starts with an empty callback; RoleSelect attaches ShowDes once there is a
            // talent to describe.
            entry->SetCallBack({});
            activeSkillList.emplace_back(entry);
        }
        if (PassiveSkillChild* entry = Make(passiveSkillPre, passiveSkillListTran))
            passiveSkillList.emplace_back(entry);
    }
}

void RolePanel::RoleSelect(RoleData* role) {
    if (!role) return;
    // One generic lambda serves both rows, whose entry types differ but share Init, SetCallBack
    // and Owner.
    const auto fill = [this](auto& list, const std::vector<TalentData*>& talents) {
        for (size_t i = 0; i < list.size(); ++i) {
            auto* entry = list[i].TryGet();
            if (!entry) continue;
            // With four entries and two talents, entries 0 and 1 are filled and shown while 2 and
            // 3 are hidden. Talents beyond the number of entries are not displayed.
            const bool used = i < talents.size();
            if (used) {
                entry->Init(talents[i]);
                entry->SetCallBack({this, &RolePanel::ShowDes});
            }
            entry->Owner().SetActive(used);
        }
    };
    fill(activeSkillList, TalentSystem::GetActiveData(role->itemID));
    // Must be set before the Refresh below, which draws from curRoleData and returns early when it
    // is null.
    curRoleData = role;
    role_page::ShowUnlockOffer(*role, unlockRoleTxt.TryGet(), buyBtn ? &buyBtn->Owner() : nullptr,
                               priceTypeImg.TryGet(), priceNumTxt.TryGet());
    fill(passiveSkillList, TalentSystem::GetPassiveData(role->itemID));
    Refresh();
}

// Turns a role's rating into a bar position. Role 18002 reads index 1, so a rating of 7 on a full
// scale of 10 gives 0.7. The caller must have checked curRoleData. An id outside the table makes
// at() throw; one below the first id wraps to a huge index and throws as well.
float RolePanel::Rating(const std::vector<int>& ratings, float fullScale) const {
    const size_t index = static_cast<size_t>(curRoleData->itemID - RoleSystem::kFirstRoleID);
    return static_cast<float>(ratings.at(index)) / fullScale;
}

void RolePanel::Refresh() {
    if (!curRoleData) return;
    if (UIText* label = nameTxt.TryGet()) label->SetText(curRoleData->name);
    if (UIText* label = desTxt.TryGet()) label->SetText(curRoleData->describe);
    if (Slider* bar = hpBar.TryGet()) bar->SetValue(kHealthBar);
    if (Slider* bar = speedBar.TryGet()) bar->SetValue(Rating(panelSpeedValue, speedBarMaxValue));
    if (Slider* bar = damageBar.TryGet()) bar->SetValue(Rating(panelDamageValue, damageBarMaxValue));
    // A redraw closes the description, so it can't stay open over the skills of another role.
    HideDes();
}

void RolePanel::Show() {
    Owner().SetActive(true);
    UIManager* pages = UIManager::Instance();
    // The page's role takes precedence over the one kept here. If there is no page or it has no
    // role, the Refresh below still redraws the kept role.
    if (RoleFacadePage* page = pages ? pages->GetPage<RoleFacadePage>() : nullptr) RoleSelect(page->curRoleData);
    Refresh();
}

void RolePanel::Hide() {
    Owner().SetActive(false);
    HideDes();
}

// Runs from the callback of a tapped entry. Both rows are walked, so choosing a skill in one row
// also clears the mark in the other.
void RolePanel::ShowDes(TalentData* talent, SceneObject* anchor) {
    for (const auto& entry : passiveSkillList) {
        PassiveSkillChild* child = entry.TryGet();
        // Hidden entries are skipped, as they may still hold a talent from an earlier role.
        if (child && child->Owner().ActiveInHierarchy()) child->SetIsOn(child->curTalentData == talent);
    }
    for (const auto& entry : activeSkillList) {
        ActiveSkillChild* child = entry.TryGet();
        // Entries that hold no talent are passed over.
        if (child && child->curTalentData) child->SetClickState(child->curTalentData == talent);
    }
    if (ActiveTalentDesPop* pop = desPop.TryGet()) pop->Init(talent, anchor);
}

void RolePanel::HideDes() {
    if (ActiveTalentDesPop* pop = desPop.TryGet()) pop->Hide();
}

void RolePanel::SelectPassiveSkill(PassiveSkillChild* child) {
    curPassiveChild = child;
    for (const auto& entry : passiveSkillList)
        if (PassiveSkillChild* other = entry.TryGet()) other->SetIsOn(other == child);
}

void RolePanel::BuyRoleClick() {
    role_page::BuyRole(curRoleData, {this, &RolePanel::OnBought});
}

void RolePanel::OnBought(bool paid) {
    role_page::SettleRoleBuy(curRoleData, paid, [this] {
        UIManager* pages = UIManager::Instance();
        // The page reselects the role first so that its own view follows the unlock; the panel
        // then redraws itself.
        if (RoleFacadePage* page = pages ? pages->GetPage<RoleFacadePage>() : nullptr) page->SelectRole(curRoleData);
        Refresh();
    });
}

}  // namespace mortwake
