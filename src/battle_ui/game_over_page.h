#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Label;
class UiImage;
class UIText;

/// The short page between the end of a battle and the settlement: it settles the battle, shows the win or loss
/// with its sound, and after its stand time (or at once on Back) fades to black and opens the settlement.
class GameOverPage : public GamePage {
public:
    bool isSuccess = false;
    Ref<UiImage> bgImg;
    float standTime = 0;  ///< Seconds of real time the page stays.
    Ref<Label> successTimeTxt;
    Ref<Label> failedTimeTxt;
    Ref<SceneObject> success;
    Ref<SceneObject> failed;
    Ref<UIText> successTxt;
    Ref<UIText> failedTxt;

    GameOverPage() { showBack = true; }

    void Init() override;
    /// Settles the battle and shows its result; runs before Show.
    void SetSuccess(bool isWin);
    void Show() override;
    void OnUpdate() override;
    void OnBack() override;
    void Close() override;
    /// The move to the settlement page, done once.
    void GotoNextPage();

    bool IsClose() const { return isClose_; }

private:
    void OpenSettlement();

    bool isClose_ = false;
    float standTempTime_ = 0;
    int temptime_ = -1;
};

}  // namespace mortwake
