#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// Keeps every particle system below its object on real time, so that a panel shown over a paused game still
/// shows its effects moving. Systems added later are taken up the next time the object is enabled.
class UParticleRealTime : public Component {
protected:
    void OnEnable() override;
};

}  // namespace mortwake
