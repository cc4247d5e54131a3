#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UiImage;
class UIText;

/// An item cell: the item's icon in its quality's frame, its count and its name.
class CommonItem : public Component {
public:
    Ref<UiImage> icon;
    Ref<UiImage> quailyImg;  ///< The quality frame.
    Ref<Label> count;
    Ref<UIText> commName;
    bool hasX = true;  ///< The count reads "X5" rather than "5".

    /// `config` is a reward text, the item id and the count joined by "_".
    void Init(std::string_view config, int _quality);
    /// `_quality` 0 is the item's own; without `showNum` the count reads "X?".
    void Init(int _id, int _num, int _quality, bool showNum);
    int Id() const { return id_; }

private:
    int id_ = 0;
};

}  // namespace mortwake
