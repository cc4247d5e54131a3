#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// A marker the star-up pop-up's template may carry; it has no fields and does nothing.
class WeaponStarUpChild : public Component {};

}  // namespace mortwake
