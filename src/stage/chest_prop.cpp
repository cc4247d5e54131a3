/*
 * Takes a chest from the offered button to its drops. The button leads straight to OpenCallback
 * or, with isNeedLock, through StartUnlock, an optional plot and the lock pop-up, whose success
 * ends in OpenCallback as well. That call moves the state away from DORMANT, which stops the base
 * class from offering the button again, and starts the routine that plays, drops and closes the
 * volume.
 */
#include "stage/chest_prop.h"

#include "app/debug_darove.h"
#include "app/ui_manager.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/i_task.h"
#include "data/battle_kinds.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "stage/open_box_lock_pop.h"
#include "stage/open_treasure_plot.h"
#include "stage/prop_manager.h"

namespace mortwake {

DESCRIBE(ChestProp, CommandProp,
         FIELDS(ChestID, ChestAnimator, AnimationName, AnimationDuration, BurstPoint, isNeedLock, openLockPlot),
         METHODS(OpenCallback, StartUnlock));

namespace {
/// Seconds between the drops and the chest's closing of its volume.
constexpr float kAfterDrops = 0.5f;
}  // namespace

void ChestProp::ShowCommandBtn() {
    ITask* task = Task();
    // Without a task view there is no button to press, so the chest opens at once.
    if (!task) {
        OpenCallback();
        return;
    }
    isShowBtn = true;
    if (isNeedLock) {
        task->ShowCommandButton(true, kOpenKey, {this, &ChestProp::StartUnlock});
    } else {
        task->ShowCommandButton(true, kOpenKey, {this, &ChestProp::OpenCallback});
    }
}

void ChestProp::OpenCallback() {
    // HideButton works through the cached uiTask_, which OnActivate replaces, so hiding comes
    // first.
    HideButton();
    OnActivate();
    StartRoutine(ShowOpenAnimation());
    isShowBtn = false;
}

void ChestProp::StartUnlock() {
    // isShowBtn stays set so that standing in the volume does not offer the button again while the lock is open.
    if (Task()) HideButton();
    OpenTreasurePlot* plot = openLockPlot.TryGet();
    if (!plot) {
        OpenLockPop();
        return;
    }
    // The pop-up is handed to the plot as its callback; a chest without a plot opens it directly.
    plot->DoPlotStart({this, &ChestProp::OpenLockPop});
}

void ChestProp::OpenLockPop() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (FightingPage* page = ui->GetPage<FightingPage>()) page->PauseGame();
    OpenBoxLockPop* pop =
        ui->ShowPage<OpenBoxLockPop>(false, [](OpenBoxLockPop& lock) { lock.SetPassword(kLockDigits); });
    if (pop) pop->SetCallBack({this, &ChestProp::LockOpened}, {this, &ChestProp::LockFailed});
}

void ChestProp::LockOpened() {
    UIManager* ui = UIManager::Instance();
    if (FightingPage* page = ui ? ui->GetPage<FightingPage>() : nullptr) page->ContinueGame();
    OpenCallback();
    if (OpenTreasurePlot* plot = openLockPlot.TryGet()) plot->DoPlotComplete({});
}

void ChestProp::LockFailed() {
    ShowCommandBtn();
}

void ChestProp::OnActivate() {
    state(GamePropState::ACTIVATE);
    timer = 0;
    uiTask_ = nullptr;
    Task();
}

Routine ChestProp::ShowOpenAnimation() {
    if (Animator* animator = ChestAnimator.TryGet(); animator && !AnimationName.empty()) animator->Play(AnimationName);
    // The wait is the configured time, not the end of the animation, and runs even when nothing is
    // played. With AnimationDuration 1.5 the drops come at 1.5 s and the volume closes at 2 s.
    co_await Seconds(AnimationDuration);
    if (!BurstPoint) {
        DebugDarove::LogError("宝箱未设置爆发点");
        // Falling back to the chest's own object keeps the dereference below valid.
        BurstPoint = Owner();
    }
    if (PropManager* drops = PropManager::Instance())
        drops->ShowDropItems(*BurstPoint, StagePropTargetType::Box, ChestID);
    co_await Seconds(kAfterDrops);
    OnHide();
}

void ChestProp::OnHide() {
    state(GamePropState::NONE);
    if (BoxCollider* box = Owner().GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace mortwake
