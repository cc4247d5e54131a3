#pragma once

#include "menu/map/sp_stage_child.h"

namespace mortwake {

class LocalMoveTool;

/// The entrance of today's reward stage: chosen, it fills the stage panel; once won today it turns gray and
/// counts down to midnight.
class RewardSpStageChild : public SpStageChild {
public:
    Ref<LocalMoveTool> imgMove;
    Ref<UiImage> image;

    void ReInitTran() override;
    void Show() override;
    void Refresh() override;
    void SetChoice(bool choice) override;
    void ChoiceThis() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool PassedToday();
    void CountDown();
};

}  // namespace mortwake
