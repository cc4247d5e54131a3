#pragma once

#include "engine/anim/state_behaviour.h"
#include "engine/core/ref.h"

namespace mortwake {

class SnipeFinalBullet;

/// Hands the final-shot bullet its animation state's progress on every update of that state.
class SnipeFinalActionListener : public StateBehaviour {
public:
    Ref<SnipeFinalBullet> bullet;

    void OnUpdate(AnimatorPlayer& animator, const AnimatorStateInfo& info) override;
};

}  // namespace mortwake
