#pragma once

#include "engine/anim/state_behaviour.h"
#include "engine/core/action.h"

namespace mortwake {

/// Sits on a box's opening state and on a card's flip state, and runs its end action once, as soon as the state
/// has played through and an action is set.
class BoxCardListenter : public StateBehaviour {
public:
    Action<> finishBack;
    bool isFinish = false;

    void SetAnimCB(Action<> cb);
    void OnUpdate(AnimatorPlayer& animator, const AnimatorStateInfo& state) override;
};

}  // namespace mortwake
