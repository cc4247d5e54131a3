/*
 * Turns an animator state's exit into an OnActionEnd call carrying this behaviour's key; without a
 * listener the exit passes unreported.
 */
#include "battle/action_listener.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(StateKey, IDLE, APPEAR, ATTACK, CLIMB, DIE, HURT, MOVE, PATROL, RUN, WAIT, WAKEUP, SPECIAL, SNIPE, RELOAD,
              REBIRTH, ESCAPE, CHANGEGUN, SKILL, SHOW, JUMP, SPRINT, WALK_HIDE, COVER, HIDE_ATTACK, PICKUP, ROLL, Prop,
              STUN, DOUBLE1, DOUBLE2, DOUBLE3, SINGLE, ROOT, QTE, QTEWAIT_STATE, PASSIVESKILL, HURTWAIT, NONE, AIM,
              SHOOT, DEAD, PATHMOVE, UI, DOWN_IDLE, DOWN_WALK, DOWN_RUN);
DESCRIBE(ActionListener, StateBehaviour, FIELDS(key, absolutlyExit));

void ActionListener::OnExit(AnimatorPlayer&, const AnimatorStateInfo& info) {
    // With the flag set, an exit at 0.94 is dropped and one at 0.95 is reported.
    if (absolutlyExit && info.normalizedTime < kAbsoluteExitTime) return;
    if (IActionLisener* listener = listener_.TryGet()) listener->OnActionEnd(key);
}

}  // namespace mortwake
