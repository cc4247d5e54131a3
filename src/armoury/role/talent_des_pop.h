#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class DevelopTalentChild;
class Label;
class Slider;
class UIText;
class UiImage;

/// The pop-up beside the chosen node of the development tree: the talent's level, value, and either the price of
/// its next level, its top, or what it waits for.
class TalentDesPop : public Component {
public:
    Ref<DevelopTalentChild> curTalentChild;
    Ref<UiImage> talentImg;
    Ref<UIText> talentNameTxt, talentDes;
    Ref<Slider> talentBar;
    Ref<UIText> skillTypeTxt;
    Ref<Label> talentValueTxt, talentLvTxt;
    Ref<SceneObject> upObj;
    Ref<UIText> talentUpTitleTxt;
    Ref<Label> upPriceTxt;
    Ref<SceneObject> maxObj;
    Ref<UIText> maxTxt;
    Ref<SceneObject> lockObj;
    Ref<Label> lockTxt;

    void SetData(DevelopTalentChild* child);
    void Show();
    void Refresh();
    void Hide();

protected:
    void OnWake() override;
};

}  // namespace mortwake
