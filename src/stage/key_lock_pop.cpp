/*
 * Connects the pop-up page to the lock scene, which does the actual work and reports back through
 * a callback.
 */
#include "stage/key_lock_pop.h"

#include "app/ui_manager.h"
#include "engine/core/describe.h"
#include "stage/key_lock_scenes.h"

namespace mortwake {

DESCRIBE(KeyLockPop, GamePage);

void KeyLockPop::Show() {
    GamePage::Show();
    if (KeyLockScenes* scene = KeyLockScenes::Instance()) scene->Show();
}

// Call it after Show, since the scene's Show kills key tweens and would cancel the slide that
// SetLength starts.
void KeyLockPop::SetInit(int length, Action<> success) {
    KeyLockScenes* scene = KeyLockScenes::Instance();
    if (!scene) return;
    scene->SetLength(length);
    scene->SetCallback({this, [this, success] {
                            if (success) success();
                            Close();
                            if (UIManager* ui = UIManager::Instance()) ui->OpenLastPage();
                        }});
}

void KeyLockPop::Abandon() {
    if (KeyLockScenes* scene = KeyLockScenes::Instance()) {
        // The callback is dropped before hiding, so an abandoned lock cannot report success.
        scene->SetCallback({});
        scene->Hide();
    }
    Close();
}

}  // namespace mortwake
