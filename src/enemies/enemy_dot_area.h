#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

class IEnemyHitAble;

/// A patch of ground that hurts whatever stands in it, a small share of its health each tick, for a while.
class EnemyDotArea : public Component, public TriggerListener {
public:
    static constexpr float kShareOfHealth = 0.02f;
    static constexpr float kLeastTick = 1;

    float duration = 0;  ///< Seconds left.
    float interval = 0;  ///< Seconds between ticks.
    float counter = 0;   ///< Seconds to the next tick; the first comes in the first frame.
    std::vector<Ref<IEnemyHitAble>> targetList;

    void Init(float areaDuration, float areaInterval);

protected:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void End();
    bool ended_ = false;
};

}  // namespace mortwake
