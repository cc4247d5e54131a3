#pragma once

#include <string>

#include "data/battle_kinds.h"

namespace mortwake {

enum class StageTargetType {
    LimtedTime = 1,
    HeadShootPercent = 2,
    Blood = 4,
    HeadShotNum = 5,
    DoubleKill = 6,
    KillNum = 7,
    HitPercent = 8
};

/// One mission target of a stage, worth a star, with its progress in the current battle.
class StageTargetData {
public:
    int id = 0;
    std::string icon;
    std::string name;
    std::string describe;
    StageTargetType targetType = StageTargetType::KillNum;
    float targetNum = 0;  ///< Seconds for LimtedTime, a fraction 0..1 for the percent kinds, else a count.
    WeaponType limitedWeapon = WeaponType::None;  ///< -1 = any gun.
    int enemyType = -1;                           ///< An enemy category; -1 = any.
    float curnum = 0;                             ///< Progress in this battle; not saved.

    /// Ratios and the time replace the progress; counts add to it.
    void SetValue(float value);
    /// Met: for LimtedTime progress <= goal, else progress >= goal.
    bool Check() const;
    std::string GetValueTxt() const;
    void Init() { curnum = 0; }
    bool Matches(int gunType, int category) const;
};

}  // namespace mortwake
