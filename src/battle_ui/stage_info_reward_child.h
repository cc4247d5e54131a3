#pragma once

#include "data/items/consume_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UiImage;

/// One currency cell of a reward row: the amount, its icon and the picked-up bonus.
class StageInfoRewardChild : public Component {
public:
    ConsumeType curtype = ConsumeType::Coin;
    Ref<UiImage> rewardImg;
    Ref<Label> countTxt;
    Ref<Label> precentTxt;

    /// A count of 0 hides the cell; doubled amounts show twice the count and bonus.
    void Init(int count, int dropNum, bool isDouble);
};

}  // namespace mortwake
