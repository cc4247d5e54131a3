/*
 * Shows the row of number wheels for the box lock and pauses the battle while it is up. SetLength
 * picks how many wheels are used and must come before ActiveRotate, which spins just that many.
 */
#include "stage/box_lock_scenes.h"

#include "app/ui_manager.h"
#include "battle_ui/fighting_page.h"
#include "engine/core/describe.h"
#include "engine/scene/world.h"
#include "stage/box_lock_rotate_pre.h"

namespace mortwake {

DESCRIBE(BoxLockScenes, Component, FIELDS(lockRunList, passwordLength));

namespace {

FightingPage* Page() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetPage<FightingPage>() : nullptr;
}

}  // namespace

void BoxLockScenes::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    // Starts hidden; Show brings it up.
    Owner().SetActive(false);
}

void BoxLockScenes::SetLength(int length) {
    passwordLength = length;
    for (int i = 0; i < static_cast<int>(lockRunList.size()); ++i) {
        // A length of 3 with five wheels leaves 0 to 2 on and turns 3 and 4 off.
        if (BoxLockRotatePre* wheel = lockRunList[i].TryGet()) wheel->Owner().SetActive(i < length);
    }
}

void BoxLockScenes::Show() {
    Owner().SetActive(true);
    if (FightingPage* page = Page()) page->PauseGame();
}

void BoxLockScenes::Hide() {
    Owner().SetActive(false);
    if (FightingPage* page = Page()) page->ContinueGame();
}

void BoxLockScenes::ActiveRotate() {
    for (int i = 0; i < passwordLength && i < static_cast<int>(lockRunList.size()); ++i) {
        if (BoxLockRotatePre* wheel = lockRunList[i].TryGet()) {
            // The index is what the wheel reports with its digit on a stop, so list order must
            // match the combination's order.
            wheel->SetIndex(i);
            wheel->ActiveRoate();
        }
    }
}

}  // namespace mortwake
