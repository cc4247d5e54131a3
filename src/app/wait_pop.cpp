/*
 * Brings the overlay to the front, or merely refreshes it when already active; closing just
 * deactivates the object.
 */
#include "app/wait_pop.h"

#include "app/ui_manager.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(WaitPop, GamePage);

void WaitPop::Show() {
    if (Owner().ActiveSelf()) {
        Refresh();
        return;
    }
    if (UIManager* pages = UIManager::Instance()) pages->isClickBtn = true;
    BringToFront();
}

void WaitPop::Close() {
    Owner().SetActive(false);
}

}  // namespace mortwake
