#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class DailyTaskChild;
class DailyTaskData;
class SceneObject;
class UIText;

/// The daily task pop-up: today's open tasks, one row each, with their claim and go-to buttons.
class DailyTaskPop : public GamePage {
public:
    std::vector<Ref<DailyTaskChild>> childs;
    Ref<UIText> title;
    Ref<SceneObject> testBtn;  ///< The debug redraw of the day, shown only in the test mode.

    /// Which of today's tasks each of `rows` rows shows: claimed tasks give way while later ones remain.
    static std::vector<DailyTaskData*> PickShown(const std::vector<DailyTaskData*>& tasks, size_t rows);

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnBack() override;
    /// Debug: draws a new day's tasks at once.
    void TestClick();
};

}  // namespace mortwake
