/*
 * Lazily loads the stage target table once and tracks the targets of the battle in play.
 * GameStartInit must run at the start of a battle: it resets the matching rows and keeps raw
 * pointers to them, and SetValue then feeds reports into those same rows. The progress therefore
 * lives in the table itself, and the pointers stay valid because the table is kept after its one
 * load.
 */
#include "data/stages/stage_target_system.h"

#include "data/data_change.h"
#include "engine/core/log.h"

namespace mortwake {

// The flag is set before parsing, so a table that comes back empty is not read again on the next
// call.
const std::vector<std::shared_ptr<StageTargetData>>& StageTargetSystem::StageTargetDatas() {
    if (!loaded_) {
        loaded_ = true;
        targetDatas_ =
            DataChange::ParseXmlData<StageTargetData>("StageTargetData", "StageTargetDatas", "StageTargetData");
    }
    return targetDatas_;
}

StageTargetData* StageTargetSystem::GetTargetData(int id) {
    for (const auto& row : StageTargetDatas()) {
        if (row->id == id) return row.get();
    }
    log::Error("[Error] + 0------0 + MissionTargetData is null");
    return nullptr;
}

void StageTargetSystem::GameStartInit(const StageData& stage) {
    curTargets_.clear();
    for (int id : stage.targetID) {
        StageTargetData* target = nullptr;
        for (const auto& row : StageTargetDatas()) {
            if (row->id == id) {
                target = row.get();
                break;
            }
        }
        if (!target) {
            log::Error("TargeID :{}is NULL", id);
            continue;
        }
        target->Init();
        curTargets_.push_back(target);
    }
}

void StageTargetSystem::SetValue(StageTargetType type, float value, int gunType, int category) {
    for (StageTargetData* target : curTargets_) {
        if (target->targetType == type && target->Matches(gunType, category)) target->SetValue(value);
    }
}

// Looks at the kind alone; the weapon and enemy filters of the target play no part.
bool StageTargetSystem::CheckHasTarget(StageTargetType type) {
    for (StageTargetData* target : curTargets_) {
        if (target->targetType == type) return true;
    }
    return false;
}

bool StageTargetSystem::NeedShootCount() {
    return CheckHasTarget(StageTargetType::HeadShootPercent) || CheckHasTarget(StageTargetType::HitPercent);
}

}  // namespace mortwake
