#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class TalentData;
class UIText;
class UiImage;

/// The description of a role's skill, shown beside the skill's icon.
class ActiveTalentDesPop : public Component {
public:
    Ref<UiImage> talentImg;
    Ref<UIText> talentNameTxt, typeTxt, desTxt;
    std::vector<Color> typeColors;  ///< Active skills, passive skills.
    TalentData* curTalentData = nullptr;

    void Init(TalentData* talentData, SceneObject* tran);
    void Show();
    void Hide();
    void Refresh();
};

}  // namespace mortwake
