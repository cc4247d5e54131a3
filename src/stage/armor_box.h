#pragma once

#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

class Player;

/// An ammo station: the player standing in it refills the gun in hand by looking at its body (layer 23) until the
/// meter fills.
class ArmorBox : public Component, public TriggerListener {
public:
    Ref<Player> player;
    float value = 0;  ///< Fill of the refill meter, 0 to 1.
    float speed = 3;  ///< Meter fill a second.

    /// Each frame while the player stands in it: `show` while the player looks at it with a gun short of bullets.
    void DoFill(float dt, bool show);

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace mortwake
