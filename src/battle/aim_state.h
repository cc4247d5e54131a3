#pragma once

namespace mortwake {

/// What the aim probe finds under the reticle.
enum class AimState { Missed = 0, OutRange = 1, Aimed = 2 };

}  // namespace mortwake
