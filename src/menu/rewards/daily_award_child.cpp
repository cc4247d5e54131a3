/*
 * Draws one sign-in day from a table row that it points to and does not copy. Init sets the parts
 * that stay fixed for the row, and Refresh rereads the saved state, so it can be called alone
 * after a claim.
 */
#include "menu/rewards/daily_award_child.h"

#include <string>

#include "app/ui_text.h"
#include "data/task/daily_award_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(DailyAwardChild, Component, FIELDS(awardImg, countTxt, todayObj, gotObj, todayTxt, dayTxt));

using store_ui::SetShown;

void DailyAwardChild::Init(DailyAwardData* data) {
    curdata = data;
    if (!data) return;
    store_ui::SetKey(todayTxt, "TODAY");
    // The day is part of the text key: day 3 looks up DAILY3.
    store_ui::SetKey(dayTxt, "DAILY" + std::to_string(data->day));
    store_ui::SetSprite(awardImg, store_ui::NamedSprite(data->icon));
    store_ui::SetText(countTxt, std::to_string(data->awardCount));
    SetShown(countTxt, data->awardCount != 0);
    Refresh();
}

void DailyAwardChild::Refresh() {
    if (!curdata) return;
    const DailyAwardState state = curdata->saveData.state;
    SetShown(todayObj, state == DailyAwardState::CanGet);
    // The day label gives way to the today mark.
    SetShown(dayTxt, state != DailyAwardState::CanGet);
    SetShown(gotObj, state == DailyAwardState::Got);
}

}  // namespace mortwake
