/*
 * Builds a stage's tasks, nodes, plots and NPC birth points from an asset, runs them to a win or a
 * loss, and can write the live objects back into an asset. Create must run before Activate, which
 * hands callbacks to the tasks and nodes and then picks the opening: a random node, opening plots,
 * nodes or the main task. From there control returns through OnPlotComplete, OnNodeComplete and
 * OnTaskComplete, which start the next step. Wins pass through OnComplete and the Closing routine,
 * losses through OnFailed, and both reach EndBattle. The flags won_, closing_, lostForGood_ and
 * deathReported_ keep late or repeated callbacks from ending the stage twice.
 */
#include "stage/process.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/debug_darove.h"
#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "battle_ui/i_task.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/area_arrive_task.h"
#include "stage/area_defend_task.h"
#include "stage/change_gun_task.h"
#include "stage/check_monster_task.h"
#include "stage/collect_object_task.h"
#include "stage/destroy_object_task.h"
#include "stage/fighting_data_manager.h"
#include "stage/kill_monster_task.h"
#include "stage/open_lock_task.h"
#include "stage/open_object_task.h"
#include "stage/place_object_task.h"
#include "stage/plot.h"
#include "stage/process_node.h"
#include "stage/scene_npc.h"
#include "stage/search_object_task.h"
#include "stage/spawn_watch.h"
#include "stage/survival_task.h"
#include "stage/switch_able_object.h"
#include "stage/task_trigger.h"
#include "stage/transport_object_task.h"

namespace mortwake {

DESCRIBE(ProcessNpc, void,
         FIELDS(ID, Type, NpcLevel, NpcGun, NpcBirthPoint, DefaultAciton, IsCreateHide, createWhenActive));
DESCRIBE(Process, Component,
         FIELDS(MainTask, Plots, ProcessNodes, DelayTime, normalSpeed, isCanRelive, ProcessNpcs, currentNode, bgMusic,
                randomMission, totalMissions, missionIndex, randomMissionIndex, preMissionIndex),
         METHODS(Activate));

namespace {

/// Records write "no turn" as four zeros.
Quat PoseRotation(const Quat& rotation) {
    // This is the squared length; no root is needed because it is only compared with zero.
    const float length =
        rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
    // The Quat constructor takes w first, so this fallback is the identity rotation.
    return length > 0 ? glm::normalize(rotation) : Quat(1, 0, 0, 0);
}

// Pads the number to two digits: "Node_" with 1 gives "Node_01", with 12 "Node_12", and with 100
// it simply grows to "Node_100". The buffer holds 31 characters, and snprintf cuts a longer result
// instead of overrunning it.
std::string Numbered(const char* prefix, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%02d", prefix, number);
    return text;
}

// Sets no scale: CreateNode and CreatePlot apply theirs to the returned object, and a task object
// keeps the default.
SceneObject& MakeChild(SceneObject& root, std::string name, int layer, const Vec3& position, const Quat& rotation) {
    SceneObject& child = root.AddChild(std::move(name));
    child.SetLayer(layer);
    child.SetPose(position, PoseRotation(rotation));
    return child;
}

BoxCollider& AddVolume(SceneObject& object, bool isTrigger, const Vec3& center, const Vec3& size) {
    auto& box = object.AddComponent<BoxCollider>();
    box.isTrigger = isTrigger;
    box.center = center;
    box.size = size;
    return box;
}

// A missing object becomes an empty path, which FindByPath turns back into null, so an unset
// target survives export and rebuild.
std::string PathOf(const SceneObject* object) {
    return object ? object->Path() : std::string();
}

// For references to components: the path written is that of the object owning the component.
// References to plain scene objects go through the pointer overload instead.
template <typename T>
std::string PathOf(const Ref<T>& part) {
    T* found = part.TryGet();
    return found ? found->Owner().Path() : std::string();
}

// Splits an entry at underscores and keeps the parts that are whole decimal numbers: "3_7_12"
// gives 3, 7 and 12. Order and duplicates are kept, and an empty entry gives an empty list.
std::vector<int> ParseCandidates(const std::string& entry) {
    std::vector<int> candidates;
    size_t start = 0;
    // The test is <= so that an empty last part is still visited once; "3_" reads 3, then an empty
    // part that fails to parse, and the loop ends.
    while (start <= entry.size()) {
        size_t end = entry.find('_', start);
        if (end == std::string::npos) end = entry.size();
        int value = 0;
        const auto [ptr, error] = std::from_chars(entry.data() + start, entry.data() + end, value);
        // Checking ptr as well as the error rejects parts with trailing characters: "5a" parses as
        // 5 but stops before the "a", so it is dropped.
        if (error == std::errc() && ptr == entry.data() + end) candidates.push_back(value);
        start = end + 1;
    }
    return candidates;
}

// Null means the type has no template, and CreateNpc then stops before it tries to load anything.
const char* NpcTemplateName(NPCType type) {
    switch (type) {
        case NPCType::NPC_MAN: return "NPC_MAN";
        case NPCType::NPC_WOMAN: return "NPC_WOMAN";
        case NPCType::NPC_GIRL: return "NPC_GIRL";
        default: return nullptr;
    }
}

}  // namespace

// Returns the cached process, or searches the current world when the cache is empty. A failed
// search stores null, so the next call searches again; callers must be ready for null.
Process* Process::Instance() {
    if (Process* kept = instance_.TryGet()) return kept;
    World* world = World::TryCurrent();
    Process* found = world ? world->FindComponent<Process>() : nullptr;
    instance_ = found;
    return found;
}

void Process::OnWake() {
    // The process that woke last becomes the shared one, replacing any earlier holder.
    instance_ = this;
}

void Process::OnDestroy() {
    if (registered_) {
        if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
        registered_ = false;
    }
    // Another process may have woken since and taken the slot, so it is cleared only while it
    // still points here.
    if (instance_.TryGet() == this) instance_.Reset();
    // The objects it made are its children: without the process they mean nothing.
    if (!Owner().IsEnding()) Destroy(Owner());
}

// ---- Building ----

void Process::Create(const ProcessAsset& asset) {
    // These plain settings are copied one by one, and ExportProcessConfig copies the same set
    // back. A new setting has to be added in both places or it is lost on a round trip.
    DelayTime = asset.DelayTime;
    normalSpeed = asset.normalSpeed;
    bgMusic = asset.bgMusic;
    isCanRelive = asset.isCanRelive;
    randomMission = asset.randomMission;
    totalMissions = asset.totalMissions;
    missionIndex = asset.missionIndex;

    ProcessNpcs.clear();
    for (size_t i = 0; i < asset.Npcs.size(); ++i) {
        const ProcessNpcData& data = asset.Npcs[i];
        // The birth pose is kept as a child object because ProcessNpc refers to an object, not to
        // coordinates. CreateNpc reads the pose from it when the NPC is made, and RecordNpc reads
        // it on export.
        SceneObject& birth = Owner().AddChild("BirthPoint" + std::to_string(i));
        birth.SetPose(data.BirthPosition, PoseRotation(data.BirthDirection));
        ProcessNpcs.push_back(ProcessNpc{.ID = data.ID,
                                         .Type = data.Type,
                                         .NpcLevel = data.Level,
                                         .NpcGun = data.Gun,
                                         .NpcBirthPoint = &birth,
                                         .DefaultAciton = data.DefaultAciton,
                                         .IsCreateHide = data.IsCreateHide,
                                         .createWhenActive = data.createWhenActive});
    }

    MainTask = CreateTask(Owner(), asset.MainTask.get());

    SceneObject& nodes = Owner().AddChild("Nodes");
    for (size_t i = 0; i < asset.Nodes.size(); ++i) {
        // CreateNode appends to ProcessNodes itself, while CreatePlot leaves storing the plot to
        // its caller, since a plot may belong to the process or to a node. Names count from 1,
        // list positions from 0: the node at position 0 is Node_01.
        CreateNode(nodes, asset.Nodes[i]).Owner().SetName(Numbered("Node_", static_cast<int>(i) + 1));
    }
    SceneObject& plots = Owner().AddChild("Plots");
    for (size_t i = 0; i < asset.Plots.size(); ++i) {
        Plot& plot = CreatePlot(plots, asset.Plots[i]);
        plot.Owner().SetName(Numbered("Plot_", static_cast<int>(i) + 1));
        Plots.push_back(&plot);
    }
    // Node plots are made in a second pass, when the nodes and the process's own plots exist under
    // their final names, because paths in these records are looked up at this point. The index n
    // pairs a node with its record, so ProcessNodes must be in record order.
    for (size_t n = 0; n < ProcessNodes.size(); ++n) {
        ProcessNode& node = *ProcessNodes[n];
        const auto& records = asset.Nodes[n].Plots;
        for (size_t i = 0; i < records.size(); ++i) {
            Plot& plot = CreatePlot(node.Owner(), records[i]);
            plot.Owner().SetName(Numbered("Plot_", static_cast<int>(i) + 1));
            node.Plots.push_back(&plot);
        }
    }
}

// Adds one entry per path in the given order, so a position in the result matches the same
// position in the record.
std::vector<Ref<TaskTrigger>> Process::TriggersAt(const std::vector<std::string>& paths) {
    std::vector<Ref<TaskTrigger>> triggers;
    for (const std::string& path : paths) triggers.emplace_back(GetObjectByPath<TaskTrigger>(path));
    return triggers;
}

// Makes a child object with the component for the record's kind, fills in what that kind uses,
// then adds the shared settings through LoadTaskInfo. Several record fields change meaning with
// the kind: ActionTime, for example, is a defend, survival, search, open or place time. No record,
// kind NONE or an unhandled kind gives null, and the owner then has no task.
Task* Process::CreateTask(SceneObject& root, const TaskData* data) {
    if (!data || data->Type == TaskType::NONE) return nullptr;
    SceneObject& object = MakeChild(root, "Task", ProcessLayer, data->Position, data->Rotation);
    Task* task = nullptr;
    switch (data->Type) {
        case TaskType::ARRIVE_AREA: {
            auto& arrive = object.AddComponent<AreaArriveTask>();
            arrive.TargetArea = GetObjectByPath<TaskTrigger>(data->TargetArea);
            task = &arrive;
            break;
        }
        case TaskType::DEFEND_AREA: {
            auto& defend = object.AddComponent<AreaDefendTask>();
            defend.DefendTime = data->ActionTime;
            defend.TargetArea = GetObjectByPath<TaskTrigger>(data->TargetArea);
            task = &defend;
            break;
        }
        case TaskType::KILL_TARGET:
        // Both kinds use one component; LoadTaskInfo copies the record's Type into it, which keeps
        // them distinguishable.
        case TaskType::KILL_NUMBER: {
            auto& kill = object.AddComponent<KillMonsterTask>();
            kill.TargetMonsters = data->TargetMonsters;
            kill.TargetMonsterCount = data->TargetMonsterCount;
            kill.MonterControllers = SpawnWatch::Resolve(data->MonterControllers);
            kill.ControlKey = data->ControlKey;
            task = &kill;
            break;
        }
        case TaskType::CHECK_MONSTER: {
            auto& check = object.AddComponent<CheckMonsterTask>();
            check.DefendTime = data->ActionTime;
            // The count field serves here as the task's LimitNumber, whereas for the kill kinds it
            // is the TargetMonsterCount.
            check.LimitNumber = data->TargetMonsterCount;
            check.TargetArea = GetObjectByPath<TaskTrigger>(data->TargetArea);
            check.MonterControllers = SpawnWatch::Resolve(data->MonterControllers);
            check.ControlKey = data->ControlKey;
            task = &check;
            break;
        }
        case TaskType::SURVIVAL_TASK: {
            auto& survive = object.AddComponent<SurvivalTask>();
            survive.SurvivalTime = data->ActionTime;
            task = &survive;
            break;
        }
        case TaskType::SEARCH_OBJECT: {
            auto& search = object.AddComponent<SearchObjectTask>();
            search.TargetObjects = TriggersAt(data->TargetObjects);
            search.ConfuseObjects = TriggersAt(data->ConfuseObjects);
            search.SearchTime = data->ActionTime;
            task = &search;
            break;
        }
        case TaskType::TRANSPORT_OBJECT: {
            auto& transport = object.AddComponent<TransportObjectTask>();
            transport.TargetArea = GetObjectByPath<TaskTrigger>(data->TargetArea);
            transport.TargetObjects = TriggersAt(data->TargetObjects);
            task = &transport;
            break;
        }
        case TaskType::OPEN_OBJECT: {
            auto& open = object.AddComponent<OpenObjectTask>();
            open.TargetObjects = TriggersAt(data->TargetObjects);
            open.OpenTime = data->ActionTime;
            task = &open;
            break;
        }
        case TaskType::PLACE_OBJECT: {
            auto& place = object.AddComponent<PlaceObjectTask>();
            // The things to place are held as plain scene objects, so they are found by path
            // alone; the areas in the next line must carry a TaskTrigger.
            for (const std::string& path : data->TargetObjects) place.TargetObjects.emplace_back(FindByPath(path));
            place.TargetAreas = TriggersAt(data->TargetAreas);
            place.PlaceTime = data->ActionTime;
            task = &place;
            break;
        }
        case TaskType::COLLECT_OBJECT: {
            auto& collect = object.AddComponent<CollectObjectTask>();
            collect.TargetObjects = TriggersAt(data->TargetObjects);
            task = &collect;
            break;
        }
        case TaskType::DESTROY_OBJECT: {
            auto& destroy = object.AddComponent<DestroyObjectTask>();
            destroy.TargetObjects = TriggersAt(data->TargetObjects);
            task = &destroy;
            break;
        }
        case TaskType::CHANGE_GUN: {
            auto& change = object.AddComponent<ChangeGunTask>();
            // For this kind the record's TargetObjects list holds the gun triggers, and GunNames
            // is copied beside it unchanged.
            change.GunObjects = TriggersAt(data->TargetObjects);
            change.GunNames = data->GunNames;
            task = &change;
            break;
        }
        case TaskType::OPEN_LOCK: {
            auto& lock = object.AddComponent<OpenLockTask>();
            // The lock has no path field of its own; its trigger is stored in TargetArea.
            lock.lockTrigger = GetObjectByPath<TaskTrigger>(data->TargetArea);
            lock.lockTaskType = static_cast<LockTaskType>(data->LockType);
            lock.lockLength = data->LockLength;
            task = &lock;
            break;
        }
        default:
            log::Warning("{}: task kind {} has no behaviour", Path(), static_cast<int>(data->Type));
            return nullptr;
    }
    LoadTaskInfo(*data, *task);
    return task;
}

// Fills in the settings shared by the task kinds and turns each NPC record into a controller.
// Fields added here need their counterpart in RecordTask, which writes the same values back.
void Process::LoadTaskInfo(const TaskData& data, Task& task) {
    task.Type = data.Type;
    task.LimitTime = data.LimitTime;
    task.Describe = data.Describe;
    task.Npcs.clear();
    for (const NpcControlData& control : data.NpcControlDatas) {
        ProcessNpcController controller{.ID = control.ID,
                                        .IsActivateNpc = control.IsActivateNpc,
                                        .IsNpcFollow = control.IsNpcFollow,
                                        .IsNpcConvoy = control.IsNpcConvoy,
                                        .IsNpcAttackTarget = control.IsNpcAttackTarget,
                                        .IsNpcUnbeatable = control.IsNpcUnbeatable,
                                        .MoveAction = control.MoveAction,
                                        .NpcArriveAnimation = control.ArriveAnimation,
                                        .NpcAnimation = control.NpcAnimation,
                                        .NpcTargetObject = FindByPath(control.NpcFaceObject),
                                        .InterruptAnimation = control.InterruptAnimation,
                                        .destroyNPC = control.destroyNPC,
                                        .destroyDelay = control.destroyDelay};
        // The flag is needed because an arrival point at the origin is valid and could not be told
        // apart from an unset position. Without it, NpcArrivePosition stays empty. The point is a
        // child of the task's object.
        if (control.HasArrivePoint) {
            SceneObject& point = task.Owner().AddChild("ArrivePoint");
            point.SetPosition(control.NpcArrivePosition);
            controller.NpcArrivePosition = &point;
        }
        task.Npcs.push_back(controller);
    }
}

ProcessNode& Process::CreateNode(SceneObject& root, const ProcessNodeData& data) {
    SceneObject& object = MakeChild(root, "Node", ProcessLayer, data.Position, data.Rotation);
    object.SetLocalScale(data.Scale);
    if (data.NodeTrigger) {
        const ColliderConfig& config = *data.NodeTrigger;
        AddVolume(object, config.IsTrigger, config.TriggerCenter, config.TriggerSize);
    }
    auto& node = object.AddComponent<ProcessNode>();
    node.ActivateOnAwake = data.ActivateOnAwake;
    node.Linear = data.Linear;
    node.NodeID = data.NodeID;
    node.NextID = data.NextID;
    // The collider was added above only if the record has one, so a node without a trigger record
    // gets an empty NodeTrigger, and RecordNode then writes none.
    node.NodeTrigger = object.GetComponent<BoxCollider>();
    node.NodeTask = CreateTask(object, data.Task.get());
    // The position in this list matters: random missions choose nodes by it, and Create matches it
    // with the asset's node records.
    ProcessNodes.push_back(&node);
    return node;
}

Plot& Process::CreatePlot(SceneObject& root, const ProcessPlotData& data) {
    SceneObject& object = MakeChild(root, "Plot", ProcessLayer, data.PlotPosition, data.PlotRotation);
    object.SetLocalScale(data.PlotScale);
    // Each plot gets a trigger volume, whatever its Position, though the volume matters for plots
    // that wait for the player to walk in.
    AddVolume(object, true, data.TriggerCenter, data.TriggerSize);
    auto& plot = object.AddComponent<Plot>();
    plot.PlotType = data.Type;
    plot.Position = data.Position;
    plot.Delay = data.Delay;
    plot.Duration = data.Duration;
    plot.AnimatorName = data.AnimatorName;
    plot.IsMainCamera = data.IsMainCamera;
    plot.IsMonsterPause = data.IsMonsterPause;
    plot.NeedBlackScreen = data.NeedBlackScreen;
    plot.TargetAudioClip = data.TargetAudioClip;
    plot.IsLoop = data.IsLoop;
    plot.isShowTarget = data.isShowTarget;
    plot.isTargetEnable = data.isTargetEnable;
    plot.isStartCarrier = data.isStartCarrier;
    plot.DialogueTag = data.DialogueTag;
    plot.DialogueTime = data.DialogueTime;
    plot.MonsterColliderMode = data.MonsterColliderMode;
    plot.PlayerMoveIndex = data.PlayMoveIndex;
    plot.ShakeArgs = data.ShakeArgs;
    plot.InfluenceMission = data.InfluenceMission;
    plot.bgMusic = data.bgMusic;
    // These three targets are optional. An empty path skips the lookup and leaves the field at its
    // default, which matches the empty path RecordPlot writes for a missing target.
    if (!data.TargetParticle.empty()) plot.TargetParticle = GetObjectByPath<ParticleSystem>(data.TargetParticle);
    if (!data.TargetAudioSource.empty()) plot.TargetAudioSource = GetObjectByPath<AudioSource>(data.TargetAudioSource);
    if (!data.TargetAnimator.empty()) plot.TargetAnimator = GetObjectByPath<Animator>(data.TargetAnimator);
    for (const std::string& path : data.TargetObjects) plot.TargetObjects.emplace_back(FindByPath(path));
    for (const std::string& path : data.SwitchAbleObjects) {
        plot.SwitchAbleObjects.emplace_back(GetObjectByPath<SwitchAbleObject>(path));
    }
    plot.MonsterCollider = SpawnWatch::Resolve(data.MonsterCollider);
    return plot;
}

// Returns null for an empty path or when there is no current world, so an optional target needs no
// check by the caller.
SceneObject* Process::FindByPath(std::string_view path) {
    World* world = World::TryCurrent();
    if (path.empty() || !world) return nullptr;
    return world->Find(path);
}

// ---- Running ----

void Process::Activate() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) {
        audio->PlayMusic(bgMusic ? bgMusic : audio->GameBgm);
    }
    // The flag keeps a second call from registering the handler twice. With no bus yet it stays
    // false, so a later call can still register, and OnDestroy knows whether there is anything to
    // remove.
    if (!registered_) {
        if (GlobalMessage* bus = Bus()) {
            bus->RegisterMessageHandler(*this);
            registered_ = true;
        }
    }
    for (const ProcessNpc& npc : ProcessNpcs) {
        // An ID of 0 or type NONE marks an empty slot. Entries with createWhenActive are left for
        // a later CreateNpc call by ID.
        if (npc.ID != 0 && npc.Type != NPCType::NONE && !npc.createWhenActive) CreateNpc(npc);
    }
    if (Task* task = MainTask.TryGet()) task->Init({this, &Process::OnTaskComplete});
    for (const Ref<ProcessNode>& node : ProcessNodes) {
        if (node) node->Init({this, &Process::OnNodeComplete});
    }
    // The first case that applies wins. A random mission skips opening plots and the main task's
    // start, even if the stage has both. Opening plots hold back nodes and main task until
    // OnPlotComplete calls SetNodes.
    if (randomMission) {
        DoActiveRandomNode();
    } else if (GetPlotCount(PlotPosition::BEFORE_TASK) > 0) {
        InitPlots(PlotPosition::BEFORE_TASK, {this, &Process::OnPlotComplete});
    } else if (!ProcessNodes.empty()) {
        SetNodes();
    } else {
        StartMainTask();
    }
}

// Activates the main task together with the plots that run beside it. Trigger plots get an empty
// callback, so their completion never moves the stage on. A stage without a main task still gets
// its plots.
void Process::StartMainTask() {
    if (Task* task = MainTask.TryGet()) task->OnActivate();
    InitPlots(PlotPosition::DURING_TASK, {this, &Process::OnPlotComplete});
    InitPlots(PlotPosition::TRIGGER, {});
}

void Process::InitPlots(PlotPosition position, Action<PlotPosition> callback) {
    for (const Ref<Plot>& plot : Plots) {
        if (plot && plot->Position == position) plot->Init(callback);
    }
}

// Counts the plots the stage has to wait for. Those without InfluenceMission are left out, here
// and in IsPlotsComplete; the two filters must agree, or the stage could wait for a plot that is
// never checked.
int Process::GetPlotCount(PlotPosition position) const {
    return static_cast<int>(std::count_if(Plots.begin(), Plots.end(), [position](const Ref<Plot>& plot) {
        return plot && plot->Position == position && plot->InfluenceMission;
    }));
}

// True when no counted plot of this position is still open, which includes having none at all.
// Empty references count as finished, so a destroyed plot can't block the stage.
bool Process::IsPlotsComplete(PlotPosition position) const {
    return std::all_of(Plots.begin(), Plots.end(), [position](const Ref<Plot>& plot) {
        return !plot || plot->Position != position || !plot->InfluenceMission || plot->IsDone();
    });
}

// Called for each finished plot, but acts only when the counted ones are all done. With two
// counted closing plots, the first returns here and the second closes the stage. Plots of other
// positions that report here change nothing.
void Process::OnPlotComplete(PlotPosition position) {
    if (!IsPlotsComplete(position)) return;
    if (position == PlotPosition::AFTER_TASK) {
        OnComplete();
    } else if (position == PlotPosition::BEFORE_TASK && !nodesSet_) {
        // A late plot without InfluenceMission must not set the nodes up a second time.
        nodesSet_ = true;
        SetNodes();
    }
}

// Handles the end of the main task, and of a random mission after its last node. A loss goes to
// OnFailed, which has its own guards; a win is accepted once.
void Process::OnTaskComplete(bool result, FailedType reason) {
    if (!result) {
        OnFailed(reason);
        return;
    }
    if (won_ || BattleOver()) return;
    // Set before the plots are touched, so a failure reported while they finish or while closing
    // plots run is ignored by OnFailed.
    won_ = true;
    for (const Ref<Plot>& plot : Plots) {
        // A plot with Duration 0 does not end by time, so those beside the task are ended here.
        if (plot && plot->Position == PlotPosition::DURING_TASK) plot->OnComplete();
    }
    InitPlots(PlotPosition::AFTER_TASK, {this, &Process::OnPlotComplete});
    // With no counted closing plot, nothing has to be waited for and the stage closes at once. If
    // a plot has already closed it from within InitPlots, closing_ makes this second call
    // harmless.
    if (GetPlotCount(PlotPosition::AFTER_TASK) == 0) OnComplete();
}

void Process::OnComplete() {
    // Several paths lead here, such as a late closing plot without InfluenceMission reporting
    // after the counted ones. Without this check each would start another Closing routine and
    // report the win again.
    if (closing_) return;
    closing_ = true;
    won_ = true;
    DebugDarove::Log("关卡完成");
    StartRoutine(Closing(DelayTime));
}

// Slows time for the closing delay unless normalSpeed is set, then reports the win. The scale is
// put back to 1, not to the value it had before, and this happens before EndBattle so the result
// does not start in slow motion.
Routine Process::Closing(float delay) {
    if (!normalSpeed) Time::SetScale(kClosingTimeScale);
    co_await Seconds(delay);
    Time::SetScale(1);
    EndBattle(true, true);
}

// A player or NPC death may be followed by a revive, so it sets deathReported_, which SetContinue
// clears. Other reasons set lostForGood_ and end the stage without a revive. A container's death
// still counts after a reported player death, because deathReported_ is tested only for the first
// two reasons.
void Process::OnFailed(FailedType reason) {
    // A stage ends once: nothing after a win under way, a final loss, or the battle's own end.
    if (won_ || lostForGood_ || BattleOver()) return;
    switch (reason) {
        case FailedType::PlayerDie:
        case FailedType::NpcDie:
            // The node's and the main task hear the same death; the revive choice answers it once.
            if (deathReported_) return;
            deathReported_ = true;
            DebugDarove::Log(reason == FailedType::PlayerDie ? "玩家死亡" : "NPC死亡");
            EndBattle(false, isCanRelive);
            break;
        case FailedType::ContainerDie:
            lostForGood_ = true;
            DebugDarove::Log("载具死亡");
            EndBattle(false, false);
            break;
        default:
            lostForGood_ = true;
            DebugDarove::Log("任务失败");
            EndBattle(false, false);
            break;
    }
}

// Without a GameScene the battle counts as not over, so the process can still finish.
bool Process::BattleOver() const {
    GameScene* scene = GameScene::Self();
    return scene && scene->GameState() == GamePlayingState::GameOver;
}

void Process::EndBattle(bool success, bool canRelive) {
    // A callback set in gameOver replaces the result page entirely. With neither a callback nor a
    // UIManager, the result is dropped.
    if (gameOver) {
        gameOver(success, canRelive);
    } else if (UIManager* pages = UIManager::Instance()) {
        pages->SetGameOver(success, canRelive);
    }
}

// Answers the revive choice after a reported death. Continuing resumes the current task, declining
// fails it, and with no task the stage is lost for good through OnFailed.
void Process::SetContinue(bool isContinue) {
    // Cleared first so that a later death counts again: the player dies, revives and dies once
    // more, and the second death is reported like the first.
    deathReported_ = false;
    Task* task = GetCurrentTask();
    if (!task) {
        OnFailed(FailedType::None);
    } else if (isContinue) {
        task->OnPause(false);
    } else {
        task->SetFailed();
    }
}

void Process::HandleMessage(GameMessageType type) {
    // A death while no task listens (during the process's own opening or closing plots) would end nothing.
    if (type != GameMessageType::PlayerDie && type != GameMessageType::Container_Die) return;
    // A listening task reports the death through its own callback, so the process steps in only
    // when none does.
    if (Ended() || AnyTaskListening()) return;
    OnFailed(type == GameMessageType::PlayerDie ? FailedType::PlayerDie : FailedType::ContainerDie);
}

// Asks the main task and the tasks of all nodes, not just the current one, since any of them may
// be the one that hears a death.
bool Process::AnyTaskListening() const {
    if (MainTask && MainTask->Listening()) return true;
    return std::any_of(ProcessNodes.begin(), ProcessNodes.end(), [](const Ref<ProcessNode>& node) {
        return node && node->NodeTask && node->NodeTask->Listening();
    });
}

void Process::SetTaskEnemyKilled(EnemyType type, bool simulate) {
    // A simulated kill goes to the main task even while a node is running; a real one goes to
    // whichever task is current.
    Task* task = simulate ? MainTask.TryGet() : GetCurrentTask();
    if (task) task->SetKillMonster(type, simulate);
}

// A current node takes precedence even if it has no task: the result is then null, not the main
// task. Callers therefore have to handle null while a node runs.
Task* Process::GetCurrentTask() const {
    if (ProcessNode* node = currentNode.TryGet()) return node->NodeTask.TryGet();
    return MainTask.TryGet();
}

Task* Process::GetNodeTask() const {
    ProcessNode* node = currentNode.TryGet();
    return node ? node->NodeTask.TryGet() : nullptr;
}

// Looks the view up on first use and keeps it. While none is found the next call tries again, so
// this may return null.
ITask* Process::GetTaskInterface() {
    if (!taskInterface_) {
        if (UIManager* pages = UIManager::Instance()) taskInterface_ = pages->GetFightingTask();
    }
    return taskInterface_.TryGet();
}

// ---- Nodes ----

void Process::SetNodes() {
    ProcessNode* awake = GetActivateOnAwakeNode();
    if (!awake) StartMainTask();
    for (const Ref<ProcessNode>& node : ProcessNodes) {
        if (!node) continue;
        if (!awake) {
            node->SetEnable(true);
        } else if (node.TryGet() == awake) {
            node->OnActivate();
        } else {
            node->SetEnable(false);
        }
    }
}

// Gives one node the stage to itself: waiting nodes are disabled, a started main task is paused
// and trigger plots are switched off. OnNodeComplete undoes this when no linear node follows.
void Process::SetCurrentNode(ProcessNode* node) {
    currentNode = node;
    for (const Ref<ProcessNode>& other : ProcessNodes) {
        // This includes the chosen node if it is still Freezing, which is why DoActiveRandomNode
        // activates it after this call and not before.
        if (other && other->State == ProcessNodeState::Freezing) other->SetEnable(false);
    }
    // A main task still in Freezing has not begun and is left alone; pausing it would make
    // OnNodeComplete resume it instead of starting it with its plots.
    if (Task* task = MainTask.TryGet(); task && task->State != ProcessState::Freezing) task->OnPause(true);
    OnPlotPause(true);
}

void Process::OnPlotPause(bool pause) {
    for (const Ref<Plot>& plot : Plots) {
        if (plot && plot->Position == PlotPosition::TRIGGER) plot->SetTrigger(!pause);
    }
}

// The first match in list order wins. Nodes that have left Freezing are passed over, so one that
// already ran is not chosen again.
ProcessNode* Process::GetActivateOnAwakeNode() const {
    for (const Ref<ProcessNode>& node : ProcessNodes) {
        if (node && node->State == ProcessNodeState::Freezing && node->ActivateOnAwake) return node.TryGet();
    }
    return nullptr;
}

// Follows a chain by NodeID, with NextID 0 as its end. Both nodes must be Linear: node 1 with
// NextID 2 leads to node 2 only if node 2 is Linear as well, otherwise the result is null and the
// chain stops.
ProcessNode* Process::GetLinearNode(const ProcessNode* current) const {
    if (!current || !current->Linear || current->NextID == 0) return nullptr;
    for (const Ref<ProcessNode>& node : ProcessNodes) {
        if (node && node->Linear && node->NodeID == current->NextID) return node.TryGet();
    }
    return nullptr;
}

void Process::OnNodeComplete(bool result, FailedType reason) {
    if (Task* task = MainTask.TryGet()) {
        DebugDarove::Log("流程回调结果", result, static_cast<int>(task->State));
    }
    if (!result) {
        OnFailed(reason);
        return;
    }
    if (won_ || BattleOver()) return;
    if (randomMission) {
        // The view is told the number of the mission just finished, so this must come before the
        // increment.
        if (ITask* view = GetTaskInterface()) view->OnProcessNodeComplete(randomMissionIndex);
        ++randomMissionIndex;
        // With totalMissions at 3, the finished nodes raise the index to 1, 2 and 3; the first two
        // start another node and the third wins the stage.
        if (randomMissionIndex >= totalMissions) {
            OnTaskComplete(true, FailedType::None);
        } else {
            DoActiveRandomNode();
        }
        return;
    }
    // Moves along the chain or becomes empty. Once empty, GetCurrentTask returns the main task
    // again.
    currentNode = GetLinearNode(currentNode.TryGet());
    if (ProcessNode* next = currentNode.TryGet()) {
        next->OnActivate();
        // Returning here keeps the main task paused and the other nodes disabled between two nodes
        // of a chain.
        return;
    }
    if (Task* task = MainTask.TryGet()) {
        // Freezing means the node ran before the main task, which starts now; Pause means the node
        // interrupted it, so it resumes and its trigger plots are armed again.
        if (task->State == ProcessState::Freezing) {
            StartMainTask();
        } else if (task->State == ProcessState::Pause) {
            task->OnPause(false);
            OnPlotPause(false);
        }
    }
    for (const Ref<ProcessNode>& node : ProcessNodes) {
        if (node && node->State == ProcessNodeState::Freezing) node->SetEnable(true);
    }
}

// Picks the next node from the candidates listed for the current mission, leaving out the previous
// one so that the same node does not come twice in a row. If nothing can be picked it logs the
// reason and starts no node.
void Process::DoActiveRandomNode() {
    if (randomMissionIndex < 0 || randomMissionIndex >= static_cast<int>(missionIndex.size())) {
        log::Error("{}: no candidates for mission {}", Path(), randomMissionIndex);
        return;
    }
    std::vector<int> candidates = ParseCandidates(missionIndex.at(randomMissionIndex));
    // With candidates 2, 5 and 7 and 5 played last, the choice is between 2 and 7.
    if (auto previous = std::find(candidates.begin(), candidates.end(), preMissionIndex);
        previous != candidates.end()) {
        candidates.erase(previous);
    }
    // Reached when the entry holds no valid number or just the previous one: "7" after node 7
    // leaves nothing.
    if (candidates.empty()) {
        log::Error("{}: mission {} offers no node but the previous one", Path(), randomMissionIndex);
        return;
    }
    const int index = candidates.at(Random::Shared().Range(0, static_cast<int>(candidates.size())));
    log::Error("RandomNode = {}", index);
    // Candidates are positions in ProcessNodes counted from 0, not NodeIDs, so 0 means the object
    // named Node_01. A position outside the list makes at() throw.
    ProcessNode* node = ProcessNodes.at(index).TryGet();
    if (!node) return;
    // Has to come before OnActivate, so that the main task is paused and trigger plots are off by
    // the time the node starts.
    SetCurrentNode(node);
    node->OnActivate();
    preMissionIndex = index;
}

// ---- Authoring ----

std::unique_ptr<ProcessAsset> Process::ExportProcessConfig() {
    auto asset = std::make_unique<ProcessAsset>();
    asset->DelayTime = DelayTime;
    asset->normalSpeed = normalSpeed;
    asset->bgMusic = bgMusic;
    asset->isCanRelive = isCanRelive;
    asset->randomMission = randomMission;
    asset->totalMissions = totalMissions;
    asset->missionIndex = missionIndex;
    for (const ProcessNpc& npc : ProcessNpcs) asset->Npcs.push_back(RecordNpc(npc));
    if (Task* task = MainTask.TryGet()) asset->MainTask = RecordTask(*task);
    for (const Ref<Plot>& plot : Plots) {
        if (plot) asset->Plots.push_back(RecordPlot(*plot));
    }
    for (const Ref<ProcessNode>& node : ProcessNodes) {
        if (node) asset->Nodes.push_back(RecordNode(*node));
    }
    // The records are read from live objects, so this must stay last. It destroys the process's
    // own object too: afterwards the caller may use the returned asset but not the process.
    DestroyImmediate(Owner());
    return asset;
}

ProcessNpcData Process::RecordNpc(const ProcessNpc& npc) {
    ProcessNpcData data{.ID = npc.ID, .Type = npc.Type};
    // An empty slot still yields a record with its ID and type, so the entries after it keep their
    // positions.
    if (npc.ID == 0 || npc.Type == NPCType::NONE) return data;
    data.Level = npc.NpcLevel;
    data.Gun = npc.NpcGun;
    if (SceneObject* birth = npc.NpcBirthPoint.TryGet()) {
        data.BirthPosition = birth->Position();
        data.BirthDirection = birth->Rotation();
    }
    data.DefaultAciton = npc.DefaultAciton;
    data.IsCreateHide = npc.IsCreateHide;
    data.createWhenActive = npc.createWhenActive;
    return data;
}

// Writes the shared settings and NPC controllers, then lets RecordKind add what belongs to the
// task's class. The result is shared because both the asset's main task and a node's record hold
// tasks through a pointer.
std::shared_ptr<TaskData> Process::RecordTask(const Task& task) {
    auto data = std::make_shared<TaskData>();
    data->Position = task.Owner().Position();
    data->Rotation = task.Owner().Rotation();
    data->Type = task.Type;
    data->Describe = task.Describe;
    data->LimitTime = task.LimitTime;
    for (const ProcessNpcController& controller : task.Npcs) {
        // Designated initialisers must follow the order in which NpcControlData declares its
        // fields, so the order here differs from the one in LoadTaskInfo.
        NpcControlData control{.ID = controller.ID,
                               .IsActivateNpc = controller.IsActivateNpc,
                               .IsNpcFollow = controller.IsNpcFollow,
                               .IsNpcConvoy = controller.IsNpcConvoy,
                               .IsNpcAttackTarget = controller.IsNpcAttackTarget,
                               .IsNpcUnbeatable = controller.IsNpcUnbeatable,
                               .InterruptAnimation = controller.InterruptAnimation,
                               .MoveAction = controller.MoveAction,
                               .ArriveAnimation = controller.NpcArriveAnimation,
                               .NpcFaceObject = PathOf(controller.NpcTargetObject.TryGet()),
                               .NpcAnimation = controller.NpcAnimation,
                               .destroyNPC = controller.destroyNPC,
                               .destroyDelay = controller.destroyDelay};
        if (SceneObject* point = controller.NpcArrivePosition.TryGet()) {
            control.HasArrivePoint = true;
            control.NpcArrivePosition = point->Position();
        }
        data->NpcControlDatas.push_back(control);
    }
    RecordKind(task, *data);
    return data;
}

void Process::RecordKind(const Task& task, TaskData& data) {
    // Gives the written list one key per controller: missing keys become true and surplus ones are
    // cut. Keys {false} with three controllers become {false, true, true}.
    auto controlKeys = [](const std::vector<bool>& keys, size_t points) {
        std::vector<bool> written(points, true);
        for (size_t i = 0; i < points && i < keys.size(); ++i) written[i] = keys[i];
        return written;
    };
    // The task's class is tested, not its Type, because the fields to read belong to the class;
    // both kill kinds therefore share one branch.
    if (auto* arrive = dynamic_cast<const AreaArriveTask*>(&task)) {
        data.TargetArea = PathOf(arrive->TargetArea);
    } else if (auto* defend = dynamic_cast<const AreaDefendTask*>(&task)) {
        data.ActionTime = defend->DefendTime;
        data.TargetArea = PathOf(defend->TargetArea);
    } else if (auto* kill = dynamic_cast<const KillMonsterTask*>(&task)) {
        data.TargetMonsters = kill->TargetMonsters;
        data.TargetMonsterCount = kill->TargetMonsterCount;
        data.MonterControllers = SpawnWatch::Paths(kill->MonterControllers);
        data.ControlKey = controlKeys(kill->ControlKey, kill->MonterControllers.size());
    } else if (auto* check = dynamic_cast<const CheckMonsterTask*>(&task)) {
        data.ActionTime = check->DefendTime;
        data.TargetMonsterCount = check->LimitNumber;
        data.TargetArea = PathOf(check->TargetArea);
        data.MonterControllers = SpawnWatch::Paths(check->MonterControllers);
        data.ControlKey = controlKeys(check->ControlKey, check->MonterControllers.size());
    } else if (auto* survive = dynamic_cast<const SurvivalTask*>(&task)) {
        data.ActionTime = survive->SurvivalTime;
    }
}

ProcessNodeData Process::RecordNode(const ProcessNode& node) {
    const SceneObject& object = node.Owner();
    ProcessNodeData data{.ActivateOnAwake = node.ActivateOnAwake,
                         .Linear = node.Linear,
                         .NodeID = node.NodeID,
                         .NextID = node.NextID,
                         .Position = object.Position(),
                         .Rotation = object.Rotation(),
                         .Scale = object.LocalScale()};
    // A node without a collider writes no trigger record, which tells CreateNode to add no volume.
    if (BoxCollider* box = node.NodeTrigger.TryGet()) {
        data.NodeTrigger = std::make_shared<ColliderConfig>(
            ColliderConfig{.IsTrigger = box->isTrigger, .TriggerCenter = box->center, .TriggerSize = box->size});
    }
    if (Task* task = node.NodeTask.TryGet()) data.Task = RecordTask(*task);
    for (const Ref<Plot>& plot : node.Plots) {
        if (plot) data.Plots.push_back(RecordPlot(*plot));
    }
    return data;
}

ProcessPlotData Process::RecordPlot(const Plot& plot) {
    const SceneObject& object = plot.Owner();
    ProcessPlotData data;
    data.PlotPosition = object.Position();
    data.PlotRotation = object.Rotation();
    data.PlotScale = object.LocalScale();
    // Without a collider the record keeps its default centre and size.
    if (BoxCollider* box = plot.trigger.TryGet()) {
        data.TriggerCenter = box->center;
        data.TriggerSize = box->size;
    }
    data.Delay = plot.Delay;
    data.Duration = plot.Duration;
    data.Position = plot.Position;
    data.Type = plot.PlotType;
    data.TargetAnimator = PathOf(plot.TargetAnimator);
    data.AnimatorName = plot.AnimatorName;
    data.IsMainCamera = plot.IsMainCamera;
    data.IsMonsterPause = plot.IsMonsterPause;
    data.NeedBlackScreen = plot.NeedBlackScreen;
    data.TargetAudioSource = PathOf(plot.TargetAudioSource);
    data.TargetAudioClip = plot.TargetAudioClip;
    data.IsLoop = plot.IsLoop;
    data.TargetParticle = PathOf(plot.TargetParticle);
    data.isShowTarget = plot.isShowTarget;
    data.isTargetEnable = plot.isTargetEnable;
    data.DialogueTag = plot.DialogueTag;
    data.DialogueTime = plot.DialogueTime;
    data.PlayMoveIndex = plot.PlayerMoveIndex;
    data.MonsterColliderMode = plot.MonsterColliderMode;
    data.ShakeArgs = plot.ShakeArgs;
    data.InfluenceMission = plot.InfluenceMission;
    data.isStartCarrier = plot.isStartCarrier;
    // A missing object is written as an empty path instead of being skipped, so the remaining
    // targets keep their positions in the list.
    for (const Ref<SceneObject>& target : plot.TargetObjects) data.TargetObjects.push_back(PathOf(target.TryGet()));
    data.MonsterCollider = SpawnWatch::Paths(plot.MonsterCollider);
    for (const Ref<SwitchAbleObject>& target : plot.SwitchAbleObjects) {
        data.SwitchAbleObjects.push_back(PathOf(target));
    }
    data.bgMusic = plot.bgMusic;
    return data;
}

// ---- NPCs ----

SceneNPC* Process::CreateNpc(const ProcessNpc& npc) {
    const char* name = NpcTemplateName(npc.Type);
    if (!name) return nullptr;
    SceneObject* object = Template::Instantiate(std::string(kNpcFolder) + name);
    if (!object) return nullptr;
    if (SceneObject* birth = npc.NpcBirthPoint.TryGet()) object->SetPose(birth->Position(), birth->Rotation());
    SceneNPC* scene = object->GetComponent<SceneNPC>();
    if (!scene) {
        log::Error("{}: NPC template {} has no SceneNPC", Path(), name);
        // The instance already exists in the world at this point and would stay behind if it were
        // not removed.
        Destroy(*object);
        return nullptr;
    }
    FightingDataManager* battle = FightingDataManager::Instance();
    // Without a FightingDataManager the level passed is 0. The NPC is set up before it may be
    // hidden in the next line, so one created hidden is ready when it is shown.
    scene->Init(battle ? battle->GetCurStageEnemyLevel() : 0, npc.DefaultAciton, npc.ID, npc.NpcGun);
    object->SetActive(!npc.IsCreateHide);
    currentNpcs.emplace_back(scene);
    return scene;
}

// Uses the first entry with this ID, and is the way to bring in an NPC whose createWhenActive kept
// Activate from making it. Null means that the ID is not listed or that creation failed.
SceneNPC* Process::CreateNpc(int id) {
    for (const ProcessNpc& npc : ProcessNpcs) {
        if (npc.ID == id) return CreateNpc(npc);
    }
    return nullptr;
}

// Searches the NPCs that have been created, not the configured list, and skips references whose
// NPC is gone.
SceneNPC* Process::GetCurrentNpc(int id) const {
    for (const Ref<SceneNPC>& npc : currentNpcs) {
        if (npc && npc->SceneID() == id) return npc.TryGet();
    }
    return nullptr;
}

void Process::DestroyNPC(int id, float delay) {
    SceneNPC* npc = GetCurrentNpc(id);
    if (!npc) return;
    // Done at once, so the NPC stops being registered as an enemy target during the delay,
    // although GetCurrentNpc still finds it until then.
    if (GameScene* scene = GameScene::Self()) scene->RegistEnemyTarget(*npc, false);
    StartRoutine(DestroyNpcLater(id, delay));
}

Routine Process::DestroyNpcLater(int id, float delay) {
    co_await Seconds(delay);
    // The NPC may have gone while the routine waited, so it is looked up again by ID; a pointer
    // taken before the wait could be stale. If DestroyNPC ran twice for one NPC, the later routine
    // finds nothing and stops.
    SceneNPC* npc = GetCurrentNpc(id);
    if (!npc) co_return;
    // Taken off the list before it is destroyed, so no lookup can return an NPC that is being
    // removed.
    std::erase_if(currentNpcs, [npc](const Ref<SceneNPC>& kept) { return kept.TryGet() == npc; });
    npc->DestroySelf();
}

bool Process::WouldShowNpcHp() const {
    if (!GetCurrentTask()) {
        DebugDarove::LogError("没创建任务");
        return false;
    }
    return ShowNpcHpCount() > 0;
}

// Counts the current task's controllers that both activate their NPC and make it an attack target.
// Of three controllers with the flags on/on, on/off and off/on, only the first counts. No current
// task gives 0.
int Process::ShowNpcHpCount() const {
    Task* task = GetCurrentTask();
    if (!task) return 0;
    return static_cast<int>(std::count_if(task->Npcs.begin(), task->Npcs.end(), [](const ProcessNpcController& c) {
        return c.IsActivateNpc && c.IsNpcAttackTarget;
    }));
}

}  // namespace mortwake
