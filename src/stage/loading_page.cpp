/*
 * Covers the moves between menu and stage, with one routine per direction. Each loads the empty
 * scene first, then the destination, holding back activation until a load is ready. Going in,
 * isLoadingAsset hands over the bar: OnSceneLoading raises it, and SetProgress draws the second
 * half and drops it at 1. Coming back, the routine fills the bar itself, waits for the menu's
 * backdrop, closes the page and runs OpenPage.
 */
#include "stage/loading_page.h"

#include <cmath>

#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_scenes_control.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/fps_counter.h"
#include "sdk/publisher/krv_sdk.h"

namespace mortwake {

DESCRIBE(LoadingImgConfig, void, FIELDS(id, imgID));
DESCRIBE(LoadingPage, GamePage,
         FIELDS(loadingImg, configs, imgs, loadBar, loadBarTxt, tipTxt, tips, loadPrecent, loadingSenceStr, waitTime,
                isLoadingAsset));

namespace {

// How the bar shares out a move into a stage: the empty scene, then the stage scene, then the level builder.
constexpr float kClearShareIn = 20;
// The loading loops end at 0.9 progress, so the bar stays below 18 in the first share (0.9 * 20)
// and below 47 in the second (20 + 0.9 * 30) before the builder continues from 50.
constexpr float kStageStartIn = 20;
constexpr float kStageShareIn = 30;
// And a move back: the empty scene to half-way, the menu to 95 %, then the last steps.
constexpr float kHalf = 50;
constexpr float kMenuReady = 95;
constexpr float kFull = 100;
constexpr float kCreepPerFrame = 0.8f;
constexpr float kLastStepSeconds = 0.1f;
constexpr float kReleaseMenuSeconds = 0.1f;
constexpr float kMenuPagesSeconds = 0.8f;

bool MenuBackdropReady() {
    return UIScenesControl::Instance() != nullptr;
}

}  // namespace

void LoadingPage::Init() {
    GamePage::Init();
}

void LoadingPage::OnEnable() {
    RegisterHooks();
}

void LoadingPage::Show() {
    UIManager* pages = UIManager::Instance();
    if (pages) {
        pages->ShowTopBar(false, false);
        if (!Owner().ActiveSelf()) pages->ShowBlackPanel(false, "", {}, 0);
        pages->SetCurrentPage(this);
    }
    BringToFront();
    if (!tips.empty()) {
        const std::string& tip = tips.at(Random::Shared().Range(0, static_cast<int>(tips.size())));
        // An empty tip leaves the label's earlier text in place.
        if (UIText* label = tipTxt.TryGet(); label && !tip.empty()) label->SetText(tip);
    }
}

void LoadingPage::Close() {
    Hide();
}

void LoadingPage::UIToGame(const std::string& scenesStr, int stageID) {
    log::Error("加载关卡ID 为 ：{}", stageID);
    loadPrecent = 0;
    SetLoadingBar(0);
    // A flag left from the last battle would skip the stage scene's share of the bar.
    isLoadingAsset = false;
    loadingSenceStr = scenesStr;
    SetBG(stageID);
    StartRoutine(UIToGameIE());
    KRVSDK::SendStartGameLog();
}

void LoadingPage::BackToUI() {
    loadPrecent = 0;
    SetLoadingBar(0);
    SetBG(-1);
    StartRoutine(BackToUIIE());
}

void LoadingPage::SetBG(int stageID) {
    // Picture 0 is the fallback for the menu (-1), for a stage without an entry and for an index
    // outside imgs. The first entry with a matching id wins.
    int picture = 0;
    if (stageID != -1) {
        for (const auto& config : configs) {
            if (config && config->id == stageID) {
                picture = config->imgID;
                break;
            }
        }
    }
    UiImage* image = loadingImg.TryGet();
    if (!image || imgs.empty()) return;
    if (picture < 0 || picture >= static_cast<int>(imgs.size())) picture = 0;
    image->sprite = imgs.at(picture);
}

LoadingPage& LoadingPage::OnSceneLoading() {
    isLoadingAsset = true;
    return *this;
}

void LoadingPage::SetProgress(float percent) {
    // A share of 0.5 shows 50 + 50 * 0.5 = 75 per cent. loadPrecent is not touched, so the end of
    // UIToGameIE waits on the flag cleared below, not on the number.
    SetLoadingBar(kHalf + kHalf * percent);
    if (percent >= 1) isLoadingAsset = false;
}

void LoadingPage::SetLoadingBar(float process) {
    // The slider takes 0 to 1; the text cuts the fraction off instead of rounding, so 47.8 gives
    // 0.478 and "47%".
    if (Slider* bar = loadBar.TryGet()) bar->SetValue(process * 0.01f);
    if (Label* text = loadBarTxt.TryGet()) text->text = std::to_string(static_cast<int>(process)) + "%";
}

Routine LoadingPage::UIToGameIE() {
    if (FPSCounter* counter = FPSCounter::Instance()) counter->StartLoading();
    auto clear = Scenes::LoadInBackground(kClearScene);
    // While activation is held, progress stops at kSceneReady, so the loop tests for that; waiting
    // for 1 would never end.
    clear->SetAllowActivation(false);
    while (clear->Progress() < kSceneReady) {
        loadPrecent = clear->Progress() * kClearShareIn;
        SetLoadingBar(loadPrecent);
        co_await EndOfFrame();
    }
    clear->SetAllowActivation(true);
    co_await EndOfFrame();
    if (UIManager* pages = UIManager::Instance()) pages->DestroyMainPage();
    co_await RealSeconds(kReleaseMenuSeconds);
    auto stage = Scenes::LoadInBackground(loadingSenceStr);
    stage->SetAllowActivation(false);
    // The flag ends the loop early once the builder has taken the bar, so the two do not write to
    // it in turn.
    while (stage->Progress() < kSceneReady && !isLoadingAsset) {
        loadPrecent = stage->Progress() * kStageShareIn + kStageStartIn;
        SetLoadingBar(loadPrecent);
        co_await EndOfFrame();
    }
    stage->SetAllowActivation(true);
    // Raised here too, so that the wait below holds even if OnSceneLoading has not been called
    // yet.
    isLoadingAsset = true;
    while (loadPrecent < kFull && isLoadingAsset) co_await EndOfFrame();
    co_await EndOfFrame();
}

Routine LoadingPage::BackToUIIE() {
    auto clear = Scenes::LoadInBackground(kClearScene);
    clear->SetAllowActivation(false);
    while (clear->Progress() < kSceneReady) {
        loadPrecent = clear->Progress() * kHalf;
        SetLoadingBar(loadPrecent);
        co_await EndOfFrame();
    }
    // Loading leaves the bar below 45 (0.9 * 50). The rest is added at 0.8 a frame, so the bar
    // creeps to half-way instead of jumping; the last step may pass 50 slightly.
    while (loadPrecent < kHalf) {
        loadPrecent += kCreepPerFrame;
        SetLoadingBar(loadPrecent);
        co_await EndOfFrame();
    }
    clear->SetAllowActivation(true);
    co_await EndOfFrame();
    auto menu = Scenes::LoadInBackground(kMenuScene);
    menu->SetAllowActivation(false);
    // The menu's pages are made again while its scene is still held back, and get 0.8 real seconds
    // before the bar moves on.
    if (UIManager* pages = UIManager::Instance()) pages->ReCreateMainPage();
    co_await RealSeconds(kMenuPagesSeconds);
    co_await EndOfFrame();
    while (menu->Progress() < kSceneReady) {
        loadPrecent = menu->Progress() * kHalf + kHalf;
        SetLoadingBar(loadPrecent);
        co_await EndOfFrame();
    }
    while (loadPrecent < kMenuReady) {
        loadPrecent += kCreepPerFrame;
        SetLoadingBar(loadPrecent);
        co_await EndOfFrame();
    }
    menu->SetAllowActivation(true);
    // Spreads the last 5 % over waitTime: 2 seconds give 2 / 0.1 = 20 steps of 0.25. waitTime must
    // be above 0, since it ends up as a divisor.
    const float step = (kFull - kMenuReady) / (waitTime / kLastStepSeconds);
    while (loadPrecent < kFull) {
        loadPrecent += step;
        SetLoadingBar(loadPrecent);
        co_await RealSeconds(kLastStepSeconds);
    }
    co_await EndOfFrame();
    while (!MenuBackdropReady()) co_await EndOfFrame();
    // No wait may come between closing and the callback: closing the page ends its routine, and
    // OpenPage would then not run.
    Close();
    if (OpenPage) OpenPage();
}

}  // namespace mortwake
