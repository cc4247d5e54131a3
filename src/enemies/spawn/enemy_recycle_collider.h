#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A volume placed in a scene or template that removes, without a kill, every living enemy whose body enters it.
class EnemyRecycleCollider : public Component, public TriggerListener {
public:
    static constexpr int kEnemyLayer = 9;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mortwake
