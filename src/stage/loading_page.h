#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game_page.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/resources.h"

namespace mortwake {

class Label;
class Slider;
class Sprite;
class UIText;
class UiImage;

/// Which loading picture a stage shows.
struct LoadingImgConfig {
    int id = 0;     ///< Stage id.
    int imgID = 0;  ///< Index into the page's pictures.
};

/// The full-screen page over every move between the menu and a stage: through the empty scene to the stage, whose
/// level builder drives the bar from half-way and closes it; or through the empty scene back to the menu, closing
/// itself once the menu's backdrops exist and opening what it was asked to.
class LoadingPage : public GamePage {
public:
    static constexpr const char* kClearScene = "Clear";
    static constexpr const char* kMenuScene = "UI_Main";
    static constexpr float kSceneReady = 0.9f;  ///< A held scene load's progress once it waits for activation.

    Ref<UiImage> loadingImg;
    std::vector<std::shared_ptr<LoadingImgConfig>> configs;
    std::vector<Asset<Sprite>> imgs;  ///< Entry 0 is the default.
    Ref<Slider> loadBar;
    Ref<Label> loadBarTxt;
    Ref<UIText> tipTxt;
    std::vector<std::string> tips;  ///< Text keys.
    float loadPrecent = 0;          ///< Per cent, as the page's own routines drive it.
    std::string loadingSenceStr;
    Action<> OpenPage;            ///< Run once back in the menu.
    float waitTime = 2;           ///< Seconds for the last 5 % on the way back.
    bool isLoadingAsset = false;  ///< The level builder drives the bar.

    void Init() override;
    void Show() override;
    void Close() override;
    /// A move between scenes cannot be backed out of: closing the page would end its routine with the screen
    /// left black.
    void OnBack() override {}
    void OnUpdate() override {}

    /// Into the stage scene `scenesStr` of stage `stageID`.
    void UIToGame(const std::string& scenesStr, int stageID);
    /// Back to the menu.
    void BackToUI();
    void SetBG(int stageID);
    /// The level builder takes the bar over.
    LoadingPage& OnSceneLoading();
    /// The level builder's progress, 0 to 1, shown from 50 %.
    void SetProgress(float percent);
    /// `process` per cent on the bar and its text.
    void SetLoadingBar(float process);

private:
    void OnEnable() override;
    Routine UIToGameIE();
    Routine BackToUIIE();
};

}  // namespace mortwake
