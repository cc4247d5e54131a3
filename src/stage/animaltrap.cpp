/*
 * Runs the animal trap from laying to removal. Activate arms it, SetOff fires it a single time by
 * handing a damage-over-time effect to the burst, and SpendAndDestroy removes the object after the
 * end wait. The haveBoom flag keeps later triggers from firing it again.
 */
#include "stage/animaltrap.h"

#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(ANIMALTRAP, LANDMINE, FIELDS(damage, dotInterval, dotDuration, curAni, animationName));

void ANIMALTRAP::Activate(const Vec3& direction) {
    if (Animator* trap = curAni.TryGet()) trap->SetSpeed(1);
    LANDMINE::Activate(direction);
    if (BoxCollider* box = box_.TryGet()) box->SetEnabled(true);
}

// A contact switches the box off; a trap set off any other way leaves it as it was. hold_ is
// filled before Explode, which receives its address.
void ANIMALTRAP::SetOff(bool byContact) {
    if (haveBoom) return;
    haveBoom = true;
    isDelay = false;
    hold_ = PlayerDot(damage, dotInterval, dotDuration, DotType::IMPROSPN, false);
    Explode(&hold_);
    if (byContact) {
        if (BoxCollider* box = box_.TryGet()) box->SetEnabled(false);
    }
    if (Animator* trap = curAni.TryGet()) trap->Play(animationName);
    StartRoutine(SpendAndDestroy());
}

Routine ANIMALTRAP::SpendAndDestroy() {
    // The burst is not shown; its length only times the trap's end.
    co_await Seconds(EndWait());
    GetWorld().Destroy(Owner());
}

}  // namespace mortwake
