#include "app/ui_start.h"

#include "app/game_audio_manager.h"
#include "app/game_video.h"
#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "armoury/ui_scenes_control.h"
#include "battle_ui/guide_manager.h"
#include "data/data_encryption_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/video_clip.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "menu/modes/daily_challenge.h"
#include "sdk/manager/sdk_manager.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

namespace mortwake {

DESCRIBE_ENUM(UIPage, RolePage, GunPage, MainPage, MapPage, StorePage, PetPage, EquipmentPage, DailyAwardPop,
              FightingPage, DailyTaskPop, EnergyPop, LuckPop, TalentPage);
DESCRIBE(UIStart, Component,
         FIELDS(isDebug, debugPageType, IsTest, isSkip, isAllUnlock, IsNoTeach, isShowSocre, loadingBar, black,
                startCam),
         METHODS(DoLoadGame, Close));

namespace {

StartSwitches commandLine;

/// The frame rate the start sets, before a scene's own quality setting.
constexpr int kStartFrameRate = 45;
/// Seconds of the fade from black before the menu loads.
constexpr float kUncoverSeconds = 0.8f;
/// Percentage points the bar runs on per step once the menu scene waits for activation.
constexpr float kBarStep = 0.3f;
constexpr float kBarHold = 90;  ///< The real progress of a held scene load stops here.
constexpr double kBarStepSeconds = 0.01;
/// What a test build adds to DNA and gun alloy at every start.
constexpr int kTestGift = 1000;
/// Story stages a chapter had in saves of version 1, whose progress was a running number.
constexpr int kOldStagesPerChapter = 6;

Preferences* Store() {
    return Preferences::Current();
}

}  // namespace

void UIStart::SetSwitches(const StartSwitches& switches) {
    commandLine = switches;
}

const StartSwitches& UIStart::Switches() {
    return commandLine;
}

void UIStart::ApplySwitches() {
    IsTest = IsTest || commandLine.test;
    isSkip = isSkip || commandLine.skipIntro;
    isAllUnlock = isAllUnlock || commandLine.unlockAll;
    IsNoTeach = IsNoTeach || commandLine.noTutorial;
    isShowSocre = isShowSocre || commandLine.showScore;
    if (commandLine.page) {
        isDebug = true;
        debugPageType = *commandLine.page;
    }
}

void UIStart::OnStart() {
    GetWorld().KeepAcrossLoads(Owner());
    ApplySwitches();
    Preferences* store = Store();

    const std::string firstStage = DataEncryptionManager::RowKey(DataSystemRecorderKey::STAGE_DATA_KEY, 1);
    if (!store || store->GetText(firstStage).empty()) {
        if (store) {
            store->SetInt(kVersionKey, kCurrentVersion);
            store->Save();
        }
        CheckVersion(kCurrentVersion);
    } else {
        CheckVersion(store->GetInt(kVersionKey, 1));
    }

    Time::SetTargetFrameRate(kStartFrameRate);
    SDKManager* sdk = SDKManager::Instance();
    if (sdk) sdk->InitSDK();
    DataManager* data = DataManager::Instance();
    if (data) {
        data->Init();
        if (isShowSocre) data->isShowSocre = true;
        data->isTest = IsTest;
    }
    if (sdk) sdk->isTest = IsTest;
    if (isDebug) {
        if (UIManager* pages = UIManager::Instance()) pages->TestShowPage(text::EnumName(debugPageType));
        return;
    }
    if (IsTest) {
        ConsumeDataSystem::AddData(ConsumeType::DNA, kTestGift);
        ConsumeDataSystem::AddData(ConsumeType::WeaponAlloy, kTestGift);
    }
    if (isAllUnlock) StageDataSystem::PassAllMission();
    if (IsNoTeach && data) {
        data->isNotTeach = true;
        // The tutorial may have woken with the page manager already; it ends its chain now.
        if (GuideManager* guide = GuideManager::Self()) guide->SkipAll();
    }
    SetLoadingBar(0);

    const int firstLogin = DataEncryptionManager::GetInt(ConstData::FIRST_LOGIN_KEY, 0);
    if (firstLogin != 0 || isSkip) {
        DoLoadGame();
        if (GameVideo* video = GameVideo::Shared()) video->DestroyThis();
        return;
    }
    StartRoutine(Intro());
    // Never again, even when the game closes while the intro plays.
    DataEncryptionManager::SetInt(ConstData::FIRST_LOGIN_KEY, 1);
}

void UIStart::CheckVersion(int recorderVer) {
    log::Info("Version:{}", recorderVer);
    Preferences* store = Store();
    if (!store) return;
    if (recorderVer == 1) {
        // The old progress was a running story number, six stages a chapter.
        const int n = PlayerDataSystem::Player().passStageID;
        const int chapter = n / kOldStagesPerChapter + (n % kOldStagesPerChapter != 0 ? 1 : 0);
        const int stage = n % kOldStagesPerChapter != 0 ? n % kOldStagesPerChapter : kOldStagesPerChapter;
        StageData* reached = StageDataSystem::GetStoryData(chapter, stage);
        if (!reached) {
            // A number that matches no story stage keeps the player at the very start rather than stalling.
            log::Error("the old stage number {} matches no story stage; stage 1-1 is used", n);
            reached = StageDataSystem::GetStoryData(1, 1);
        }
        if (reached) StageDataSystem::PassToMission(reached->id);
        store->SetInt(kVersionKey, 2);
        store->Save();
        CheckVersion(2);
    } else if (recorderVer == 2) {
        // The slots saved by the older version may carry weapon conditions it drew differently.
        if (DataManager* hub = DataManager::Instance()) hub->dailyChallenge().RefreshAll();
        store->SetInt(kVersionKey, 3);
        CheckVersion(3);
    }
}

void UIStart::SetLoadingBar(float value) {
    if (Slider* bar = loadingBar.TryGet()) bar->SetValue(value * 0.01f);
}

void UIStart::DoLoadGame() {
    // A player who has not yet passed the first story stage goes straight into it, menu unseen.
    StageData* first = StageDataSystem::GetStoryData(1, 1);
    if (first && PlayerDataSystem::Player().passStageID == first->id) {
        StartRoutine(LoadFirstStage(first->id));
        return;
    }
    UiImage* cover = black.TryGet();
    if (!cover) {
        StartRoutine(LoadMenu());
        return;
    }
    Tween::Fade(Ref<IColorTarget>(cover), 1, 0).OnComplete({this, [this, cover] {
                                                                Tween::Fade(Ref<IColorTarget>(cover), 0,
                                                                            kUncoverSeconds)
                                                                    .OnComplete(
                                                                        {this, [this] { StartRoutine(LoadMenu()); }});
                                                            }});
}

Routine UIStart::LoadFirstStage(int stageID) {
    StageData* stage = StageDataSystem::GetData(stageID);
    if (FightingDataManager* battle = FightingDataManager::Instance(); battle && stage) battle->StageInit(*stage);
    InitManagers();
    co_await Seconds(kFirstStageDelay);
    UIManager* pages = UIManager::Instance();
    LoadingPage* loading = pages ? pages->ShowLoadingPage({}) : nullptr;
    if (loading && stage) loading->UIToGame(stage->scenesStr, stage->id);
    Close();
}

void UIStart::InitManagers() {
    if (UIManager* pages = UIManager::Instance()) pages->Init();
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->Init();
    if (ImageManager* images = ImageManager::Instance()) images->Init();
}

Routine UIStart::Intro() {
    auto request = Resources::LoadInBackground<VideoClip>(kIntroVideo);
    co_await NextFrame();
    while (!request->IsDone()) co_await NextFrame();
    // Without a playable intro the video object calls back at once.
    if (GameVideo* video = GameVideo::Shared())
        video->PlayVideo(request->Get<VideoClip>(), startCam, {this, &UIStart::DoLoadGame});
    else
        DoLoadGame();
}

Routine UIStart::LoadMenu() {
    auto request = Scenes::LoadInBackground(kMenuScene);
    request->SetAllowActivation(false);
    while (request->Progress() < 0.9f) {
        loadPrecent = request->Progress() * 100;
        SetLoadingBar(loadPrecent);
        co_await EndOfFrame();
    }
    InitManagers();
    loadPrecent = std::max(loadPrecent, kBarHold);
    while (loadPrecent < 100) {
        loadPrecent += kBarStep;
        SetLoadingBar(loadPrecent);
        co_await Seconds(kBarStepSeconds);
    }
    request->SetAllowActivation(true);
    while (!request->IsDone()) co_await NextFrame();
    co_await EndOfFrame();
    // The main page asks the backdrops for its scenery as it opens.
    while (!UIScenesControl::Instance()) co_await NextFrame();
    co_await Seconds(kBackdropSettleSeconds);
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("MainPage", false);
    Close();
}

void UIStart::Close() {
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
}

}  // namespace mortwake
