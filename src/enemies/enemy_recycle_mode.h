#pragma once

namespace mortwake {

/// How a spawn point's enemies leave without a kill: never, out of reach and unseen, by the point's recycle box,
/// or unseen for a while.
enum class EnemyRecycleMode { NONE = 0, DISTANCE = 1, TRIGGER = 2, TIME = 3 };

}  // namespace mortwake
