#pragma once

#include <vector>

#include "app/ui_update_manager.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class DailyTaskData;
class Label;
class SceneObject;
class UiImage;
class UIText;

/// One row of the daily task pop-up: the task's reward, description and progress, and the button that claims it,
/// leads to where it is done, or plays the advert of a watch-advert task.
class DailyTaskChild : public UIUpdateBase {
public:
    DailyTaskData* curdata = nullptr;  ///< A row of the task table; none hides the row.
    Ref<UiImage> rewardImg;
    Ref<Label> countTxt;
    Ref<UIText> decTxt;
    Ref<Label> processTxt;
    std::vector<Color> btnTxtColor;  ///< 0 the go-to button, 1 the claim button.
    Ref<Button> getBtn;
    Ref<UIText> getBtnTxt;
    Ref<UIText> finishTxt;
    Ref<Label> timeTxt;
    Ref<Button> adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<UIText> adsTxt;
    Ref<SceneObject> testBtn;  ///< The debug claim, shown only in the test mode.

    void Init(DailyTaskData* data);
    void Refresh();
    void OnUpdate() override;
    void GetClick();
    /// Debug: claims the task whatever its state.
    void TestClick();

protected:
    void OnWake() override;

private:
    void Claim();
    void OnAdvert(bool watched);
};

}  // namespace mortwake
