#pragma once

#include "engine/core/action.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Relays every entry into the volume of its object to one callback, whatever entered.
class EnemySpawnTrigger : public Component, public TriggerListener {
public:
    void SetOnTriggerCallback(Action<> callback) { onTrigger_ = std::move(callback); }

private:
    void OnTriggerEnter(Collider& other) override;

    Action<> onTrigger_;
};

}  // namespace mortwake
