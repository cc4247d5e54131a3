/*
 * Fills a fixed set of rows with today's tasks and redraws them. Show leads to Refresh, which lets
 * PickShown choose a task or null for each row, hands the choices out and only then redraws the
 * rows. The debug button draws a new day and goes through the same Refresh.
 */
#include "menu/rewards/daily_task_pop.h"

#include "app/game_audio_manager.h"
#include "app/ui_text.h"
#include "data/task/daily_task_data.h"
#include "data/task/daily_task_data_system.h"
#include "engine/core/describe.h"
#include "menu/rewards/daily_task_child.h"
#include "menu/rewards/reward_ui.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(DailyTaskPop, GamePage, FIELDS(childs, title, testBtn), METHODS(TestClick));

// With 3 rows and tasks A (claimed), B, C (claimed), D, E, row 0 skips A for B, row 1 skips C for
// D and row 2 takes E. Rows past the end of the list get null, and a null entry is not skipped but
// shown as an empty choice.
std::vector<DailyTaskData*> DailyTaskPop::PickShown(const std::vector<DailyTaskData*>& tasks, size_t rows) {
    std::vector<DailyTaskData*> shown;
    size_t next = 0;
    for (size_t row = 0; row < rows; ++row) {
        // A claimed task makes room only while more tasks remain than rows are left to fill, so the rows fill up
        // to the end of the list and every unclaimed task is reached.
        while (next < tasks.size() && tasks.size() - next > rows - row && tasks.at(next) &&
               tasks.at(next)->saveData.state == DailyTaskState::Got)
            ++next;
        shown.push_back(next < tasks.size() ? tasks.at(next) : nullptr);
        ++next;
    }
    return shown;
}

void DailyTaskPop::Init() {
    GamePage::Init();
    store_ui::SetKey(title, "DailyTask_Title");
}

void DailyTaskPop::Show() {
    GamePage::Show();
    Refresh();
}

void DailyTaskPop::Refresh() {
    GamePage::Refresh();
    store_ui::SetShown(testBtn, reward_ui::DebugAllowed());
    // The pick has one entry per child, null included, so shown.at(i) below is in range for every
    // row.
    const std::vector<DailyTaskData*> shown = PickShown(DailyTaskDataSystem::TodayTask(), childs.size());
    for (size_t i = 0; i < childs.size(); ++i)
        if (DailyTaskChild* row = childs.at(i).TryGet()) row->Init(shown.at(i));
    for (const auto& entry : childs)
        if (DailyTaskChild* row = entry.TryGet()) row->Refresh();
}

void DailyTaskPop::OnBack() {
    store_ui::Play(UIEffect::Cancel);
    GamePage::OnBack();
}

void DailyTaskPop::TestClick() {
    if (!reward_ui::DebugAllowed()) return;
    DailyTaskDataSystem::SetDayRefresh();
    Refresh();
}

}  // namespace mortwake
