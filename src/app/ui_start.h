#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class Camera;
class Slider;
class UiImage;

/// The pages the start can show straight away for a designer; the member name is also the template's name.
enum class UIPage {
    RolePage = 0,
    GunPage = 1,
    MainPage = 2,
    MapPage = 3,
    StorePage = 4,
    PetPage = 5,
    EquipmentPage = 6,
    DailyAwardPop = 7,
    FightingPage = 8,
    DailyTaskPop = 9,
    EnergyPop = 10,
    LuckPop = 11,
    TalentPage = 12,
};

/// Switches that the command line sets on top of the start component's own.
struct StartSwitches {
    bool test = false;
    bool skipIntro = false;
    bool unlockAll = false;
    bool noTutorial = false;
    bool showScore = false;
    std::optional<UIPage> page;
};

/// Runs the game's start-up from the first scene: migrates the save version, starts the managers, plays the intro
/// on the first launch, then loads the menu behind the start screen's loading bar (or sends a new player into the
/// first stage).
class UIStart : public Component {
public:
    static constexpr const char* kVersionKey = "VERSION_KEY";
    static constexpr int kCurrentVersion = 5;
    static constexpr const char* kStartScene = "Start";
    static constexpr const char* kMenuScene = "UI_Main";
    static constexpr float kFirstStageDelay = 1;        ///< Seconds of game time before the first stage loads.
    static constexpr float kBackdropSettleSeconds = 1;  ///< Seconds the menu's backdrops get before the main page.
    static constexpr const char* kIntroVideo = "Videos/Intro";

    bool isDebug = false;
    UIPage debugPageType = UIPage::MainPage;
    bool IsTest = false;
    bool isSkip = false;
    bool isAllUnlock = false;
    bool IsNoTeach = false;
    bool isShowSocre = false;
    Ref<Slider> loadingBar;
    Ref<UiImage> black;
    Ref<Camera> startCam;
    float loadPrecent = 0;  ///< 0..100.

    /// Applied by every start component that starts from now on.
    static void SetSwitches(const StartSwitches& switches);
    static const StartSwitches& Switches();

    /// One step of the save migration.
    void CheckVersion(int recorderVer);
    /// Leaves the start screen for the menu (or the first stage); also the intro's end.
    void DoLoadGame();
    /// `value` is a percentage.
    void SetLoadingBar(float value);
    void Close();

protected:
    void OnStart() override;

private:
    void ApplySwitches();
    Routine Intro();
    Routine LoadMenu();
    /// Takes a new player from the intro into story stage 1-1 behind the loading page.
    Routine LoadFirstStage(int stageID);
    /// Makes sure the page, audio and picture managers exist and are set up.
    void InitManagers();
};

}  // namespace mortwake
