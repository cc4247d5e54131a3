/*
 * Draws the day's tasks, shows a few of them and counts events for those shown. GetRandomTask
 * resets the old draw, picks random tasks for the chapter and chooses their rewards; SetTodayTask
 * rebuilds todayTask_ from the saved states, so a restart keeps the same day. A drawn task runs
 * from UnfinishLock through Unfinish and CanGet to Got. todayTask_ holds raw pointers into
 * dailyTaskDatas_, so Unload clears both.
 */
#include "data/task/daily_task_data_system.h"

#include <algorithm>
#include <numeric>

#include "data/data_change.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/random.h"

namespace mortwake {

void DailyTaskDataSystem::Ensure() {
    if (loaded_) return;
    loaded_ = true;
    dailyTaskDatas_ = DataChange::ParseXmlData<DailyTaskData>("DailyTaskData", "DailyTaskDatas", "DailyTaskData");
    for (auto& task : dailyTaskDatas_) task->Load();
}

void DailyTaskDataSystem::Init() {
    Ensure();
    SetTodayTask();
    // Only an empty list is a day without a draw: redrawing a short list at every start (a chapter with fewer
    // than ten tasks) would wipe its progress and make collected tasks payable again.
    if (todayTask_.empty()) GetRandomTask();
}

void DailyTaskDataSystem::SetDayRefresh() {
    GetRandomTask();
    SetTodayTask();
}

// WeaponType::None and enemyType -1 in a task accept any event of its type. Events reported before
// a task is shown do not count for it.
void DailyTaskDataSystem::SetValue(DailyTaskType taskType, int num, WeaponType weaponType, int enemyType) {
    Ensure();
    for (DailyTaskData* task : todayTask_) {
        if (task->saveData.state != DailyTaskState::Unfinish || task->taskType != taskType) continue;
        if (task->weaponType != WeaponType::None && task->weaponType != weaponType) continue;
        if (task->enemyType != -1 && task->enemyType != enemyType) continue;
        task->SetValue(num);
    }
}

// A CanGet task keeps its slot until collected, while a Got one frees it. With Got, CanGet,
// Unfinish, UnfinishLock the fourth is the third one counted, so it becomes Unfinish.
void DailyTaskDataSystem::SetShowTask() {
    int passed = 0;
    for (DailyTaskData* task : todayTask_) {
        if (passed >= ShowTaskNum) break;
        if (task->saveData.state == DailyTaskState::Got) continue;
        if (task->saveData.state == DailyTaskState::UnfinishLock) {
            task->saveData.state = DailyTaskState::Unfinish;
            task->Save();
        }
        ++passed;
    }
}

std::vector<DailyTaskData*> DailyTaskDataSystem::GetTDailyTasks(int Tlevel) {
    Ensure();
    std::vector<DailyTaskData*> list;
    for (auto& task : dailyTaskDatas_) {
        if (std::find(task->limitedID.begin(), task->limitedID.end(), Tlevel) != task->limitedID.end()) {
            list.push_back(task.get());
        }
    }
    return list;
}

DailyTaskData* DailyTaskDataSystem::GetData(int id) {
    Ensure();
    for (auto& task : dailyTaskDatas_) {
        if (task->id == id) return task.get();
    }
    return nullptr;
}

const std::vector<std::shared_ptr<DailyTaskData>>& DailyTaskDataSystem::DailyTaskDatas() {
    Ensure();
    return dailyTaskDatas_;
}

void DailyTaskDataSystem::Load() {
    Ensure();
    for (auto& task : dailyTaskDatas_) task->Load();
}

void DailyTaskDataSystem::Save() {
    Ensure();
    for (auto& task : dailyTaskDatas_) task->Save();
}

void DailyTaskDataSystem::Reset() {
    Ensure();
    for (auto& task : dailyTaskDatas_) {
        // Lock rows are skipped, which spares a save for each task that was not drawn.
        if (task->saveData.state != DailyTaskState::Lock) task->Reset();
    }
}

void DailyTaskDataSystem::GetRandomTask() {
    Reset();
    std::vector<DailyTaskData*> pool = GetTDailyTasks(StageDataSystem::GetPassChapter());
    std::vector<DailyTaskData*> drawn;
    // The erase below keeps a task from being drawn twice, and a pool of fewer than ten is simply
    // used up.
    while (!pool.empty() && static_cast<int>(drawn.size()) < TodayTaskNum) {
        int index = Random::Shared().Range(0, static_cast<int>(pool.size()));
        DailyTaskData* task = pool[index];
        task->saveData.state = DailyTaskState::UnfinishLock;
        task->saveData.curNum = 0;
        task->Save();
        drawn.push_back(task);
        pool.erase(pool.begin() + index);
    }
    // SetTodayReward walks todayTask_, so the draw must be stored first; SetTodayTask then
    // replaces the random order with table order.
    todayTask_ = drawn;
    SetTodayReward();
    SetTodayTask();
}

void DailyTaskDataSystem::SetTodayTask() {
    Ensure();
    todayTask_.clear();
    for (auto& task : dailyTaskDatas_) {
        if (static_cast<int>(todayTask_.size()) >= TodayTaskNum) break;
        // Got tasks stay in the list, so a day with all its tasks collected is not empty and Init
        // does not draw again.
        if (task->saveData.state != DailyTaskState::Lock) todayTask_.push_back(task.get());
    }
    if (todayTask_.empty()) return;
    // Moves the WatchADS tasks to the front before SetShowTask runs, so they take the first slots;
    // the others keep their order.
    if (todayTask_.front()->taskType != DailyTaskType::WatchADS) {
        std::stable_partition(todayTask_.begin(), todayTask_.end(),
                              [](const DailyTaskData* task) { return task->taskType == DailyTaskType::WatchADS; });
    }
    SetShowTask();
}

void DailyTaskDataSystem::SetTodayReward() {
    for (DailyTaskData* task : todayTask_) SetOneRandomReward(*task);
}

void DailyTaskDataSystem::SetOneRandomReward(DailyTaskData& task) {
    // Without weights the saved index stays, and ChosenReward falls back to the first reward if it
    // is out of range.
    if (task.weight.empty()) return;
    int chosen = 0;
    if (task.weight.size() > 1) {
        int total = std::accumulate(task.weight.begin(), task.weight.end(), 0);
        // Weights 50, 30 and 20 give a total of 100 and r from 0 to 99. For r = 65 the running
        // sums are 50, then 80, so index 1 is chosen.
        int r = Random::Shared().Range(0, total);
        int running = 0;
        for (size_t i = 0; i < task.weight.size(); ++i) {
            running += task.weight[i];
            if (running > r) {
                chosen = static_cast<int>(i);
                break;
            }
        }
    }
    task.saveData.list = chosen;
    task.Save();
}

void DailyTaskDataSystem::Unload() {
    loaded_ = false;
    dailyTaskDatas_.clear();
    todayTask_.clear();
}

}  // namespace mortwake
