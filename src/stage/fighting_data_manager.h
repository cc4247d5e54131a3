#pragma once

#include <string>

#include "battle/drop_type.h"
#include "battle/weapon_use_state.h"
#include "data/battle_kinds.h"

namespace mortwake {

class StageData;

/// The data of the battle being played: its stage record and the gun the stage forces on the player.
// TODO: the battle's statistics, rewards and gun checks; here is the stage and the forced gun the battle root reads.
class FightingDataManager {
public:
    /// The gun a stage forces: a template name (empty for none) and a kind (None when no kind is forced).
    struct ForceWeapon {
        std::string name;
        WeaponType type = WeaponType::None;
    };

    /// The stage record of the battle being played, or nullptr; set by whoever opens the battle.
    static inline StageData* curStageData = nullptr;
    /// What GetForceWeapon answers.
    static ForceWeapon forceWeapon;

    /// Clears the battle's counts for a new battle.
    static void InitData();
    static ForceWeapon GetForceWeapon() { return forceWeapon; }
    // TODO: the stage's gun rules; until then every gun is allowed.
    static WeaponUseState CheckGunAvailable(const std::string&) { return WeaponUseState::Available; }
    // TODO: with the battle's drops; the item of a drop kind, 0 for none.
    static int DropTypeToItemID(DropType type);
    /// Battles started since the program began.
    static int InitCount() { return initCount_; }

private:
    static inline int initCount_ = 0;
};

}  // namespace mortwake
