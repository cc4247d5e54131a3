#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

class PlayerDestroyAbleBullet;

/// The projectile's trigger: striking the player costs it 1 and ends the projectile.
class PlayerDestroyAbleBulletTrigger : public Component, public TriggerListener {
public:
    static constexpr int kPlayerLayer = 8;

    Ref<PlayerDestroyAbleBullet> bullet;
    std::function<void()> onTriggerCallback;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mortwake
