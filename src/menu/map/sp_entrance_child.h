#pragma once

#include "menu/map/sp_stage_child.h"

namespace mortwake {

/// The daily challenge's entrance, on the map from stage 6 on; it opens its pop-up and is never highlighted.
class SpEntranceChild : public SpStageChild {
public:
    void ReInitTran() override;
    void Show() override;
    void SetChoice(bool) override {}
    void ChoiceThis() override;
};

}  // namespace mortwake
