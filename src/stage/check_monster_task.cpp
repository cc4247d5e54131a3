/*
 * Counts the enemies that enter an area and ends the task in one of three ways. It fails when
 * count reaches LimitNumber, and completes when the spawn watch calls CheckTask with every key met
 * or when timer reaches DefendTime. Init zeroes both counters and binds the callbacks, so it has
 * to run before the others.
 */
#include "stage/check_monster_task.h"

#include <string>

#include "enemies/base_enemy.h"
#include "enemies/enemy_collider.h"
#include "enemies/spawn/enemy_spawn_base.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "stage/spawn_watch.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(CheckMonsterTask, Task,
         FIELDS(TargetArea, ControlKey, MonterControllers, DefendTime, LimitNumber, count, CompleteKey,
                simulateCompleteKey));

namespace {

constexpr int kEnemyLayer = 9;

}  // namespace

void CheckMonsterTask::Init(Callback callback) {
    Task::Init(std::move(callback));
    timer = 0;
    count = 0;
    if (TaskTrigger* area = TargetArea.TryGet()) {
        area->Init({this, &CheckMonsterTask::onMonsterArrive}, {}, {}, TaskTriggerType::COLLIDER);
    }
    SpawnWatch::Bind(MonterControllers, CompleteKey, simulateCompleteKey, *this, {this, &CheckMonsterTask::CheckTask});
}

void CheckMonsterTask::OnActivate() {
    Task::OnActivate();
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnActivate();
    InitView(View());
}

void CheckMonsterTask::InitView(ITask* view) {
    Task::InitView(view);
    ShowTaskDescription(std::to_string(LimitNumber));
    // The slider restarts at 0 here even on a resume; timer is kept, so the next OnFrame puts the
    // true share back.
    ShowTaskSlider(DefendTime > 0, 0);
    // The intruders counted so far survive a pause and a revive, and so does their count on the page.
    RefreshTaskInfo(count, LimitNumber);
    const std::vector<Ref<SceneObject>> none;
    RefreshTargetPoints(&none);
}

void CheckMonsterTask::OnFailed(FailedType reason) {
    ShowTaskSlider(false, 0);
    RefreshTaskInfo(0, 0);
    Task::OnFailed(reason);
}

bool CheckMonsterTask::FinishSimulate() {
    // With no spawn points to watch the answer is false, whatever the keys say.
    return !MonterControllers.empty() && SpawnWatch::All(simulateCompleteKey);
}

void CheckMonsterTask::OnComplete() {
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnComplete(false);
    Task::OnComplete();
}

void CheckMonsterTask::OnPause(bool pause) {
    // Asked before Task::OnPause, so that the answer reflects the state in which the call found
    // the task.
    const bool resumes = Resumes(pause);
    Task::OnPause(pause);
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnPause(pause);
    if (pause) {
        ShowTaskSlider(false, 0);
        RefreshTaskInfo(0, 0);
    } else if (resumes) {
        InitView(View());
    }
}

void CheckMonsterTask::OnFrame() {
    // The time limit does not apply; DefendTime is this kind's clock.
    if (State != ProcessState::Enable || DefendTime <= 0) return;
    timer += Time::Delta();
    // With DefendTime 60 and timer 15 the slider shows 0.25. The early return above rules out a
    // division by zero.
    ShowTaskSlider(true, timer / DefendTime);
    if (timer >= DefendTime) OnComplete();
}

void CheckMonsterTask::onMonsterArrive(Collider* other) {
    if (!other || State != ProcessState::Enable) return;
    SceneObject& object = other->Owner();
    if (object.Layer() != kEnemyLayer) return;
    // An enemy has a hit collider per bone: once it is dead or recycled, its other parts no longer count.
    EnemyCollider* part = object.GetComponent<EnemyCollider>();
    BaseEnemy* enemy = part ? part->Enemy() : nullptr;
    // An object on the enemy layer without an EnemyCollider passes this test: it counts too, and
    // is switched off below instead of recycled.
    if (part && (!enemy || enemy->IsDead() || !enemy->IsActiveAndEnabled())) return;
    ++count;
    RefreshTaskInfo(count, LimitNumber);
    // With LimitNumber 3, two entries are tolerated and the third fails the task.
    if (count >= LimitNumber) OnFailed(FailedType::MissionFailed);
    if (enemy) {
        enemy->DoRecycle();
    } else {
        object.SetActive(false);
    }
}

void CheckMonsterTask::CheckTask() {
    // The count test keeps a spawn report that follows the last permitted entry from completing a
    // task that has reached its limit.
    if (IsFinished() || count >= LimitNumber) return;
    if (SpawnWatch::All(CompleteKey)) OnComplete();
}

}  // namespace mortwake
