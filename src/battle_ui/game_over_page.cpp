/*
 * Settles a finished battle, shows its result for a while and hands over to the settlement page.
 * SetSuccess does the settling and picks the texts, and Show then arms the countdown that OnUpdate
 * runs down. Both the countdown and Back end in GotoNextPage, where `isClose_` lets the first call
 * through and drops later ones until Show clears it. OpenSettlement closes this page before it
 * opens the next.
 */
#include "battle_ui/game_over_page.h"

#include <cmath>

#include "app/game_audio_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle_ui/settle_page.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/fps_counter.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {

DESCRIBE(GameOverPage, GamePage,
         FIELDS(isSuccess, bgImg, standTime, successTimeTxt, failedTimeTxt, success, failed, successTxt, failedTxt),
         METHODS(GotoNextPage));

namespace {
bool IsEndless(const StageData* stage) {
    return stage && (stage->stagePlayType == StagePlayType::InfinitiSniper ||
                     stage->stagePlayType == StagePlayType::UNLIMITED_HUNTING);
}
}  // namespace

void GameOverPage::Init() {
    GamePage::Init();
    if (UIText* text = successTxt.TryGet()) text->SetText("GAME_SUCCESS");
    if (UIText* text = failedTxt.TryGet()) text->SetText("GAME_FAILED");
}

void GameOverPage::SetSuccess(bool isWin) {
    // A page made for this opening wakes only when shown; its set-up must not overwrite the loss text chosen here.
    if (!IsInit()) Init();
    if (FPSCounter* fps = FPSCounter::Instance()) fps->EndGameFPS();
    isSuccess = isWin;
    FightingDataManager* battle = FightingDataManager::Instance();
    if (battle) battle->SettleGame(isWin);
    if (success) success->SetActive(isWin);
    if (failed) failed->SetActive(!isWin);
    if (!isWin) {
        if (UIText* text = failedTxt.TryGet()) {
            // A lost endless stage reads as finished instead of failed. IsEndless is false for a
            // null stage, so a loss with no stage data shows the failed text.
            text->SetText(IsEndless(battle ? battle->curStageData : nullptr) ? "GAME_Finished" : "GAME_FAILED");
        }
    }
    if (GameAudioManager* audio = GameAudioManager::Instance()) {
        audio->PlaySound(isWin ? UIEffect::GameWin : UIEffect::GameFailed);
    }
}

void GameOverPage::Show() {
    GamePage::Show();
    isClose_ = false;
    standTempTime_ = standTime;
    // No countdown value starts at -1, so the first update of a positive stand time writes its
    // line.
    temptime_ = -1;
}

void GameOverPage::OnUpdate() {
    if (isClose_) return;
    // Tested before the subtraction, so a stand time of 0 leaves on the first update.
    if (standTempTime_ <= 0) {
        GotoNextPage();
        return;
    }
    standTempTime_ -= Time::UnscaledDelta();
    // Truncation goes towards zero: 2.4 shows 2, and a last step to -0.01 shows 0. The text is
    // rebuilt when this whole number changes, not on each frame.
    const int whole = static_cast<int>(std::trunc(standTempTime_));
    if (whole == temptime_) return;
    temptime_ = whole;
    Label* line = (isSuccess ? successTimeTxt : failedTimeTxt).TryGet();
    if (line) line->text = text::Format(LanguageManager::Translate("GameOverPage_Tip"), whole);
}

void GameOverPage::GotoNextPage() {
    if (isClose_) return;
    isClose_ = true;
    if (UIManager* pages = UIManager::Instance()) {
        pages->ShowBlackPanel(true, "", {this, &GameOverPage::OpenSettlement}, 0);
    } else {
        OpenSettlement();
    }
}

void GameOverPage::OpenSettlement() {
    Close();
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage<SettlePage>();
}

void GameOverPage::OnBack() {
    GotoNextPage();
}

void GameOverPage::Close() {
    GamePage::Close();
}

}  // namespace mortwake
