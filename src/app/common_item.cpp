/*
 * Fills an item cell: icon and name are looked up by item id, the frame's and the name's colours
 * by quality. The text form is parsed into an id and a count and passed to the other Init. Widgets
 * that are not set are skipped.
 */
#include "app/common_item.h"

#include <string>
#include <vector>

#include "app/image_manager.h"
#include "app/ui_text.h"
#include "data/data_change.h"
#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(CommonItem, Component, FIELDS(icon, quailyImg, count, commName, hasX));

void CommonItem::Init(std::string_view config, int _quality) {
    std::vector<std::string> texts{std::string(config)};
    std::vector<int> ids, counts;
    DataChange::DataStringToInt(texts, ids, counts);
    // A text that yields no id or no count makes at() throw instead of reading past the end.
    Init(ids.at(0), counts.at(0), _quality, true);
}

void CommonItem::Init(int _id, int _num, int _quality, bool showNum) {
    id_ = _id;
    if (UiImage* image = icon.TryGet()) image->sprite = ItemBaseDataManage::GetIcon(_id);
    const QualityType quality =
        _quality == 0 ? ItemBaseDataManage::GetQuailty(_id) : static_cast<QualityType>(_quality);
    ImageManager* images = ImageManager::Instance();
    if (UiImage* frame = quailyImg.TryGet(); frame && images) {
        frame->sprite = images->GetQuailtyBG();
        frame->color = images->GetQuailtyBGColor(quality);
    }
    if (Label* label = count.TryGet()) {
        const std::string prefix = hasX ? "X" : "";
        // A count of 5 reads "X5" or "5" depending on hasX, but a hidden count reads "X?" either
        // way.
        label->text = showNum ? prefix + std::to_string(_num) : "X?";
    }
    if (UIText* name = commName.TryGet()) {
        name->SetText(ItemBaseDataManage::GetName(_id));
        // Only a cell with a quality frame colours its name; otherwise the label's colour is left
        // alone.
        if (quailyImg && images) name->SetColor(images->GetQuailtyColor(quality));
    }
}

}  // namespace mortwake
