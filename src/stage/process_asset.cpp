/*
 * Describes the enums and records of a stage's script to the engine through the DESCRIBE macros,
 * from the small nested records up to ProcessAsset, which holds the others directly or through its
 * nodes and tasks. It has no logic of its own: each list repeats the enumerators or members that
 * the header declares, so a change to a record there has to be matched here.
 */
#include "stage/process_asset.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(TaskType, NONE, ARRIVE_AREA, DEFEND_AREA, KILL_TARGET, KILL_NUMBER, SEARCH_OBJECT, TRANSPORT_OBJECT,
              OPEN_OBJECT, PLACE_OBJECT, COLLECT_OBJECT, DESTROY_OBJECT, CHECK_MONSTER, CHANGE_GUN, SURVIVAL_TASK,
              OPEN_LOCK);
// BEFORE_TASK has the value -1, so an enumerator's place in this list is not its number:
// DURING_TASK comes second and is 0.
DESCRIBE_ENUM(PlotPosition, BEFORE_TASK, DURING_TASK, AFTER_TASK, TRIGGER);
DESCRIBE_ENUM(GamePlotType, ANIMATION, SOUND, PARTICLE, DIALOGUE, DISPLAY, MONSTER_TRIGGER, BLACK_MASK, PLAYER_MOVE,
              DESTROY_MONSTERS, CARRIER_CONTROL, CG, ENABLE_DISABLE, SHAKE_CAMERA, BG_MUSIC);
DESCRIBE(ColliderConfig, void, FIELDS(IsTrigger, TriggerCenter, TriggerSize));
DESCRIBE(NpcControlData, void,
         FIELDS(ID, IsActivateNpc, IsNpcFollow, IsNpcConvoy, IsNpcAttackTarget, IsNpcUnbeatable, InterruptAnimation,
                MoveAction, HasArrivePoint, NpcArrivePosition, ArriveAnimation, NpcFaceObject, NpcAnimation, destroyNPC,
                destroyDelay));
DESCRIBE(TaskData, void,
         FIELDS(Position, Rotation, Type, LimitTime, Describe, NpcControlDatas, ActionTime, TargetArea, TargetObjects,
                ConfuseObjects, TargetAreas, ControlKey, MonterControllers, TargetMonsters, TargetMonsterCount,
                GunNames, LockType, LockLength));
DESCRIBE(ProcessNpcData, void,
         FIELDS(ID, Type, Level, Gun, BirthPosition, BirthDirection, DefaultAciton, IsCreateHide, createWhenActive));
// PlotPosition in this list is the member, a Vec3 place in the scene. The enum of the same name is
// the type of the member Position, which says when the plot runs.
DESCRIBE(ProcessPlotData, void,
         FIELDS(PlotPosition, PlotRotation, PlotScale, TriggerCenter, TriggerSize, Delay, Duration, Position, Type,
                TargetAnimator, AnimatorName, IsMainCamera, IsMonsterPause, NeedBlackScreen, TargetAudioSource,
                TargetAudioClip, IsLoop, TargetParticle, isShowTarget, isTargetEnable, DialogueTag, DialogueTime,
                PlayMoveIndex, MonsterColliderMode, ShakeArgs, InfluenceMission, isStartCarrier, TargetObjects,
                MonsterCollider, SwitchAbleObjects, bgMusic));
DESCRIBE(ProcessNodeData, void,
         FIELDS(ActivateOnAwake, Linear, NodeID, NextID, Position, Rotation, Scale, NodeTrigger, Task, Plots));
DESCRIBE(ProcessAsset, void,
         FIELDS(ID, DelayTime, normalSpeed, Npcs, MainTask, Plots, Nodes, bgMusic, isCanRelive, randomMission,
                totalMissions, missionIndex));

}  // namespace mortwake
