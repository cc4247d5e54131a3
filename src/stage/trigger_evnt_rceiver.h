#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The player's volume that broadcasts the message of each sender it touches.
class TriggerEvntRceiver : public Component, public TriggerListener {
public:
    bool hideAfterTrigger = false;  ///< Switches its own volume off at the first sender, so it fires once.

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mortwake
