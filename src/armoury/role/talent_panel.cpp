/*
 * Shows the chosen talent's name, level, values and price on the page itself. Choosing a role
 * fills the nodes and picks the first talent, and choosing a talent, refreshing or upgrading all
 * end in RefreshInfo, which reads the talent's data anew. The refreshes work from curTalent, so it
 * has to be set before they run.
 */
#include "armoury/role/talent_panel.h"

#include "app/language_manager.h"
#include "app/next_value_child.h"
#include "app/ui_text.h"
#include "armoury/role/develop_talent_child.h"
#include "armoury/role/role_page_kit.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/role/role_data.h"
#include "data/role/talent_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(TalentPanel, DevelopTalentPanel, FIELDS(talentName, talentDes, talentLv, talentValue));

namespace {

/// The legacy panel reads only exactly 1 as a percentage flag, unlike the live tree.
std::string LegacyValueText(const TalentData& talent, float value) {
    return role_page::BonusText(value, talent.isPercent == 1);
}

// Levels count from 0, and at() throws std::out_of_range for a level without an entry.
float ValueAt(const TalentData& talent, int level) {
    return talent.tanlentValue.at(static_cast<size_t>(level));
}

}  // namespace

// FillNodes runs even for a null role; selection and refresh are then skipped.
void TalentPanel::SelectRole(RoleData* data) {
    FillNodes(data);
    if (!data) return;
    if (!talents.empty()) SelectTalent(talents.front().TryGet());
    RefreshList();
    RefreshInfo();
}

void TalentPanel::SelectTalent(DevelopTalentChild* child) {
    curTalent = child;
    RefreshChoice();
    RefreshList();
    RefreshInfo();
}

void TalentPanel::Refresh() {
    RefreshList();
    RefreshInfo();
}

void TalentPanel::RefreshInfo() {
    TalentData* talent = ChosenTalent();
    // Without a role or a talent the previous texts stay as they are.
    if (!curRoleData || !talent) return;
    const bool owned = ShowOwnership();
    role_page::SetShown(talentLv, owned);
    Owner().SetActive(true);
    if (UIText* label = talentName.TryGet()) label->SetText(talent->name);
    if (UIText* label = talentDes.TryGet()) label->SetText(talent->describe);
    const int level = talent->saveData.level;
    // The saved level is zero-based: a saved 0 is shown as 1.
    if (Label* label = talentLv.TryGet()) label->text = LanguageManager::Translate("Lv") + std::to_string(level + 1);
    if (NextValueChild* row = talentValue.TryGet()) {
        row->SetName(text::EnumName(talent->talentType));
        row->SetValue(LegacyValueText(*talent, ValueAt(*talent, level)));
        // This test also guards the read of level + 1: at the last level there is no further entry
        // to show.
        const bool rises = !talent->CheckIsMax() && !talent->CheckLock();
        row->SetNext(rises, rises ? LegacyValueText(*talent, ValueAt(*talent, level + 1)) : std::string());
    }
    if (Label* price = priceTxt.TryGet()) {
        price->text = std::to_string(role_page::NextLevelPrice(curRoleData->itemID, *talent)) + "/<size=32>" +
                      std::to_string(ConsumeDataSystem::GetCount(ConsumeType::DNA)) + "</size>";
    }
    RefreshUpgradeButton(*talent);
}

// An upgrade changes both the node list and the inline details, so both are redrawn.
void TalentPanel::AfterUpgrade() {
    RefreshList();
    RefreshInfo();
}

}  // namespace mortwake
