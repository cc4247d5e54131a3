/*
 * Tracks a kill goal in one of two ways: a running count of listed enemy types, or a completion
 * flag per spawn point. Kill reports and the spawn points' callbacks both end in CheckTask, which
 * completes the task unless it is already finished. A preview keeps its own count and flags, so it
 * can tell whether a shot would finish the task without touching real progress.
 */
#include "stage/kill_monster_task.h"

#include <algorithm>
#include <string>

#include "enemies/spawn/enemy_spawn_base.h"
#include "engine/core/describe.h"
#include "stage/spawn_watch.h"

namespace mortwake {

DESCRIBE(KillMonsterTask, Task,
         FIELDS(ControlKey, MonterControllers, TargetMonsters, TargetMonsterCount, monsterCount, simulateMonsterCount,
                CompleteKey, simulateCompleteKey));

void KillMonsterTask::Init(Callback callback) {
    Task::Init(std::move(callback));
    monsterCount = 0;
    SpawnWatch::Bind(MonterControllers, CompleteKey, simulateCompleteKey, *this, {this, &KillMonsterTask::CheckTask});
}

void KillMonsterTask::OnActivate() {
    Task::OnActivate();
    if (Type == TaskType::KILL_TARGET) SpawnWatch::Spawn(MonterControllers, ControlKey);
    InitView(View());
}

void KillMonsterTask::InitView(ITask* view) {
    Task::InitView(view);
    if (Type == TaskType::KILL_NUMBER) {
        ShowTaskDescription(std::to_string(TargetMonsterCount));
        RefreshTaskInfo(monsterCount, TargetMonsterCount);
    } else {
        ShowTaskDescription("");
        RefreshTaskInfo(0, 0);
    }
    ShowTaskSlider(false, 0);
    RefreshTargetPoints(nullptr);
}

void KillMonsterTask::StartSimulate() {
    // The preview starts from the real count: with 3 of 5 killed, two simulated kills bring it to
    // 5 and FinishSimulate answers true.
    if (Type == TaskType::KILL_NUMBER) simulateMonsterCount = monsterCount;
}

bool KillMonsterTask::FinishSimulate() {
    if (Type == TaskType::KILL_NUMBER) return simulateMonsterCount >= TargetMonsterCount;
    if (Type == TaskType::KILL_TARGET) return SpawnWatch::All(simulateCompleteKey);
    return false;
}

void KillMonsterTask::OnPause(bool pause) {
    const bool resumes = Resumes(pause);
    Task::OnPause(pause);
    SpawnWatch::Pause(MonterControllers, pause);
    if (pause) {
        RefreshTaskInfo(0, 0);
    } else if (resumes) {
        InitView(View());
        // Tests the goal again once the view is rebuilt, so one already met completes here without
        // waiting for another kill.
        CheckTask();
    }
}

void KillMonsterTask::SetKillMonster(EnemyType type, bool simulate) {
    if (State != ProcessState::Enable) return;
    // An empty list matches no type, so nothing would be counted.
    if (std::find(TargetMonsters.begin(), TargetMonsters.end(), type) == TargetMonsters.end()) return;
    if (simulate) {
        ++simulateMonsterCount;
        return;
    }
    ++monsterCount;
    RefreshTaskInfo(monsterCount, TargetMonsterCount);
    CheckTask();
}

void KillMonsterTask::CheckTask() {
    // The spawn points' callbacks stay bound after the end: leftover enemies dying must not end it again.
    if (IsFinished()) return;
    // With a target of 5 the fifth kill gives 5 >= 5; a target of 0 is met at the first check.
    const bool done = Type == TaskType::KILL_NUMBER ? monsterCount >= TargetMonsterCount : SpawnWatch::All(CompleteKey);
    if (done) OnComplete();
}

}  // namespace mortwake
