#pragma once

namespace mortwake {

/// What the message bus broadcasts. The values are data: stage triggers carry them as numbers, and values without a
/// member are sent as they are.
enum class GameMessageType {
    Translate = 1,
    PlayerDie = 2,
    NpcDie = 3,
    GameMode_Player = 4,
    GameMode_Snipe = 5,
    GameMode_Animation = 6,
    CameraAction_Start = 7,
    CameraAction_End = 8,
    Player_Hurt = 9,
    GameMode_Cannon = 10,
    BossArrivePosition = 11,
    Player_Dead = 12,
    NPC_Hurt = 13,
    Container_Arrive = 14,
    Container_Start = 15,
    Container_Stop = 16,
    GetOn_Container = 17,
    GetOff_Container = 18,
    Container_Hurt = 19,
    Container_Die = 20,
    Player_InFront = 21,
    Player_InBehind = 22,
    CG = 23,
    GuideQTE = 24,
    BossLockHp = 25,
    BossUnLockHp = 26,
    Climb_OPEN = 31,
    Climb_CLOSE = 32,
    TeachStepChanged = 33,
    StartReload = 34,
    EndReload = 35,
    GameModeChanged = 997,
    GamePaused = 998,
    GameResumed = 999,
};

/// What the bus calls: shown pages, localised labels, battle components, the tutorial.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    virtual void HandleMessage(GameMessageType type) = 0;
};

}  // namespace mortwake
