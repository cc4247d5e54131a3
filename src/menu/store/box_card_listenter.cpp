#include "menu/store/box_card_listenter.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(BoxCardListenter, StateBehaviour);

void BoxCardListenter::SetAnimCB(Action<> cb) {
    finishBack = std::move(cb);
    isFinish = false;
}

void BoxCardListenter::OnUpdate(AnimatorPlayer&, const AnimatorStateInfo& state) {
    // Checked on every update, so an action set after the state has reached its end still runs once.
    if (isFinish || state.normalizedTime < 1 || !finishBack) return;
    isFinish = true;
    Action<> back = finishBack;
    back();
}

}  // namespace mortwake
