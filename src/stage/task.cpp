/*
 * Carries a stage task from arming to its final report. Init freezes it and stores the owner's
 * callback, OnActivate enables it and starts listening for deaths, and OnComplete or OnFailed ends
 * it and calls the owner back. A death only pauses the task, so that a revive can resume it, while
 * other losses are final. NPC orders are given on activation and again on each resume. Calls to
 * the battle page go through View and are skipped when there is none.
 */
#include "stage/task.h"

#include <algorithm>

#include "app/debug_darove.h"
#include "app/global_message.h"
#include "battle/game_scene.h"
#include "battle_ui/i_task.h"
#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "stage/process.h"
#include "stage/scene_npc.h"

namespace mortwake {

DESCRIBE_ENUM(ProcessState, Freezing, Enable, Active, Pause, Failed, Completed);
DESCRIBE_ENUM(FailedType, None, MissionFailed, PlayerDie, NpcDie, ContainerDie);
DESCRIBE(Task, Component, FIELDS(Type, Describe, LimitTime, State, initState, missionTime, timer, inAction));

namespace {

// Separates the losses a revive can undo from those that end the task.
bool IsDeath(FailedType reason) {
    return reason == FailedType::PlayerDie || reason == FailedType::NpcDie || reason == FailedType::ContainerDie;
}

}  // namespace

void Task::HandleMessage(GameMessageType type) {
    switch (type) {
        case GameMessageType::PlayerDie: OnFailed(FailedType::PlayerDie); break;
        case GameMessageType::Container_Die: OnFailed(FailedType::ContainerDie); break;
        case GameMessageType::NpcDie:
            // The message does not say which NPC died, so in a task with a convoy NPC it counts as
            // a loss whichever it was.
            if (isConvoyTask()) OnFailed(FailedType::NpcDie);
            break;
        default: break;
    }
}

void Task::Init(Callback callback) {
    State = ProcessState::Freezing;
    initState = ProcessState::Freezing;
    completeCallback = std::move(callback);
    // The time left is refilled here and not in OnActivate, so Init has to come first.
    missionTime = LimitTime;
    if (Process* process = Process::Instance()) taskInterface_ = process->GetTaskInterface();
}

void Task::OnActivate() {
    State = ProcessState::Enable;
    Register(true);
    SetCountdown(LimitTime > 0, LimitTime > 0 ? LimitTime : 0);
    ActivateNpcs();
}

void Task::InitView(ITask* view) {
    taskInterface_ = view;
}

void Task::OnFailed(FailedType reason) {
    DebugDarove::Log("Task Failed", static_cast<int>(Type));
    if (IsDeath(reason)) {
        // Stays registered and keeps the earlier state in initState, so OnPause(false) can pick
        // the task up again.
        OnPause(true);
    } else {
        State = ProcessState::Failed;
        Register(false);
        SetCountdown(false, 0);
        RefreshTargetPoints(nullptr);
    }
    // Comes last, so the owner finds the state already settled, Pause after a death and Failed
    // otherwise.
    completeCallback(false, reason);
}

void Task::SetFailed() {
    OnFailed(FailedType::None);
}

void Task::OnComplete() {
    Process* process = Process::Instance();
    for (const ProcessNpcController& controller : Npcs) {
        if (controller.destroyNPC && process) process->DestroyNPC(controller.ID, controller.destroyDelay);
    }
    DebugDarove::Log("Task Complete", static_cast<int>(Type));
    // Set before the owner is told, so a later OnPause(false) finds no paused task to bring back.
    State = ProcessState::Completed;
    Register(false);
    SetCountdown(false, 0);
    RefreshTargetPoints(nullptr);
    RefreshTaskInfo(0, 0);
    if (ITask* view = View()) view->SwitchTaskEffect();
    completeCallback(true, FailedType::None);
}

void Task::OnPause(bool pause) {
    if (pause) {
        // A second pause must not overwrite the saved state. If a paused task is paused again by a
        // death, initState stays Enable; saving Pause would leave the resume stuck there.
        if (State != ProcessState::Pause) initState = State;
        State = ProcessState::Pause;
        SetCountdown(false, 0);
        return;
    }
    // Only a paused task resumes: a revive after a task completed or failed must not bring it back.
    if (State != ProcessState::Pause) return;
    State = initState;
    // Shows the time left and not the full limit: a 60 s task paused with 42 s to go comes back at
    // 42.
    SetCountdown(LimitTime > 0, LimitTime > 0 ? missionTime : 0);
    ActivateNpcs();
}

std::vector<Ref<SceneObject>> Task::CollectTargetPoints() {
    return {};
}

bool Task::isConvoyTask() const {
    return std::any_of(Npcs.begin(), Npcs.end(), [](const ProcessNpcController& c) { return c.IsNpcConvoy; });
}

std::vector<int> Task::GetNpcConvoyList() const {
    std::vector<int> ids;
    for (const ProcessNpcController& controller : Npcs) {
        if (controller.IsNpcConvoy) ids.push_back(controller.ID);
    }
    return ids;
}

// Matches by scene ID and returns the first hit. The pointer leads into Npcs and goes stale when
// that list changes.
const ProcessNpcController* Task::GetNpcController(const SceneNPC* npc) const {
    if (!npc) return nullptr;
    for (const ProcessNpcController& controller : Npcs) {
        if (controller.ID == npc->SceneID()) return &controller;
    }
    return nullptr;
}

ITask* Task::View() const {
    return taskInterface_.TryGet();
}

void Task::OnFrame() {
    CountDownLimit(Time::Delta());
}

void Task::OnDestroy() {
    Register(false);
}

void Task::CountDownLimit(float dt) {
    if (LimitTime <= 0 || State != ProcessState::Enable) return;
    missionTime -= dt;
    SetCountdown(true, missionTime);
    // OnFailed moves State to Failed, which stops this countdown from reporting the same loss on
    // the next frame.
    if (missionTime <= 0) OnFailed(FailedType::MissionFailed);
}

void Task::ActivateNpcs() {
    Process* process = Process::Instance();
    if (!process) return;
    GameScene* scene = GameScene::Self();
    for (const ProcessNpcController& controller : Npcs) {
        SceneNPC* npc = process->GetCurrentNpc(controller.ID);
        // An NPC left from an earlier task or from before a pause is used again; a new one is made
        // only when none is found.
        if (!npc) npc = process->CreateNpc(controller.ID);
        if (!npc) continue;
        // An NPC the task does not use is taken off the enemies' target list and made unbeatable,
        // so it cannot be lost meanwhile.
        if (!controller.IsActivateNpc) {
            npc->SetUnbeatable(true);
            if (controller.InterruptAnimation) npc->DoIdle();
            if (scene) scene->RegistEnemyTarget(*npc, false);
            ShowNpcHp(*npc, false, false);
            continue;
        }
        if (!npc->Owner().ActiveSelf()) npc->Owner().SetActive(true);
        if (scene) scene->RegistEnemyTarget(*npc, controller.IsNpcAttackTarget);
        // Only an attack target without the unbeatable flag can be hurt; an NPC that enemies do
        // not target is unbeatable whatever its flag says.
        npc->SetUnbeatable(!controller.IsNpcAttackTarget || controller.IsNpcUnbeatable);
        MoveNpc(*npc, controller);
        ShowNpcHp(*npc, controller.IsNpcAttackTarget, controller.IsNpcConvoy);
    }
}

// Picks one order by priority: follow, walk to the arrival point, play an animation, idle. An NPC
// with both an arrival point and NpcAnimation walks, and plays NpcArriveAnimation at the end.
void Task::MoveNpc(SceneNPC& npc, const ProcessNpcController& controller) const {
    if (controller.IsNpcFollow) {
        npc.SetMoveParam(controller.MoveAction);
    } else if (SceneObject* point = controller.NpcArrivePosition.TryGet()) {
        Action<> arrived;
        // For ARRIVE_AREA the callback stays empty, so no animation is ordered on arrival.
        if (Type != TaskType::ARRIVE_AREA) {
            // The callback may run much later, so it holds a Ref it can test, and copies of the
            // values instead of the controller.
            Ref<SceneNPC> walker(&npc);
            const int action = controller.NpcArriveAnimation;
            const Ref<SceneObject> face = controller.NpcTargetObject;
            arrived = Action<>(&npc, [walker, action, face] {
                if (walker) walker->SetSpecialParam(action, SceneNPC::kUntilNextOrder, face, {});
            });
        }
        npc.SetMoveParam(point->Position(), controller.MoveAction, arrived);
    } else if (controller.NpcAnimation != 0) {
        npc.SetSpecialParam(controller.NpcAnimation, SceneNPC::kUntilNextOrder, controller.NpcTargetObject, {});
    } else {
        npc.DoIdle();
    }
}

void Task::Register(bool on) {
    // Makes repeated calls harmless: OnDestroy can unregister a task that has already completed.
    if (on == registered_) return;
    GlobalMessage* bus = Bus();
    // Without a bus the flag stays as it was, so a later call can still do the work.
    if (!bus) return;
    registered_ = on;
    if (on) {
        bus->RegisterMessageHandler(*this);
    } else {
        bus->RemoveMessageHandler(*this);
    }
}

void Task::SetCountdown(bool show, float seconds) const {
    if (ITask* view = View()) view->SetCountdown(show, seconds);
}

void Task::RefreshTargetPoints(const std::vector<Ref<SceneObject>>* points) const {
    // A null list is sent on as an empty one, which is how the ending tasks clear their markers.
    if (ITask* view = View()) view->RefreshTargetPoints(Type, points ? *points : std::vector<Ref<SceneObject>>{});
}

void Task::ShowTargetsOnly() {
    ShowTaskDescription("");
    ShowTaskSlider(false, 0);
    RefreshTaskInfo(0, 0);
    const auto points = CollectTargetPoints();
    RefreshTargetPoints(&points);
}

void Task::RefreshTaskInfo(int current, int target) const {
    if (ITask* view = View()) view->RefreshTaskInfo(Type, current, target);
}

void Task::ShowTaskDescription(const std::string& format) const {
    if (ITask* view = View()) view->ShowTaskDescription(Describe, format);
}

void Task::ShowTaskSlider(bool show, float value) const {
    if (ITask* view = View()) view->ShowTaskSlider(show, value);
}

void Task::ShowNpcHp(SceneNPC& npc, bool showHp, bool isConvoy) const {
    if (ITask* view = View()) view->ShowNpcHp(&npc, showHp, isConvoy);
}

}  // namespace mortwake
