#include "battle_ui/ui_drop_item.h"

#include <string>

#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(UIDropItem, UIUpdateBase, FIELDS(icon, numTxt, lifeSeconds, rise));
DESCRIBE(UISpDropItem, UIDropItem);

void UIDropItem::Init(DropType type, int num, int itemID, Action<> callback) {
    (void)type;
    done_ = std::move(callback);
    age_ = 0;
    if (UiImage* picture = icon.TryGet()) {
        if (auto sprite = ItemBaseDataManage::GetIcon(itemID)) picture->sprite = sprite;
        picture->color.a = 1;
    }
    if (Label* label = numTxt.TryGet()) {
        label->text = "+" + std::to_string(num);
        label->color.a = 1;
    }
    Placement* placement = Owner().GetComponent<Placement>();
    startY_ = placement ? placement->offset.y : 0;
    Owner().SetActive(true);
}

void UIDropItem::OnUpdate() {
    age_ += Time::Delta();
    float progress = lifeSeconds > 0 ? age_ / lifeSeconds : 1;
    if (progress >= 1) {
        Action<> done = std::move(done_);
        done_ = {};
        Owner().SetActive(false);
        if (done) done();
        return;
    }
    if (Placement* placement = Owner().GetComponent<Placement>()) placement->offset.y = startY_ + rise * progress;
    float alpha = progress < 0.7f ? 1 : (1 - progress) / 0.3f;
    if (UiImage* picture = icon.TryGet()) picture->color.a = alpha;
    if (Label* label = numTxt.TryGet()) label->color.a = alpha;
}

}  // namespace mortwake
