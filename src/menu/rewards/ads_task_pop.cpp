/*
 * Draws the daily video rows by handing each child its index, an id, a count and a state, where
 * the ids and counts are parallel lists read by that index. Init has to run before the first
 * Refresh, because it appends the fifth id.
 */
#include "menu/rewards/ads_task_pop.h"

#include "app/game_audio_manager.h"
#include "app/time_manager.h"
#include "data/data_manager.h"
#include "engine/core/describe.h"
#include "menu/rewards/daily_video_child.h"
#include "menu/rewards/reward_ui.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(AdsTaskPop, GamePage, FIELDS(childList, txtTime, testBtn), METHODS(CloseClick, ResetTest));

void AdsTaskPop::Init() {
    GamePage::Init();
    DataManager* hub = DataManager::Instance();
    // Lands at index 4 and so pairs with the count of 2.
    ids.push_back(hub ? hub->GetTodayDebrisID() : DataManager::kDefaultTodayDebris);
}

void AdsTaskPop::Show() {
    GamePage::Show();
    Refresh();
}

void AdsTaskPop::Refresh() {
    GamePage::Refresh();
    store_ui::SetShown(testBtn, reward_ui::DebugAllowed());
    DataManager* hub = DataManager::Instance();
    // Only the first open row can be watched; those after it wait their turn.
    bool openMet = false;
    for (size_t i = 0; i < childList.size(); ++i) {
        DailyVideoChild* row = childList.at(i).TryGet();
        if (!row) continue;
        const int index = static_cast<int>(i);
        row->Init(index, ids.at(i), counts.at(i));
        int state = DailyVideoChild::kLocked;
        // Once an open row is found the hub is no longer asked: with rows 2 to 4 all stored as
        // open, row 2 shows open and rows 3 and 4 locked.
        if (!openMet) {
            state = hub ? hub->GetDailyVideoState(index) : DailyVideoChild::kOpen;
            openMet = state == DailyVideoChild::kOpen;
        }
        row->RefreshBtns(state);
    }
}

void AdsTaskPop::OnUpdate() {
    if (TimeManager* clock = TimeManager::Instance()) store_ui::SetText(txtTime, clock->GetNextDay());
}

void AdsTaskPop::CloseClick() {
    store_ui::Play(UIEffect::Cancel);
    Close();
}

void AdsTaskPop::ResetTest() {
    if (!reward_ui::DebugAllowed()) return;
    if (DataManager* hub = DataManager::Instance())
        for (int i = 0; i < DataManager::kDailyVideos; ++i) hub->SetDailyVideoState(i, DailyVideoChild::kOpen);
    Refresh();
}

}  // namespace mortwake
