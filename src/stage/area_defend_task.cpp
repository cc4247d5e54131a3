/*
 * Counts the time an area is held and completes the task when it reaches DefendTime. The area
 * trigger drives it: startDefend opens a hold, onDefend adds time while a counted collider stays,
 * and stopDefend closes the hold. The total in timer outlives a broken hold, while tempTimerTick
 * and inAction belong to the current one. In a convoy task targetNpcs lists the members still
 * outside, and the hold opens only once it is empty.
 */
#include "stage/area_defend_task.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "stage/scene_npc.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(AreaDefendTask, Task, FIELDS(TargetArea, DefendTime, targetNpcs, tempTimerTick, isTimeRefresh));

namespace {

constexpr int kPlayerLayer = 8;

}  // namespace

void AreaDefendTask::Init(Callback callback) {
    Task::Init(std::move(callback));
    timer = 0;
    tempTimerTick = 0;
    inAction = false;
    targetNpcs = GetNpcConvoyList();
    if (TaskTrigger* area = TargetArea.TryGet()) {
        area->Init({this, &AreaDefendTask::startDefend}, {this, &AreaDefendTask::onDefend},
                   {this, &AreaDefendTask::stopDefend}, TaskTriggerType::COLLIDER);
    }
}

void AreaDefendTask::OnActivate() {
    Task::OnActivate();
    InitView(View());
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnActivate();
}

void AreaDefendTask::InitView(ITask* view) {
    Task::InitView(view);
    ShowTargetsOnly();
}

std::vector<Ref<SceneObject>> AreaDefendTask::CollectTargetPoints() {
    if (TaskTrigger* area = TargetArea.TryGet()) return {Ref<SceneObject>(&area->Owner())};
    return {};
}

// The hold is closed before the area and the base class are told, so an onDefend call arriving
// meanwhile returns at its first check.
void AreaDefendTask::OnComplete() {
    timer = 0;
    tempTimerTick = 0;
    inAction = false;
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnComplete(false);
    ShowTaskSlider(false, 0);
    Task::OnComplete();
}

void AreaDefendTask::OnPause(bool pause) {
    const bool resumes = Resumes(pause);
    Task::OnPause(pause);
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnPause(pause);
    // Time spent paused (on the revive page) is no progress: the next step starts counting afresh.
    tempTimerTick = 0;
    if (resumes) ShowTaskDescription(text::FloatText(DefendTime));
}

void AreaDefendTask::OnFrame() {
    // Opens the way for one new progress step; onDefend sets the flag again after adding its time.
    isTimeRefresh = false;
    CountDownLimit(Time::Delta());
}

bool AreaDefendTask::Counts(const Collider& other) const {
    const SceneObject& object = other.Owner();
    if (object.Layer() != kPlayerLayer) return false;
    return object.Tag() == (isConvoyTask() ? "NPC" : "Player");
}

// With convoy {3, 7}, the entry of 3 leaves {7} and returns; the entry of 7 empties the list and
// opens the hold. If 7 then steps out, stopDefend lists it again, and its return alone reopens the
// hold.
void AreaDefendTask::startDefend(Collider* other) {
    if (!other || State != ProcessState::Enable || !Counts(*other)) return;
    if (isConvoyTask()) {
        const ProcessNpcController* controller = GetNpcController(other->Owner().GetComponentInParent<SceneNPC>());
        if (!controller) return;
        auto waiting = std::find(targetNpcs.begin(), targetNpcs.end(), controller->ID);
        if (waiting == targetNpcs.end()) return;
        targetNpcs.erase(waiting);
        if (!targetNpcs.empty()) return;
    }
    inAction = true;
    tempTimerTick = 0;
    ShowTaskSlider(true, 0);
}

void AreaDefendTask::onDefend(Collider* other) {
    if (!other || !inAction || State != ProcessState::Enable || !Counts(*other)) return;
    if (isConvoyTask()) {
        const ProcessNpcController* controller = GetNpcController(other->Owner().GetComponentInParent<SceneNPC>());
        if (!controller || !controller->IsNpcConvoy) return;
    }
    // Several colliders can report in one frame, such as a convoy of three; only the first adds
    // time, or the hold would run three times as fast.
    if (isTimeRefresh) return;
    isTimeRefresh = true;
    const double now = Time::Now();
    // The first step of a hold has no earlier tick and adds one frame's time; later steps add the
    // time since the last one. The subtraction is done in double, so a long game time costs no
    // precision before the cast.
    timer += tempTimerTick != 0 ? static_cast<float>(now - tempTimerTick) : Time::Delta();
    tempTimerTick = now;
    // A timer of 2.5 with a DefendTime of 10 shows 0.25. A DefendTime of 0 shows a full slider and
    // completes on this step, with no division by zero.
    ShowTaskSlider(true, DefendTime > 0 ? timer / DefendTime : 1);
    if (timer >= DefendTime) OnComplete();
}

void AreaDefendTask::stopDefend(Collider* other) {
    if (!other || State != ProcessState::Enable || !Counts(*other)) return;
    if (!isConvoyTask()) {
        StopHolding(false);
        return;
    }
    // Only a member of the convoy stops the hold; any other NPC passing through is no business of this task.
    const ProcessNpcController* controller = GetNpcController(other->Owner().GetComponentInParent<SceneNPC>());
    if (!controller || !controller->IsNpcConvoy) return;
    // A member that leaves while already listed must not be added twice, since startDefend erases
    // one entry per arrival and a leftover would keep the hold shut.
    if (std::find(targetNpcs.begin(), targetNpcs.end(), controller->ID) == targetNpcs.end()) {
        targetNpcs.push_back(controller->ID);
    }
    StopHolding(true);
}

// Leaves timer alone, so the next onDefend step shows the kept progress again although the slider
// is set to 0 here.
void AreaDefendTask::StopHolding(bool keepSlider) {
    tempTimerTick = 0;
    inAction = false;
    ShowTaskSlider(keepSlider, 0);
}

}  // namespace mortwake
