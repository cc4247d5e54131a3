#pragma once

namespace mortwake {

/// Whether a gun may be taken in hand: the answer of a gun change and of the stage's gun check.
enum class WeaponUseState { NONE = -1, Available = 0, TLevel = 1, LimitedGun = 2, FirstGunLimited = 3, NOT_EXSIT = 4 };

}  // namespace mortwake
