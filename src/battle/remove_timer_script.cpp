/*
 * Counts from OnStart, not from creation, and destroys the object on the first frame more than
 * `life` seconds later.
 */
#include "battle/remove_timer_script.h"

#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(RemoveTimerScript, Component, FIELDS(life));

void RemoveTimerScript::OnStart() {
    createdTime = Time::Now();
}

void RemoveTimerScript::OnFrame() {
    if (Time::Now() - createdTime > life) GetWorld().Destroy(Owner());
}

}  // namespace mortwake
