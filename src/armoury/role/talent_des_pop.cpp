/*
 * Shows one talent node's details in a reusable pop-up. SetData stores the node, places the pop-up
 * and calls Show, which activates it and draws it through Refresh. Refresh reads the talent afresh
 * from the node each time, so calling it again after a level change is enough to update the view.
 */
#include "armoury/role/talent_des_pop.h"

#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/ui_text.h"
#include "armoury/role/develop_talent_child.h"
#include "armoury/role/role_page_kit.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(TalentDesPop, Component,
         FIELDS(talentImg, talentNameTxt, talentDes, talentBar, skillTypeTxt, talentValueTxt, talentLvTxt, upObj,
                talentUpTitleTxt, upPriceTxt, maxObj, maxTxt, lockObj, lockTxt),
         METHODS(Hide));

void TalentDesPop::OnWake() {
    if (UIText* label = talentUpTitleTxt.TryGet()) label->SetText("UPGRADE_REDUCE");
    if (UIText* label = maxTxt.TryGet()) label->SetText("LEVEL_MAX");
    if (UIText* label = skillTypeTxt.TryGet()) label->SetText("TALENT");
}

void TalentDesPop::SetData(DevelopTalentChild* child) {
    curTalentChild = child;
    // A null node skips placement; Show then activates the pop-up and Refresh hides it again.
    if (child) role_page::PlaceAtAnchorHeight(Owner(), child->Owner());
    Show();
}

void TalentDesPop::Show() {
    Owner().SetActive(true);
    Refresh();
}

void TalentDesPop::Hide() {
    Owner().SetActive(false);
    // Dropping the node means that a later Refresh finds none and keeps the pop-up hidden.
    curTalentChild.Reset();
}

void TalentDesPop::Refresh() {
    DevelopTalentChild* child = curTalentChild.TryGet();
    if (!child) {
        Hide();
        return;
    }
    const TalentData* talent = child->talentData;
    // All three state blocks are cleared first, so at most one of them is visible afterwards.
    role_page::SetShown(upObj, false);
    role_page::SetShown(lockObj, false);
    role_page::SetShown(maxObj, false);
    if (!talent) return;
    ImageManager* images = ImageManager::Instance();
    if (UiImage* icon = talentImg.TryGet(); icon && images) icon->sprite = images->GetSprite(talent->icon);
    const int level = talent->saveData.level;
    if (Label* label = talentLvTxt.TryGet())
        label->text = LanguageManager::Translate("LV") + ":" + std::to_string(level);
    if (UIText* label = talentNameTxt.TryGet()) label->SetText(talent->name);
    if (UIText* label = talentDes.TryGet()) label->SetText(talent->describe);
    // The value table includes level 0, so six values make 5 the top level and level 3 fills the
    // bar to 0.6. With one value or none there is nothing to divide by, and the bar is full.
    const int top = static_cast<int>(talent->tanlentValue.size()) - 1;
    if (Slider* bar = talentBar.TryGet()) bar->SetValue(top > 0 ? static_cast<float>(level) / top : 1.0f);
    if (Label* label = talentValueTxt.TryGet()) label->text = talent->CurValueString() + "/" + talent->MaxValueString();
    // The lock is tested first, so a locked talent shows its requirement instead of a price.
    if (talent->CheckLock()) {
        role_page::SetShown(lockObj, true);
        const TalentData* before = TalentSystem::GetData(talent->preSkillID);
        // The argument order matters to the translated text: first the required talent's name,
        // empty if it isn't found, then the level it needs.
        const std::string args[] = {before ? LanguageManager::Translate(before->name) : std::string(),
                                    std::to_string(talent->preSkillLv)};
        if (Label* label = lockTxt.TryGet())
            label->text = text::FormatTexts(LanguageManager::Translate("TANLENT_LOCK_TIP"), args, 2);
    } else if (talent->CheckIsMax()) {
        role_page::SetShown(maxObj, true);
    } else {
        role_page::SetShown(upObj, true);
        if (Label* label = upPriceTxt.TryGet())
            label->text = std::to_string(role_page::NextLevelPrice(talent->roleID, *talent));
    }
}

}  // namespace mortwake
