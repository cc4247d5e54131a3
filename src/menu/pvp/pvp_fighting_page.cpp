/*
 * Connects a scored match to the parts of its page. Kills and bullet counts go to the score board
 * and the gun button, and a report is skipped when its part is not linked. SetBegin opens the
 * active span that ChecekActive reports, and SetEnd closes it and leads on to the waiting page.
 */
#include "menu/pvp/pvp_fighting_page.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle_ui/sniper_mode_control.h"
#include "battle_ui/weapon_change_button.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "menu/pvp/pvp_over_wait_pop.h"

namespace mortwake {

DESCRIBE(PVPFightingPage, GamePage,
         FIELDS(isAcive, exitBtn, pauseBtn, hpSlider, gameBtns, autoModePoses, handleModePoses, sniper, changeGunBtn,
                scoreBoard),
         METHODS(SetBegin, SetEnd));

void PVPFightingPage::SetPVPModel(PVPType _type) {
    if (PVPScoreBoard* board = scoreBoard.TryGet()) board->SetType(_type);
}

void PVPFightingPage::SetEnd() {
    isAcive = false;
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage<PVPOverWaitPop>();
}

void PVPFightingPage::SetKill(int player, int enemy) {
    if (PVPScoreBoard* board = scoreBoard.TryGet()) board->SetKill(player, enemy);
}

void PVPFightingPage::RefreshBulletNum(int bulletNum, int reloadBullet) {
    if (WeaponChangeButton* button = changeGunBtn.TryGet()) button->RefreshBullet(bulletNum, reloadBullet);
}

void PVPFightingPage::RefreshBulletNum(WeaponBase& weapon) {
    if (WeaponChangeButton* button = changeGunBtn.TryGet()) button->RefreshBullet(weapon);
}

// A null weapon leaves the button on the gun it shows.
void PVPFightingPage::ChangeGun(WeaponBase* weapon) {
    WeaponChangeButton* button = changeGunBtn.TryGet();
    if (button && weapon) button->SetWeapon(*weapon);
}

// Both flags are ignored: a won, lost or still revivable battle ends the match in the same way.
void PVPFightingPage::SetGameOver(bool, bool) {
    SetEnd();
}

}  // namespace mortwake
