#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The holder on a character's back whose points carry the guns not in hand.
// TODO: the player's own version, with the points by gun and slot.
class PlayerBagHold : public Component {
public:
    std::vector<Ref<SceneObject>> holsters;
};

}  // namespace mortwake
