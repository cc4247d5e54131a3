#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A trigger on a foot that plays a footstep whenever something enters it.
class PlayerFootStep : public Component, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mortwake
