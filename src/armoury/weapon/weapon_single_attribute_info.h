#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class Slider;
class UIText;
class WeaponSingleAttribute;

/// One row of an attribute table (a refit's or a part's) at a level, with its share of the top level as a bar.
class WeaponSingleAttributeInfo : public Component {
public:
    const WeaponSingleAttribute* curData = nullptr;
    int level = 0;
    Ref<Slider> valueBar;
    Ref<UIText> nameTxt;
    Ref<Label> valueTxt;
    int maxLevel = 0;

    /// `_maxLevel` -1: the row's last level.
    void SetData(const WeaponSingleAttribute* _data, int _level, int _maxLevel);
    void Refresh();
};

}  // namespace mortwake
