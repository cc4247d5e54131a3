#pragma once

#include "battle/player_container.h"

namespace mortwake {

/// The helicopter the player rides, which halts at nodes marked for a boss's attack and shakes when a boss hits it.
// TODO: the route, the halts and the shakes; here is what the bosses read of it.
class HelicopterContainer : public PlayerContainer {
public:
    DistanceType distanceType = DistanceType::Moving;
    Ref<SceneObject> bossAttackPos01, bossAttackPos02;

    /// A boss's attack reached the helicopter.
    void OnHurtStart1() { ++hurts1; }
    void OnHurtStart2() { ++hurts2; }
    int hurts1 = 0, hurts2 = 0;
};

}  // namespace mortwake
