/*
 * Answers queries over two tables that are parsed together on first use and then kept in static
 * memory. The public queries reach Ensure directly or through OfKind, so no set-up call is needed
 * before them. The talent rows carry both table values and the player's saved level, and the level
 * sums, values and DNA prices are computed from those rows on each call, with no cached totals.
 * Changing a level in memory therefore shows at once, but it lasts only after Save.
 */
#include "data/role/talent_system.h"

#include <algorithm>

#include "data/data_change.h"
#include "engine/platform/preferences.h"

namespace mortwake {

void TalentSystem::Ensure() {
    if (loaded_) return;
    // Set before parsing, so a nested call to Ensure while the rows load returns at once instead
    // of parsing again. It also means an empty result is not retried until Unload clears the flag.
    loaded_ = true;
    talentDatas_ = DataChange::ParseXmlData<TalentData>("TalentData", "TalentDatas", "TalentData");
    talentCountDatas_ =
        DataChange::ParseXmlData<TalentCountData>("TalentCountData", "TalentCountDatas", "TalentCountData");
    for (auto& talent : talentDatas_) talent->Load();
}

const std::vector<std::shared_ptr<TalentData>>& TalentSystem::GetList() {
    Ensure();
    return talentDatas_;
}

TalentData* TalentSystem::GetData(int id) {
    Ensure();
    return DataChange::FindRow(talentDatas_, id);
}

// Returns bare pointers to the shared rows in table order. The lists here own them, so do not keep
// the result across Unload.
std::vector<TalentData*> TalentSystem::OfKind(int roleID, SkillType kind) {
    Ensure();
    std::vector<TalentData*> list;
    for (auto& talent : talentDatas_) {
        if (talent->roleID == roleID && talent->skillType == kind) list.push_back(talent.get());
    }
    return list;
}

std::vector<TalentData*> TalentSystem::GetActiveData(int roleID) {
    return OfKind(roleID, SkillType::ActiveSkill);
}
std::vector<TalentData*> TalentSystem::GetPassiveData(int roleID) {
    return OfKind(roleID, SkillType::PassiveSkill);
}
std::vector<TalentData*> TalentSystem::GetDevlopData(int roleID) {
    return OfKind(roleID, SkillType::DevelopSkills);
}

float TalentSystem::GetValue(int roleID, TalentType type) {
    Ensure();
    float sum = 0;
    for (auto& talent : talentDatas_) {
        // Locked talents add nothing, and a role without a match gets 0.
        if (talent->roleID == roleID && talent->talentType == type && !talent->CheckLock()) sum += talent->CurValue();
    }
    return sum;
}

int TalentSystem::GetLevelCount(int roleID, int type) {
    Ensure();
    int sum = 0;
    for (auto& talent : talentDatas_) {
        // Integer division puts four neighbouring item ids in one cost group: 8, 9, 10 and 11 all
        // give 2, while 12 starts group 3. The skill type is not checked here, unlike in the sum
        // without parameters.
        if (talent->roleID == roleID && talent->itemID / 4 == type) sum += talent->saveData.level;
    }
    return sum;
}

int TalentSystem::GetLevelCount() {
    Ensure();
    int sum = 0;
    for (auto& talent : talentDatas_) {
        if (talent->skillType == SkillType::DevelopSkills) sum += talent->saveData.level;
    }
    return sum;
}

int TalentSystem::GetRowLevelCount(int row, int roleID) {
    int sum = 0;
    for (TalentData* talent : GetDevlopData(roleID)) {
        if (talent->row == row) sum += talent->saveData.level;
    }
    return sum;
}

// Searches by LevelID, not by position, and returns null for a level without a row.
TalentCountData* TalentSystem::GetCountData(int level) {
    Ensure();
    for (auto& row : talentCountDatas_) {
        if (row->LevelID == level) return row.get();
    }
    return nullptr;
}

int TalentSystem::GetDNACostNum(int roleID, int type) {
    // The group's current level sum is the key of the next price: levels 2 and 3 in one group look
    // up the row with LevelID 5.
    TalentCountData* row = GetCountData(GetLevelCount(roleID, type));
    return row ? row->ProduceCost : 0;
}

int TalentSystem::GetRecoveryTalentDNACount() {
    Ensure();
    // The level sum of all roles can pass the ladder's length; the worth stops at its end.
    size_t n = std::min(static_cast<size_t>(std::max(GetLevelCount(), 0)), talentCountDatas_.size());
    int sum = 0;
    // Adds prices by position, so the table must list its steps in ascending order: a level sum of
    // 3 adds rows 0, 1 and 2.
    for (size_t i = 0; i < n; ++i) sum += talentCountDatas_[i]->ProduceCost;
    return sum;
}

// Sets the levels to zero and saves them, but credits no DNA. GetRecoveryTalentDNACount must be
// read before this call, since afterwards it finds a level sum of 0.
void TalentSystem::RecoveryTalent() {
    Ensure();
    for (auto& talent : talentDatas_) {
        if (talent->skillType == SkillType::DevelopSkills) talent->saveData.level = 0;
    }
    Save();
}

void TalentSystem::Load() {
    Ensure();
    // Rereads the saved levels even when the tables are already in memory, which Ensure alone
    // would not do.
    for (auto& talent : talentDatas_) talent->Load();
}

void TalentSystem::Save() {
    Ensure();
    for (auto& talent : talentDatas_) talent->Save();
}

bool TalentSystem::CheckMainSkillRed() {
    Preferences* store = Preferences::Current();
    return store && store->GetInt(TALENT_MAIN_SKILL_RED, 0) == 1;
}

void TalentSystem::SetMainSkillRed(int value) {
    if (Preferences* store = Preferences::Current()) store->SetInt(TALENT_MAIN_SKILL_RED, value);
}

// Drops the rows without saving them, so call Save first if levels have changed. The next query
// parses the tables again.
void TalentSystem::Unload() {
    loaded_ = false;
    talentDatas_.clear();
    talentCountDatas_.clear();
}

}  // namespace mortwake
