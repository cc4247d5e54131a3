/*
 * Notes the game time when enabled and switches its owner off in the first frame that finds more
 * than life seconds gone.
 */
#include "app/disable_timer_script.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(DisableTimerScript, Component, FIELDS(life));

void DisableTimerScript::OnEnable() {
    createdTime_ = Time::Now();
}

void DisableTimerScript::OnFrame() {
    if (Time::Now() - createdTime_ > life) Owner().SetActive(false);
}

}  // namespace mortwake
