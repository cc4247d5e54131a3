#pragma once

#include <string>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A pick-up in the street that hands the player a gun to try, once.
class PlayerGunChanger : public Component, public TriggerListener {
public:
    static constexpr float kInvincibleSeconds = 2;

    std::string gunName;  ///< The gun's template name.

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mortwake
