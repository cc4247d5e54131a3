#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SpStagePopCard;
class UIText;

/// The map page's chooser of special stages: a card per kind (random, set weapon), the chosen one's stage shown in
/// the stage panel; closing it gives the choice back to the map's current stage button.
class SpStagePop : public Component {
public:
    std::vector<Ref<SpStagePopCard>> cardlist;
    Ref<SpStagePopCard> curStageChild;
    Ref<UIText> normalTxt, difficultTxt, rewardTxt;

    void Init();
    void Show();
    void Refresh();
    void Choice(SpStagePopCard& card);
    void Close();
};

}  // namespace mortwake
