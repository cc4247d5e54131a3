#pragma once

#include <memory>
#include <vector>

#include "data/role/talent_data.h"

namespace mortwake {

/// The talent tables "TalentData" and "TalentCountData", loaded on first use: per-role queries, values and DNA
/// prices of upgrades.
class TalentSystem {
public:
    static constexpr const char* TALENT_MAIN_SKILL_RED = "TALENT_MAIN_SKILL_RED";

    static const std::vector<std::shared_ptr<TalentData>>& GetList();
    static TalentData* GetData(int id);
    static std::vector<TalentData*> GetActiveData(int roleID);
    static std::vector<TalentData*> GetPassiveData(int roleID);
    static std::vector<TalentData*> GetDevlopData(int roleID);
    /// The sum of the role's unlocked talents of the type at their levels.
    static float GetValue(int roleID, TalentType type);
    /// The summed levels of the role's talents of cost group `type` (id / 4).
    static int GetLevelCount(int roleID, int type);
    /// The summed levels of every developed talent of every role.
    static int GetLevelCount();
    static int GetRowLevelCount(int row, int roleID);
    static TalentCountData* GetCountData(int level);
    /// DNA of the next upgrade in a cost group; 0 when the ladder has no such step.
    static int GetDNACostNum(int roleID, int type);
    /// The DNA that a full reset of developed talents is worth, summed up to the end of the ladder at most.
    static int GetRecoveryTalentDNACount();
    static void RecoveryTalent();
    static void Load();
    static void Save();
    static bool CheckMainSkillRed();
    static void SetMainSkillRed(int value);
    static void Unload();

private:
    static void Ensure();
    static std::vector<TalentData*> OfKind(int roleID, SkillType kind);
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<TalentData>> talentDatas_;
    static inline std::vector<std::shared_ptr<TalentCountData>> talentCountDatas_;
};

}  // namespace mortwake
