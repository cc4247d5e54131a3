#include "app/common_item.h"

#include <string>
#include <vector>

#include "app/image_manager.h"
#include "app/ui_text.h"
#include "data/data_change.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(CommonItem, Component, FIELDS(icon, quailyImg, count, commName, hasX));

void CommonItem::Init(std::string_view config, int _quality) {
    std::vector<std::string> texts{std::string(config)};
    std::vector<int> ids, counts;
    DataChange::DataStringToInt(texts, ids, counts);
    Init(ids.at(0), counts.at(0), _quality, true);
}

void CommonItem::Init(int _id, int _num, int _quality, bool showNum) {
    id_ = _id;
    // TODO: the item's icon, name key and own quality (for a quality of 0) from the item tables once they are in.
    const int quality = _quality;
    ImageManager* images = ImageManager::Instance();
    if (UiImage* frame = quailyImg.TryGet(); frame && images) {
        frame->sprite = images->GetQuailtyBG();
        frame->color = images->GetQuailtyBGColor(static_cast<QualityType>(quality));
    }
    if (Label* label = count.TryGet()) {
        const std::string prefix = hasX ? "X" : "";
        label->text = showNum ? prefix + std::to_string(_num) : "X?";
    }
    if (UIText* name = commName.TryGet(); name && quailyImg && images)
        name->SetColor(images->GetQuailtyColor(static_cast<QualityType>(quality)));
}

}  // namespace mortwake
