#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class AchievementData;
class Button;
class CommonItem;
class Label;
class Slider;
class UiImage;
class UIText;

/// One achievement in the achievement pop-up: its current stage's progress and reward, and the button that
/// claims the stage or leads to where the goal is pursued.
class AchievementItem : public Component {
public:
    AchievementData* achieveData = nullptr;  ///< A row of the achievement table.
    Ref<UiImage> icon;
    Ref<UIText> descirbe;
    Ref<UIText> achieveName;
    Ref<Slider> valueBar;
    Ref<Label> value;
    Ref<UiImage> choice;
    Ref<CommonItem> rewardItemPre;
    Ref<Button> getBtn;
    Ref<UIText> getBtnTxt;
    Ref<UIText> recivedTxt;
    std::vector<Color> fontColorArr;  ///< 0 go-to and done, 1 claim.
    bool isChoice = false;

    void Init(AchievementData* data);
    void SetChoice(bool chosen);
    void Refresh();
    void ChoiceThis();
    void GetReward();

protected:
    void OnWake() override;
};

}  // namespace mortwake
