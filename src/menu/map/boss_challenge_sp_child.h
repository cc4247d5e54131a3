#pragma once

#include "menu/map/sp_stage_child.h"

namespace mortwake {

class Label;

/// The boss challenge's entrance, on the map past chapter 1; it opens the challenge's pop-up.
class BossChallengeSpChild : public SpStageChild {
public:
    Ref<Label> timeTxt;
    Ref<UiImage> curImg;

    void ReInitTran() override;
    void Show() override;
    /// The entrance's button; it is never the map's chosen item.
    void ClickThis();
};

}  // namespace mortwake
