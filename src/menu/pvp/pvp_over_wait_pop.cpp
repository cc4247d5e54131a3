/*
 * Holds a finished match on its result before the settlement page opens. SetType puts up the
 * picture and effect for the outcome, Show draws the length of the wait, and OnUpdate counts it
 * down and calls Close, which also closes the fighting page.
 */
#include "menu/pvp/pvp_over_wait_pop.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/pvp/pvp_fighting_page.h"
#include "menu/pvp/pvp_settle_page.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(PVPOverWaitPop, GamePage, FIELDS(waitTxt, settleImg, settleSprs, succEffect, failEffect, cureffect, waitTime),
         METHODS(SetType));

void PVPOverWaitPop::Init() {
    GamePage::Init();
    store_ui::SetKey(waitTxt, "WAIT_FOR_SETTLE");
    store_ui::SetShown(cureffect, true);
}

void PVPOverWaitPop::SetType(int state) {
    const size_t index = static_cast<size_t>(state + 1);
    // A state below -1 wraps to a huge index, so this one test guards both ends; -1 gives picture
    // 0.
    if (index < settleSprs.size()) store_ui::SetSprite(settleImg, settleSprs.at(index));
    store_ui::SetShown(cureffect, false);
    cureffect = state == 1 ? succEffect : failEffect;
    store_ui::SetShown(cureffect, true);
}

void PVPOverWaitPop::Show() {
    GamePage::Show();
    // The + 1 lets the draw reach kMaxWait, so the wait is 2, 3 or 4 seconds.
    waitTime = static_cast<float>(Random::Shared().Range(kMinWait, kMaxWait + 1));
}

void PVPOverWaitPop::OnUpdate() {
    if (waitTime > 0) {
        waitTime -= Time::Delta();
        return;
    }
    waitTime = kDone;
    Close();
}

void PVPOverWaitPop::Close() {
    GamePage::Close();
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (PVPFightingPage* fight = pages->GetPage<PVPFightingPage>()) fight->Close();
    pages->ShowPage<PVPSettlePage>();
}

}  // namespace mortwake
