#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class Sprite;
class StageTargetData;
class UiImage;
class UIText;

/// One target line of the pause pop-up: its text, progress and whether it is already met.
class PauseTargetChild : public Component {
public:
    Ref<UiImage> starImg;
    std::vector<std::shared_ptr<Sprite>> starSprArr;  ///< 0 not met, 1 met.
    Ref<UIText> des;
    Ref<Label> value;
    Color finishColor = Color::White();
    Color unfinishColor = Color::White();

    /// True when the line shows the target as met.
    bool Init(const StageTargetData& data);
};

}  // namespace mortwake
