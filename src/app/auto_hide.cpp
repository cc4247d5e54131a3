/*
 * Counts the remaining life down each frame and switches the owner off once it drops below 0;
 * enabling refills it.
 */
#include "app/auto_hide.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(AutoHide, Component, FIELDS(life, isUnScale));

void AutoHide::OnFrame() {
    curLife_ -= isUnScale ? Time::UnscaledDelta() : Time::Delta();
    if (curLife_ < 0) Owner().SetActive(false);
}

}  // namespace mortwake
