/*
 * Keeps the clock and kill counts of a match and asks the fighting page to end it at the kill
 * limit. SetType must come before Init, since Init starts the clock from the length SetType chose.
 * Kills enter through SetKill or AddKill, and both lead to CheckEnd, while OnUpdate runs the clock
 * by itself.
 */
#include "menu/pvp/pvp_score_board.h"

#include <string>

#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/pvp/pvp_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "menu/pvp/pvp_fighting_page.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE_ENUM(PVPType, P2P, O2O);
DESCRIBE(PVPScoreBoard, UIUpdateBase,
         FIELDS(curPvpType, timeTxt, playerKillNumTxt, enemyKillNumTxt, timeBar, maxGameTime, gameTime, isGaming,
                playerKill, enemyKill, _updateTime),
         METHODS(Init, CheckEnd, SetEnd));

float PVPScoreBoard::GameTimeOf(PVPType type) {
    return type == PVPType::O2O ? PVPDataSystem::O2OGameTime : PVPDataSystem::P2PGameTime;
}

void PVPScoreBoard::SetType(PVPType _type) {
    curPvpType = _type;
    maxGameTime = GameTimeOf(_type);
}

void PVPScoreBoard::Init() {
    isGaming = true;
    gameTime = maxGameTime;
    SetKill(0, 0);
}

void PVPScoreBoard::SetKill(int player, int enemy) {
    playerKill = player;
    enemyKill = enemy;
    store_ui::SetText(playerKillNumTxt, std::to_string(player));
    store_ui::SetText(enemyKillNumTxt, std::to_string(enemy));
    CheckEnd();
}

void PVPScoreBoard::AddKill(bool player, bool enemy) {
    // Goes through SetKill so that the labels and the end check follow; both flags may be set,
    // giving each side a kill.
    SetKill(playerKill + (player ? 1 : 0), enemyKill + (enemy ? 1 : 0));
}

void PVPScoreBoard::CheckEnd() {
    // More than the limit less one: the limit-th kill of either side ends the match.
    constexpr int kLastGoingKill = PVPDataSystem::O2OGameKill - 1;
    // Were the limit 10, a score of 9 would play on and 10 would end the match; the short kind
    // ignores kills.
    if (curPvpType == PVPType::O2O && (playerKill > kLastGoingKill || enemyKill > kLastGoingKill)) SetEnd();
}

void PVPScoreBoard::SetEnd() {
    if (UIManager* pages = UIManager::Instance())
        if (PVPFightingPage* page = pages->GetPage<PVPFightingPage>()) page->SetEnd();
}

void PVPScoreBoard::OnUpdate() {
    if (!isGaming) return;
    if (gameTime > 0) {
        gameTime -= Time::Delta();
        // Truncated, so 12.9 seconds left reads as 12, and a last small step below zero, such as
        // -0.01, still reads as 0.
        _updateTime = static_cast<int>(gameTime);
        store_ui::SetText(timeTxt, TimeManager::SecondToTime(_updateTime, false));
    } else {
        isGaming = false;
    }
}

}  // namespace mortwake
