/*
 * Runs a task that ends when a lock is opened. Contact with the lock offers a command button, its
 * press starts the camera cut of lockPlot, and the end of that cut opens the puzzle page; a solved
 * puzzle cuts back, then completes the trigger and the task. isOpening keeps repeated contacts
 * from offering the button again, while puzzleOpen_ marks the stretch from the press until the
 * puzzle is settled. A lock of type None skips all this and completes on contact.
 */
#include "stage/open_lock_task.h"

#include "app/ui_manager.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/i_task.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "stage/door_color_lock_pop.h"
#include "stage/key_lock_pop.h"
#include "stage/object_task.h"
#include "stage/open_treasure_plot.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE_ENUM(LockTaskType, None, WireColorLock, KeyLock);
DESCRIBE(OpenLockTask, Task,
         FIELDS(lockTrigger, lockTaskType, lockLength, isOpening, rayTimer, watchColliders, lockPlot),
         METHODS(ShowKeyLock, ShowDoorColorLock, SuccessOpen));

namespace {

// Walks the descendants depth first and takes at most one collider from each; a collider on
// `object` itself is not collected.
void CollectParts(SceneObject& object, std::vector<Ref<Collider>>& found) {
    for (const auto& child : object.Children()) {
        if (Collider* part = child->GetComponent<Collider>()) found.emplace_back(part);
        CollectParts(*child, found);
    }
}

FightingPage* Page() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetPage<FightingPage>() : nullptr;
}

}  // namespace

void OpenLockTask::Init(Callback callback) {
    Task::Init(std::move(callback));
    isOpening = false;
    puzzleOpen_ = false;
    // The list is only appended to below, so a second Init would otherwise hold every part twice.
    watchColliders.clear();
    TaskTrigger* lock = lockTrigger.TryGet();
    if (!lock) return;
    lock->Init({this, &OpenLockTask::OnEnter}, {this, &OpenLockTask::OpenLock}, {this, &OpenLockTask::StopUnlock},
               TaskTriggerType::COLLIDER);
    CollectParts(lock->Owner(), watchColliders);
    // The plot must sit on the trigger's own object. Without it a press only hides the button,
    // since both Show methods return before puzzleOpen_ is set.
    lockPlot = lock->Owner().GetComponent<OpenTreasurePlot>();
    if (!lockPlot) log::Error("目标锁上需要挂载 OpenTreasurePlot 脚本");
}

void OpenLockTask::OnActivate() {
    Task::OnActivate();
    if (TaskTrigger* lock = lockTrigger.TryGet()) lock->OnActivate();
    if (!View()) {
        // The qualified call goes past this class's override, so the targets are drawn once, by
        // the InitView below.
        if (FightingPage* page = Page()) Task::InitView(page);
    }
    InitView(View());
}

void OpenLockTask::InitView(ITask* view) {
    Task::InitView(view);
    ShowTargetsOnly();
}

void OpenLockTask::OnPause(bool pause) {
    // Asked before Task::OnPause runs, so the answer rests on the state from before the change.
    const bool resumes = Resumes(pause);
    Task::OnPause(pause);
    if (TaskTrigger* lock = lockTrigger.TryGet()) lock->OnPause(pause);
    if (resumes) {
        InitView(View());
    } else if (pause) {
        RefreshTargetPoints(nullptr);
    }
}

std::vector<Ref<SceneObject>> OpenLockTask::CollectTargetPoints() {
    TaskTrigger* lock = lockTrigger.TryGet();
    // Once the trigger has left Enable the list is empty, so a finished lock gets no marker.
    if (!lock || lock->State != ProcessState::Enable) return {};
    return {Ref<SceneObject>(&lock->Owner())};
}

void OpenLockTask::OnEnter(Collider* other) {
    if (other && other->Owner().Layer() == ObjectTask::kPlayerLayer) rayTimer = static_cast<float>(Time::Now());
}

void OpenLockTask::OpenLock(Collider* other) {
    // isOpening lets one call through until an exit, a failed colour lock or an abandoned puzzle
    // clears it.
    if (isOpening || !ObjectTask::IsPlayer(other) || State != ProcessState::Enable) return;
    isOpening = true;
    switch (lockTaskType) {
        // isOpening is already set, so a repeated contact while the player stays does not complete
        // the task twice.
        case LockTaskType::None: OnComplete(); break;
        case LockTaskType::KeyLock:
            rayTimer = static_cast<float>(Time::Now());
            ShowButton(true, {this, &OpenLockTask::ShowKeyLock});
            break;
        case LockTaskType::WireColorLock:
            rayTimer = static_cast<float>(Time::Now());
            ShowButton(true, {this, &OpenLockTask::ShowDoorColorLock});
            break;
    }
}

void OpenLockTask::StopUnlock(Collider*) {
    // The player is away while the puzzle holds the view; only a walk-off before it counts.
    if (puzzleOpen_) return;
    isOpening = false;
    ShowButton(false);
}

void OpenLockTask::ShowButton(bool on, Action<> callback) const {
    if (ITask* view = View()) view->ShowCommandButton(on, on ? "UNLOCK" : "Open", std::move(callback));
}

void OpenLockTask::ShowKeyLock() {
    ShowButton(false);
    OpenTreasurePlot* plot = lockPlot.TryGet();
    if (!plot) return;
    // Set before the cut starts, so that an exit during it is ignored and a loss during it can
    // still call it off.
    puzzleOpen_ = true;
    plot->DoPlotStart({this, [this] {
                           // The cut takes time, so the task may have left Enable since the button
                           // was pressed.
                           if (State != ProcessState::Enable) return AbandonPuzzle();
                           UIManager* ui = UIManager::Instance();
                           KeyLockPop* pop = ui ? ui->ShowPage<KeyLockPop>() : nullptr;
                           if (pop) pop->SetInit(lockLength, {this, &OpenLockTask::SuccessOpen});
                       }});
}

// Takes the same path as ShowKeyLock but also pauses the game once the cut is done;
// OnColorLockFailed and the end of SuccessOpen let it continue.
void OpenLockTask::ShowDoorColorLock() {
    ShowButton(false);
    OpenTreasurePlot* plot = lockPlot.TryGet();
    if (!plot) return;
    puzzleOpen_ = true;
    plot->DoPlotStart(
        {this, [this] {
             if (State != ProcessState::Enable) return AbandonPuzzle();
             if (FightingPage* page = Page()) page->PauseGame();
             UIManager* ui = UIManager::Instance();
             DoorColorLockPop* pop = ui ? ui->ShowPage<DoorColorLockPop>() : nullptr;
             if (pop) pop->SetCallback({this, &OpenLockTask::SuccessOpen}, {this, &OpenLockTask::OnColorLockFailed});
         }});
}

// A failed colour lock does not fail the task: with both flags cleared, the next contact at the
// lock offers the button again.
void OpenLockTask::OnColorLockFailed() {
    isOpening = false;
    puzzleOpen_ = false;
    if (FightingPage* page = Page()) page->ContinueGame();
    if (OpenTreasurePlot* plot = lockPlot.TryGet()) plot->DoPlotComplete({});
}

void OpenLockTask::SuccessOpen() {
    // A puzzle solved after the task was lost (time ran out meanwhile) opens nothing.
    if (State != ProcessState::Enable) return AbandonPuzzle();
    OpenTreasurePlot* plot = lockPlot.TryGet();
    // With a plot this runs only at the end of the cut back, so puzzleOpen_ stays set and exits
    // are ignored until then.
    Action<> done{this, [this] {
                      puzzleOpen_ = false;
                      ShowButton(false);
                      if (FightingPage* page = Page()) page->ContinueGame();
                      if (TaskTrigger* lock = lockTrigger.TryGet()) lock->OnComplete(true);
                      // Checked a second time because the task can be lost during the cut back, or
                      // change state when its trigger completes.
                      if (State == ProcessState::Enable) OnComplete();
                  }};
    if (plot) {
        plot->DoPlotComplete(done);
    } else {
        done();
    }
}

void OpenLockTask::OnFailed(FailedType reason) {
    // The puzzle is closed and the view given back before the base class handles the loss.
    AbandonPuzzle();
    Task::OnFailed(reason);
}

void OpenLockTask::AbandonPuzzle() {
    if (!puzzleOpen_) return;
    // Cleared before the pages are told to abandon, so a call that comes back here from one of
    // them returns at the guard above.
    puzzleOpen_ = false;
    isOpening = false;
    if (UIManager* ui = UIManager::Instance()) {
        // A page may exist without being on screen, so only an active one is told to abandon.
        if (KeyLockPop* key = ui->GetPage<KeyLockPop>(); key && key->Owner().ActiveInHierarchy()) key->Abandon();
        if (DoorColorLockPop* colour = ui->GetPage<DoorColorLockPop>(); colour && colour->Owner().ActiveInHierarchy())
            colour->Abandon();
    }
    // This ends the cut at once, without the fades of DoPlotComplete. When no cut holds the view
    // it is skipped, as DoPlotEnd would put an old camera pose back.
    if (OpenTreasurePlot* plot = lockPlot.TryGet(); plot && plot->Cutting()) plot->DoPlotEnd();
}

}  // namespace mortwake
