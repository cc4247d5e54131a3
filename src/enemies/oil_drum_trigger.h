#pragma once

#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

class Collider;
class OilDrum;

/// The contact volume of a rolling oil drum: a wall or the player sets it off.
class OilDrumTrigger : public Component, public TriggerListener {
public:
    Ref<OilDrum> drum;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mortwake
