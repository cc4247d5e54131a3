/*
 * Tracks progress towards one stage target: SetValue feeds in measurements, Check compares them
 * with the goal and GetValueTxt shows both. How a value is stored, judged and printed depends on
 * the target type.
 */
#include "data/stages/stage_target_data.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/text.h"

namespace mortwake {

DESCRIBE_ENUM(StageTargetType, LimtedTime, HeadShootPercent, Blood, HeadShotNum, DoubleKill, KillNum, HitPercent);
DESCRIBE(StageTargetData, void, FIELDS(id, icon, name, describe, targetType, targetNum, limitedWeapon, enemyType));

namespace {
bool IsRatio(StageTargetType type) {
    return type == StageTargetType::HeadShootPercent || type == StageTargetType::Blood ||
           type == StageTargetType::HitPercent;
}
int Whole(float value) {
    return static_cast<int>(value);
}
}  // namespace

void StageTargetData::SetValue(float value) {
    // Ratios and time arrive as the current total and replace the old value, while the other types
    // arrive as increments and are added up.
    if (IsRatio(targetType) || targetType == StageTargetType::LimtedTime) {
        curnum = value;
    } else {
        curnum += value;
    }
}

bool StageTargetData::Check() const {
    // Time is an upper limit, so reaching it exactly still passes; the other types need at least
    // the goal.
    return targetType == StageTargetType::LimtedTime ? curnum <= targetNum : curnum >= targetNum;
}

std::string StageTargetData::GetValueTxt() const {
    if (IsRatio(targetType)) {
        // Ratios are held as fractions, and the current one is cut to a whole percent: 0.456 shows
        // as 45%.
        return fmt::format("{}%/{}%", Whole(curnum * 100), text::FloatText(targetNum * 100));
    }
    if (targetType == StageTargetType::LimtedTime) return fmt::format("{}/{}", Whole(targetNum), Whole(curnum));
    return fmt::format("{}/{}", text::FloatText(curnum), text::FloatText(targetNum));
}

bool StageTargetData::Matches(int gunType, int category) const {
    const int gunFilter = static_cast<int>(limitedWeapon);
    // A filter of -1 accepts anything, and both filters must agree.
    return (gunFilter == -1 || gunFilter == gunType) && (enemyType == -1 || enemyType == category);
}

}  // namespace mortwake
