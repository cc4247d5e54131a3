#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class PauseTargetChild;
class UIText;

/// The pop-up of a paused battle: the stage's targets with their progress, or the waves reached, and buttons to
/// go on, open the settings or leave the battle.
class PausePop : public GamePage {
public:
    std::vector<Ref<PauseTargetChild>> missionTargets;
    Ref<Button> exitBtn;
    Ref<Button> optionBtn;
    Ref<Button> continueBtn;
    Ref<UIText> exitTxt;
    Ref<UIText> optionTxt;
    Ref<UIText> continueTxt;
    Ref<UIText> desTxt;

    void Init() override;
    void Show() override;
    void Hide() override;
    /// Resumes the battle.
    void OnBack() override;
    void ContinueClick();
    void OptionClick();
    /// Leaves the battle: an endless one ends as a loss through the game-over page, any other goes straight back
    /// to the menu without a settlement.
    void ExitClick();

private:
    void ShowItself();
    void FillTargets();
};

}  // namespace mortwake
