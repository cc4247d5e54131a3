/*
 * Draws one activity stage from fields set before its first frame: the progress bar, the kills
 * still missing or the reached mark, and the rewards. Nothing here shows needText again or hides
 * end, so it suits an item drawn once.
 */
#include "menu/rewards/activity_item.h"

#include <string>

#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(ActivityItem, Component,
         FIELDS(jieDuan, rewardType, jieDuanCount, rewardCount, nowkilledCount, jinDu, rewordItems, needText, end,
                jieDuanCountText));

void ActivityItem::Init() {
    store_ui::SetText(jieDuanCountText, std::to_string(jieDuanCount));
    UiImage* bar = jinDu.TryGet();
    // At 30 kills of 40 the bar stands at 0.75 and 10 are missing. A stage needing 0 kills takes
    // the other branch, which avoids a division by zero.
    if (nowkilledCount < jieDuanCount) {
        if (bar) bar->SetFillAmount(static_cast<float>(nowkilledCount) / static_cast<float>(jieDuanCount));
        store_ui::SetText(needText, std::to_string(jieDuanCount - nowkilledCount));
    } else {
        if (bar) bar->SetFillAmount(1);
        store_ui::SetShown(needText, false);
        store_ui::SetShown(end, true);
    }
    if (bar) bar->SetDirty();
    // Slots beyond the listed rewards are left as they were.
    for (size_t i = 0; i < rewardType.size() && i < rewordItems.size(); ++i) {
        UiImage* slot = rewordItems.at(i).TryGet();
        if (!slot) continue;
        SceneObject& holder = slot->Owner();
        holder.SetActive(true);
        if (SceneObject* picture = holder.Child(0))
            if (auto* image = picture->GetComponent<UiImage>()) {
                image->sprite = ItemBaseDataManage::GetImg(rewardType.at(i));
                image->SetDirty();
            }
        if (SceneObject* count = holder.Child(1))
            if (auto* label = count->GetComponent<Label>(); label && i < rewardCount.size()) {
                label->text = std::to_string(rewardCount.at(i));
                label->SetDirty();
            }
    }
}

}  // namespace mortwake
