#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneObject;

/// Asks the player to rate the game; a refusal shows a suggestion panel instead.
class PraisePop : public GamePage {
public:
    static constexpr const char* kAgreedKey = "PraiseIn5";  ///< 1 once the player agreed.

    Ref<SceneObject> panel;       ///< The question.
    Ref<SceneObject> suggestPop;  ///< Shown after a refusal.

    void Show() override;
    void OnBack() override { CloseClick(); }
    void ClickJumpToPraise();
    void ClickDisLike();
    void ClosePop();
    void CloseClick();
};

}  // namespace mortwake
