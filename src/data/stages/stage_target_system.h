#pragma once

#include <memory>
#include <vector>

#include "data/stages/stage_data.h"
#include "data/stages/stage_target_data.h"

namespace mortwake {

/// The stage target table, and the targets of the battle being played with their progress.
class StageTargetSystem {
public:
    static const std::vector<std::shared_ptr<StageTargetData>>& StageTargetDatas();
    /// The row, or nullptr (logged).
    static StageTargetData* GetTargetData(int id);
    /// The stage's targets in order, each from 0; ids without a row are logged and left out.
    static void GameStartInit(const StageData& stage);
    static const std::vector<StageTargetData*>& GetCurMissionTargets() { return curTargets_; }
    /// A battle without targets (the wave modes) has no running list.
    static void ClearCurMissionTargets() { curTargets_.clear(); }
    /// Reports to every current target of that type whose filters match; -1 filters for ratios.
    static void SetValue(StageTargetType type, float value, int gunType, int category);
    static bool CheckHasTarget(StageTargetType type);
    /// A target needs the shots counted.
    static bool NeedShootCount();

private:
    static inline std::vector<std::shared_ptr<StageTargetData>> targetDatas_;
    static inline bool loaded_ = false;
    static inline std::vector<StageTargetData*> curTargets_;
};

}  // namespace mortwake
