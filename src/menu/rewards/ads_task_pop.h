#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class DailyVideoChild;
class Label;
class SceneObject;

/// The daily videos: five rewards a day, unlocked one after another, each by one watched advert.
class AdsTaskPop : public GamePage {
public:
    std::vector<Ref<DailyVideoChild>> childList;
    std::vector<int> ids{11003, 11004, 11017, 11004};  ///< The last reward, today's debris, joins at Init.
    std::vector<int> counts{2000, 20, 1, 50, 2};
    Ref<Label> txtTime;
    Ref<SceneObject> testBtn;  ///< The debug reset, shown only in the test mode.

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnUpdate() override;
    void OnBack() override { CloseClick(); }
    void CloseClick();
    /// Debug: opens every row again.
    void ResetTest();
};

}  // namespace mortwake
