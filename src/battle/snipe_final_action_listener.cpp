/*
 * Passes normalizedTime to the bullet that SnipeFinalBullet::Init stored here; while that
 * reference is empty, updates do nothing.
 */
#include "battle/snipe_final_action_listener.h"

#include "battle/snipe_final_bullet.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(SnipeFinalActionListener, StateBehaviour);

void SnipeFinalActionListener::OnUpdate(AnimatorPlayer&, const AnimatorStateInfo& info) {
    if (SnipeFinalBullet* flying = bullet.TryGet()) flying->SetAnimationNormalizedTime(info.normalizedTime);
}

}  // namespace mortwake
