#pragma once

#include "battle/i_action_lisener.h"
#include "battle/state_key.h"
#include "engine/anim/state_behaviour.h"
#include "engine/core/ref.h"

namespace mortwake {

/// Reports the end of its animator state to a listener with the state's key. With `absolutlyExit` a state cut off
/// before 95 % of its length reports nothing.
class ActionListener : public StateBehaviour {
public:
    static constexpr float kAbsoluteExitTime = 0.95f;

    StateKey key = StateKey::IDLE;
    bool absolutlyExit = false;

    void SetListener(IActionLisener* listener) { listener_ = listener; }
    IActionLisener* Listener() const { return listener_.TryGet(); }
    void OnExit(AnimatorPlayer& animator, const AnimatorStateInfo& info) override;

private:
    Ref<IActionLisener> listener_;
};

}  // namespace mortwake
