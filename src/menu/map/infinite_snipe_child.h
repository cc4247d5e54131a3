#pragma once

#include "menu/map/sp_stage_child.h"

namespace mortwake {

/// The sniper ladder's entrance, on the map from stage 7 on and past chapter 1; it opens the ladder's pop-up.
class InfiniteSnipeChild : public SpStageChild {
public:
    void ReInitTran() override;
    void Show() override;
    void Refresh() override;
    void ChoiceThis() override;
};

}  // namespace mortwake
