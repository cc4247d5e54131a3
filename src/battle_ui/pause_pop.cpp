/*
 * Fills and drives the pop-up of a paused battle. Show decides whether leaving is offered and
 * lists either the stage's targets or the wave count. Resuming and leaving both close the pop-up
 * and call ContinueGame on the fighting page, so the pause does not outlast it. Leaving then
 * splits by stage type between the game-over page and the loading page.
 */
#include "battle_ui/pause_pop.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle/game_scene.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/pause_target_child.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_target_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "sdk/manager/fps_counter.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

namespace mortwake {

DESCRIBE(PausePop, GamePage,
         FIELDS(missionTargets, exitBtn, optionBtn, continueBtn, exitTxt, optionTxt, continueTxt, desTxt),
         METHODS(ContinueClick, OptionClick, ExitClick));

namespace {
/// Leaving a battle from the pause opens once this story stage is cleared.
constexpr int kExitChapter = 1;
constexpr int kExitStage = 3;

void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

// A null stage counts as not endless, so callers may pass the result of a failed lookup.
bool IsEndless(const StageData* stage) {
    return stage && (stage->stagePlayType == StagePlayType::InfinitiSniper ||
                     stage->stagePlayType == StagePlayType::UNLIMITED_HUNTING);
}

FightingPage* Fighting() {
    UIManager* pages = UIManager::Instance();
    return pages ? pages->GetPage<FightingPage>() : nullptr;
}
}  // namespace

void PausePop::Init() {
    GamePage::Init();
    if (UIText* text = exitTxt.TryGet()) text->SetText("EXIT");
    if (UIText* text = optionTxt.TryGet()) text->SetText("OPTION");
    if (UIText* text = continueTxt.TryGet()) text->SetText("CONTINUE");
}

void PausePop::Show() {
    // A pop-up that is already active is only refreshed; going on would push it onto the page
    // stack a second time.
    if (Owner().ActiveSelf()) {
        Refresh();
        return;
    }
    ShowItself();
    // If the gate stage has no record, the exit button is hidden just as if the stage were not
    // cleared.
    const StageData* gate = StageDataSystem::GetStoryData(kExitChapter, kExitStage);
    if (Button* exit = exitBtn.TryGet())
        exit->Owner().SetActive(gate && gate->saveData.clearState == StageState::Clear);
    FillTargets();
}

void PausePop::ShowItself() {
    // Not the base Show: the paused battle keeps its look, so neither the black panel nor the top bar changes.
    TakeFocus();
    UIManager* pages = UIManager::Instance();
    if (pages) pages->PushMainPage(this);
    BringToFront();
}

void PausePop::FillTargets() {
    // The block is the parent of the first line; with no lines, or an empty first reference, there
    // is no block to switch and only the lines themselves change.
    SceneObject* block = nullptr;
    if (!missionTargets.empty()) {
        if (PauseTargetChild* first = missionTargets.front().TryGet()) block = first->Owner().Parent();
    }
    if (block) block->SetActive(false);
    FightingDataManager* battle = FightingDataManager::Instance();
    const StageData* stage = battle ? battle->curStageData : nullptr;
    // A true result means the stage was found through battle, so battle cannot be null in the
    // branch below.
    if (IsEndless(stage)) {
        if (UIText* text = desTxt.TryGet()) text->SetText("Wave_Display", std::to_string(battle->EnemyWaves()), "");
        return;
    }
    // Clears the wave count that an earlier endless battle may have left in the text.
    if (UIText* text = desTxt.TryGet()) text->SetText("");
    if (block) block->SetActive(true);
    const auto& targets = StageTargetSystem::GetCurMissionTargets();
    for (size_t i = 0; i < missionTargets.size(); ++i) {
        PauseTargetChild* line = missionTargets.at(i).TryGet();
        if (!line) continue;
        // Lines beyond the stage's targets stay hidden rather than showing the last battle's.
        const bool used = i < targets.size() && targets.at(i);
        line->Owner().SetActive(used);
        if (used) line->Init(*targets.at(i));
    }
}

void PausePop::Hide() {
    GamePage::Hide();
}

// Back and the continue button share this path, so both close the pop-up before the battle
// resumes.
void PausePop::OnBack() {
    Close();
    Play(UIEffect::Cancel);
    if (FightingPage* fight = Fighting()) fight->ContinueGame();
}

void PausePop::ContinueClick() {
    OnBack();
}

void PausePop::OptionClick() {
    Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("OptionPop", false);
}

void PausePop::ExitClick() {
    Play(UIEffect::Cancel);
    if (FPSCounter* fps = FPSCounter::Instance()) fps->EndGameFPS();
    Close();
    FightingPage* fight = Fighting();
    UIManager* pages = UIManager::Instance();
    FightingDataManager* battle = FightingDataManager::Instance();
    // An endless battle resumes and hands over to the game-over page, so the fighting page is not
    // closed here; the other stages close it and go through the loading page.
    if (IsEndless(battle ? battle->curStageData : nullptr)) {
        if (fight) fight->ContinueGame();
        if (pages) pages->SetGameOver(false, false);
        return;
    }
    if (fight) {
        fight->ContinueGame();
        fight->Close();
    }
    if (GameScene* battle = GameScene::Self()) battle->SetGameState(GamePlayingState::GameOver);
    if (!pages) return;
    // The action captures nothing and looks the manager up again when it runs, because that
    // happens later, at the loading page's call.
    Action<> back{pages, [] {
                      if (UIManager* manager = UIManager::Instance()) manager->OpenLastPage();
                  }};
    if (LoadingPage* loading = pages->ShowLoadingPage(std::move(back))) loading->BackToUI();
}

}  // namespace mortwake
