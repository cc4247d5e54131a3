#pragma once
// The stage's script as the level record stores it: plain records, read by Process::Create.

#include <memory>
#include <string>
#include <vector>

#include "battle/camera_shaker.h"
#include "data/battle_kinds.h"
#include "engine/core/math.h"
#include "stage/scene_npc.h"

namespace mortwake {

class AudioClip;

/// The kinds of stage task; stored as numbers in level records.
enum class TaskType {
    NONE = 0,
    ARRIVE_AREA = 1,
    DEFEND_AREA = 2,
    KILL_TARGET = 3,
    KILL_NUMBER = 4,
    SEARCH_OBJECT = 5,
    TRANSPORT_OBJECT = 6,
    OPEN_OBJECT = 7,
    PLACE_OBJECT = 8,
    COLLECT_OBJECT = 9,
    DESTROY_OBJECT = 10,
    CHECK_MONSTER = 11,
    CHANGE_GUN = 12,
    SURVIVAL_TASK = 13,
    OPEN_LOCK = 14,
};

/// When a plot runs, relative to its owner's task.
enum class PlotPosition { BEFORE_TASK = -1, DURING_TASK = 0, AFTER_TASK = 1, TRIGGER = 2 };

/// What a plot does.
enum class GamePlotType {
    ANIMATION = 0,
    SOUND = 1,
    PARTICLE = 2,
    DIALOGUE = 3,
    DISPLAY = 4,
    MONSTER_TRIGGER = 5,
    BLACK_MASK = 6,
    PLAYER_MOVE = 7,
    DESTROY_MONSTERS = 8,
    CARRIER_CONTROL = 9,
    CG = 10,
    ENABLE_DISABLE = 11,
    SHAKE_CAMERA = 12,
    BG_MUSIC = 13,
};

/// A box volume: centre (in its object's space) and size, metres.
struct ColliderConfig {
    bool IsTrigger = false;
    Vec3 TriggerCenter{0};
    Vec3 TriggerSize{0};
};

/// What one task does with one scene NPC.
struct NpcControlData {
    int ID = 0;                  ///< The NPC's scene id (ProcessNpcData::ID).
    bool IsActivateNpc = false;  ///< False parks it: unbeatable, no enemy's target.
    bool IsNpcFollow = false;    ///< It follows the player.
    bool IsNpcConvoy = false;    ///< Escorted: it must reach the task's area, and its death fails the task.
    bool IsNpcAttackTarget = false;
    bool IsNpcUnbeatable = false;
    bool InterruptAnimation = false;  ///< A parked NPC goes back to idle.
    NPCMoveAction MoveAction = NPCMoveAction::HURT_MOVE;
    bool HasArrivePoint = false;
    Vec3 NpcArrivePosition{0};
    int ArriveAnimation = 0;    ///< The special action played on arrival.
    std::string NpcFaceObject;  ///< Path of what it faces while acting.
    int NpcAnimation = 0;       ///< Played in place without an arrive point; 0 is idle.
    bool destroyNPC = false;    ///< Removed when the task completes,
    float destroyDelay = 0;     ///< this many seconds later.
};

/// One task. Paths name scene objects: the first name an active object, the rest its descendants.
struct TaskData {
    Vec3 Position{0};
    Quat Rotation{0, 0, 0, 0};  ///< All zero reads as no turn.
    TaskType Type = TaskType::NONE;
    float LimitTime = 0;   ///< Seconds; 0 or less: no limit.
    std::string Describe;  ///< Text key shown on the battle page.
    std::vector<NpcControlData> NpcControlDatas;
    float ActionTime = 0;  ///< Seconds, read by the timed kinds.
    std::string TargetArea;
    std::vector<std::string> TargetObjects;
    std::vector<std::string> ConfuseObjects;
    std::vector<std::string> TargetAreas;
    std::vector<bool> ControlKey;  ///< Per spawn point: the task starts it itself; missing entries count as true.
    std::vector<std::string> MonterControllers;
    std::vector<EnemyType> TargetMonsters;
    int TargetMonsterCount = 0;
    std::vector<std::string> GunNames;  ///< Paired by position with TargetObjects.
    int LockType = 0;
    int LockLength = 1;
};

/// One scene NPC of the stage.
struct ProcessNpcData {
    int ID = 0;  ///< 0: no NPC.
    NPCType Type = NPCType::NONE;
    int Level = 0;
    std::string Gun;  ///< The gun's template name.
    Vec3 BirthPosition{0};
    Quat BirthDirection{0, 0, 0, 0};
    NPCMoveAction DefaultAciton = NPCMoveAction::HURT_MOVE;
    bool IsCreateHide = false;
    bool createWhenActive = false;  ///< Made when a task first needs it rather than at the start.
};

/// One plot.
struct ProcessPlotData {
    Vec3 PlotPosition{0};
    Quat PlotRotation{0, 0, 0, 0};
    Vec3 PlotScale{1};
    Vec3 TriggerCenter{0};
    Vec3 TriggerSize{1};
    float Delay = 0;     ///< Seconds from its start to its activation.
    float Duration = 0;  ///< Seconds from activation to completion; 0: it never completes by time.
    mortwake::PlotPosition Position = mortwake::PlotPosition::DURING_TASK;
    GamePlotType Type = GamePlotType::ANIMATION;
    std::string TargetAnimator;
    std::string AnimatorName;
    bool IsMainCamera = false;
    bool IsMonsterPause = false;
    bool NeedBlackScreen = false;
    std::string TargetAudioSource;
    std::shared_ptr<AudioClip> TargetAudioClip;
    bool IsLoop = false;
    std::string TargetParticle;
    bool isShowTarget = false;
    bool isTargetEnable = false;
    int DialogueTag = 0;
    float DialogueTime = 0;  ///< Seconds each line stays.
    int PlayMoveIndex = 0;
    int MonsterColliderMode = 0;  ///< 0 spawn, 1 trigger, 2 activate.
    CameraShakeArgs ShakeArgs;
    bool InfluenceMission = false;  ///< Its owner waits for it.
    bool isStartCarrier = false;
    std::vector<std::string> TargetObjects;
    std::vector<std::string> MonsterCollider;
    std::vector<std::string> SwitchAbleObjects;
    std::shared_ptr<AudioClip> bgMusic;
};

/// One process node: a box volume with its own task and plots.
struct ProcessNodeData {
    bool ActivateOnAwake = false;
    bool Linear = false;
    int NodeID = 0;
    int NextID = 0;  ///< 0: no next node.
    Vec3 Position{0};
    Quat Rotation{0, 0, 0, 0};
    Vec3 Scale{0};
    std::shared_ptr<ColliderConfig> NodeTrigger;
    std::shared_ptr<TaskData> Task;
    std::vector<ProcessPlotData> Plots;
};

/// The whole script of one stage, stored in the level record's `process`.
struct ProcessAsset {
    int ID = 0;
    float DelayTime = 0;       ///< Seconds of game time between the win and the game-over call.
    bool normalSpeed = false;  ///< False: that delay runs at time scale 0.3.
    std::vector<ProcessNpcData> Npcs;
    std::shared_ptr<TaskData> MainTask;  ///< None, or of type NONE: no main task.
    std::vector<ProcessPlotData> Plots;
    std::vector<ProcessNodeData> Nodes;
    std::shared_ptr<AudioClip> bgMusic;  ///< None: the default battle music.
    bool isCanRelive = true;             ///< Passed with a loss by a death.
    bool randomMission = false;
    int totalMissions = 15;
    std::vector<std::string> missionIndex;  ///< Per mission: candidate node indices joined by "_".
};

}  // namespace mortwake
