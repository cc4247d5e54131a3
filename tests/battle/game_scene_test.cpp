/*
 * Runs the battle's root object through its life: waking with its pools, placing the player,
 * starting, pausing, changing modes, boarding a cannon or a truck, stepping enemies, and blasts
 * and effects. BattleStage builds the world around a GameScene from a level record, and Step and
 * Start move it on. Small test components stand in for enemies, spawn points and message handlers
 * and record what the scene calls on them. A new enemy or spawn point has to be reported to the
 * scene before it is counted or stepped, which AddEnemy does for enemies. Several tests end by
 * asking the stage for new faults, so a problem that was merely logged fails them too.
 */
#include "battle/game_scene.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/async_pool.h"
#include "battle/base_camera_script.h"
#include "battle/damage_info.h"
#include "battle/player.h"
#include "battle/player_cannon.h"
#include "battle/player_container.h"
#include "battle/weapon_base.h"
#include "battle_stage.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/i_enemy_spawn.h"
#include "engine/anim/rig.h"
#include "engine/core/describe.h"
#include "sdk/manager/fps_counter.h"

namespace mortwake {

/// An enemy that counts its steps and may run a hook inside one.
class RootTestEnemy : public BaseEnemy {
public:
    // The counters are updated before the hook runs, so a hook that kills or spawns others does
    // not disturb this enemy's own record.
    void DoLogic(float dt) override {
        ++steps;
        stepped += dt;
        if (onStep) onStep();
    }
    void OnSceneTargetChanged() override { ++retargets; }
    void OnHit(const DamageInfo& info) override {
        // The hit is stored before the hook runs, so an enemy that dies in the hook still shows
        // the blow it took.
        hits.push_back(info);
        if (onHit) onHit();
    }
    std::vector<DamageInfo> hits;
    std::function<void()> onHit;
    int steps = 0;
    float stepped = 0;
    int retargets = 0;
    std::function<void()> onStep;
};

/// A spawn point that counts what the root tells it.
class RootTestSpawn : public Component, public IEnemySpawn {
public:
    void DoLogic(float dt) override { stepped += dt; }
    void DoPause(bool pause) override { paused = pause; }
    void DoStop() override { ++stops; }
    void RefreshSimulateList() override { ++refreshes; }
    void DoTrigger() override {}
    void DoRecycle() override {}
    // This point has no enemies waiting to be made.
    std::vector<std::shared_ptr<EnemySpawnInfo>> GetInfosNotCreated() override { return {}; }
    float stepped = 0;
    bool paused = false;
    int stops = 0;
    int refreshes = 0;
};

/// Hears every message of the bus.
class RootTestMessageLog : public Component, public IMessageHandler {
public:
    // Keeps messages in order of arrival, so a test can compare the whole list and notice an extra
    // one.
    void HandleMessage(GameMessageType type) override { heard.push_back(type); }
    std::vector<GameMessageType> heard;
};

DESCRIBE(RootTestEnemy, BaseEnemy);
DESCRIBE(RootTestMessageLog, Component);
DESCRIBE(RootTestSpawn, Component);

namespace {

using testing::BattleStage;
using testing::MakePath;

// The level most tests start from: path 0 is an ordinary station and path 1 begins where it ends
// and is a sniper station. The spawn root lies far off at (-10, 0, -10), so a player placed there
// and not on a path shows up at once.
LevelInfoAsset TwoStations() {
    LevelInfoAsset level;
    level.playerSpawnPoint.root.position = {-10, 0, -10};
    level.playerSpawnPoint.paths = {MakePath(0, {5, 0, 3}, {6, 0, 8}), MakePath(1, {6, 0, 8}, {6, 0, 12})};
    level.playerSpawnPoint.paths[1]->snipeMode = true;
    // Starts as the path's counter when the player takes path 0, which the first test reads back
    // as 1.5.
    level.playerSpawnPoint.paths[0]->recoverControl = 1.5f;
    level.playerSpawnPoint.forceWeapon1 = "Gun_AK47";
    level.playerSpawnPoint.forceWeapon2 = "Gun_AUG";
    return level;
}

// Creates an enemy under the next free name, sets its type and place, and only then reports it, so
// the scene sees a finished enemy.
RootTestEnemy& AddEnemy(BattleStage& stage, EnemyType type = EnemyType::E_MAN1, const Vec3& at = Vec3(0)) {
    SceneObject& object = stage.world.CreateObject(stage.scene->GetEnemyName());
    object.SetPosition(at);
    auto& enemy = object.AddComponent<RootTestEnemy>();
    enemy.eType = type;
    stage.scene->OnEnemyCreated(enemy);
    return enemy;
}

// Follows the root in order: on waking it has its pools, after the set-up delay it has a player,
// and after Start it plays and the player is on path 0. The checks between the steps hold just at
// that point.
TEST(GameScene, WakesWithItsPoolsPlacesThePlayerOnTheStartAndStartsOnPathZero) {
    BattleStage stage(TwoStations());
    GameScene& scene = *stage.scene;
    EXPECT_EQ(&scene, GameScene::Self());
    EXPECT_EQ(GamePlayingState::Loading, scene.GameState());
    EXPECT_EQ(GameMode::None, scene.GetCurGameModel());
    ASSERT_NE(nullptr, scene.GetEnemyPool(EnemyType::E_WUYA));
    EXPECT_EQ("E_WUYA", scene.GetEnemyPool(EnemyType::E_WUYA)->Owner().Name());
    EXPECT_EQ(0, scene.GetEnemyPool(EnemyType::E_MAN1)->Count());  // enemies load on first use
    EXPECT_EQ(GameScene::kEffectsMadeAtOnce, scene.hitHead->Count());
    EXPECT_EQ(GameScene::kEffectsMadeAtOnce, scene.fireLineCannon->Count());
    EXPECT_EQ(1, scene.bossCarBullet[3]->Count());
    EXPECT_EQ("3", scene.bossCarBullet[3]->Owner().Name());

    stage.Step(3);  // the set-up waits 0.1 s
    ASSERT_TRUE(scene.player);
    Player& player = *scene.player;
    // This is the start of path 0 and not the spawn root.
    EXPECT_EQ(Vec3(5, 0, 3), player.Owner().Position());
    EXPECT_EQ(GameMode::PlayerMode, scene.GetGameMode());  // stored, no mode change ran
    EXPECT_EQ(ControlMode::NONE, player.GetControlMode());
    ASSERT_TRUE(player.equipWeapon[0] && player.equipWeapon[1]);
    EXPECT_EQ("Gun_AK47", player.equipWeapon[0]->Name());  // the stage's guns come before the saved ones
    EXPECT_EQ("Gun_AUG", player.equipWeapon[1]->Name());
    ASSERT_EQ(1u, scene.GetEnemyTargetList().size());
    EXPECT_EQ(nullptr, player.movePath);

    // The task exists before Start, so the start of the battle has something to activate.
    stage.process->Create(testing::KillCounting({EnemyType::E_MAN1}));
    stage.Start();
    EXPECT_EQ(GamePlayingState::Playing, scene.GameState());
    EXPECT_EQ(ProcessState::Enable, stage.process->MainTask->State);  // the battle's start activated the process
    ASSERT_NE(nullptr, FPSCounter::Instance());
    EXPECT_TRUE(FPSCounter::Instance()->isGaming);  // the battle's frame rate is sampled from here on
    EXPECT_EQ(scene.playerSpawnPoint->paths[0].get(), player.movePath);
    EXPECT_FLOAT_EQ(1.5f, player.movePath->recoverControlCounter);
    // The level has paths 0 and 1. An unknown index gives 0 and, by the last check, raises no
    // fault.
    EXPECT_FLOAT_EQ(0, scene.DoChangePlayerPoint(7));
    EXPECT_EQ(0, stage.NewFaults());
}

// The level is the one from the test above, so the missing path comes from the mission flag alone.
TEST(GameScene, ARandomMissionDoesNotTakePathZeroAtTheStart) {
    BattleStage stage(TwoStations(), true);
    stage.Start();
    EXPECT_EQ(GamePlayingState::Playing, stage.scene->GameState());
    EXPECT_EQ(nullptr, stage.scene->player->movePath);
}

TEST(GameScene, PlayingStatesPauseAndResumeEnemiesAndSpawnPointsEachTime) {
    BattleStage stage;
    GameScene& scene = *stage.scene;
    RootTestEnemy& enemy = AddEnemy(stage);
    auto& spawn = stage.world.CreateObject("Spawn").AddComponent<RootTestSpawn>();
    scene.OnEnemySpawnTriggered(spawn);
    // Reporting the same point twice must list it once, or it would be stepped and paused twice.
    scene.OnEnemySpawnTriggered(spawn);
    ASSERT_EQ(1u, scene.allEnemySpawn.size());

    scene.SetGameState(GamePlayingState::Paused);
    EXPECT_TRUE(scene.isPause && enemy.IsPaused() && spawn.paused);
    scene.SetGameState(GamePlayingState::Playing);
    EXPECT_FALSE(scene.isPause || enemy.IsPaused() || spawn.paused);
    scene.SetGameState(GamePlayingState::GameOver);
    EXPECT_TRUE(scene.isPause && enemy.IsPaused() && spawn.paused);
    // Unlike SetGameState, this call sets the state and leaves the pause as it is: the scene now
    // says Playing while enemies and spawn points are still paused.
    scene.ChangeGameState(GamePlayingState::Playing);
    EXPECT_EQ(GamePlayingState::Playing, scene.GameState());
    EXPECT_TRUE(scene.isPause && enemy.IsPaused() && spawn.paused);

    scene.FreezeAllEnemies(true);
    EXPECT_TRUE(enemy.IsFrozen());
    // Each call has to reach the spawn point exactly once.
    scene.StartSimulate();
    scene.StopAllEnemySpawn();
    EXPECT_EQ(1, spawn.refreshes);
    EXPECT_EQ(1, spawn.stops);
}

TEST(GameScene, GameModesSetTheControlsTheTargetsAndTellTheBus) {
    BattleStage stage(TwoStations());
    stage.Step(3);
    GameScene& scene = *stage.scene;
    Player& player = *scene.player;
    auto& log = stage.world.CreateObject("Log").AddComponent<RootTestMessageLog>();
    GlobalMessage* bus = GlobalMessage::Instance();
    ASSERT_NE(nullptr, bus);
    // Registered after the set-up steps, so messages from the start of the stage are not heard.
    bus->RegisterMessageHandler(log);
    RootTestEnemy& enemy = AddEnemy(stage);

    struct Case {
        GameMode mode;
        ControlMode control;
        GameMessageType message;
        bool target;
    };
    const Case cases[] = {
        {GameMode::SnipeMode, ControlMode::ONLY_ROT, GameMessageType::GameMode_Snipe, false},
        {GameMode::PlayerMode, ControlMode::TWO_SIDE, GameMessageType::GameMode_Player, true},
        {GameMode::Animation, ControlMode::NONE, GameMessageType::GameMode_Animation, true},
        {GameMode::CG, ControlMode::NONE, GameMessageType::CG, true},
        {GameMode::CannonMode, ControlMode::ONLY_ROT, GameMessageType::GameMode_Cannon, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Emptied for each mode, so the list must hold exactly the one message of this change.
        log.heard.clear();
        // Enemies are told on each change, although the target list is the same in four of the
        // five modes; sniper mode alone takes the player off it.
        const int retargets = enemy.retargets;
        scene.ChangeGameMode(c.mode);
        EXPECT_EQ(c.mode, scene.GetGameMode());
        EXPECT_EQ(c.control, player.GetControlMode());
        EXPECT_EQ(std::vector<GameMessageType>{c.message}, log.heard);
        EXPECT_EQ(c.target ? 1u : 0u, scene.GetEnemyTargetList().size());
        EXPECT_EQ(retargets + 1, enemy.retargets);  // told even when nothing changed
    }
    // Still hidden from the cannon mode, which came last in the list.
    EXPECT_FALSE(player.Visible());  // the cannon shows its own operator
    scene.ChangeGameMode(GameMode::PlayerMode);
    EXPECT_FALSE(player.Visible());  // the next path move or plot shows it again
    bus->RemoveMessageHandler(log);
}

TEST(GameScene, ACannonStationIsHandedToThePlayerAndTheCameraAndTakenBackOnLeaving) {
    LevelInfoAsset level = TwoStations();
    auto station = MakePath(2, {3, 0, 20}, {3, 0, 20});
    station->cannonMode = true;
    // Added as the third entry, so that its place in the vector is the index 2 used below.
    level.playerSpawnPoint.paths.push_back(station);
    BattleStage stage(level);
    stage.Start();
    GameScene& scene = *stage.scene;
    PlayerSpawnPoint& spawn = *scene.playerSpawnPoint;
    PlayerCannon* made = spawn.paths.at(2)->playerCannon.TryGet();  // the record was copied at wake
    ASSERT_NE(nullptr, made);
    SceneObject* cannon = &made->Owner();
    EXPECT_EQ(Vec3(3, 0, 20), cannon->Position());  // made at the start of its path

    // Moving to the station just makes it the current path; the mode change further down is what
    // hands over the cannon. The lookups with -1 are answered for the current path.
    scene.DoChangePlayerPoint(2);
    EXPECT_EQ(GameMode::CannonMode, spawn.GetFinalGameMode());
    EXPECT_EQ(made->cameraAnchor.TryGet(), &spawn.GetCameraPoint(-1));
    // The station's path starts and ends at the same spot, and both lookups give the same object.
    EXPECT_EQ(&spawn.GetStartPoint(-1), &spawn.GetEndPoint(-1));
    scene.ChangeGameMode(GameMode::CannonMode);
    Player& player = *scene.player;
    ASSERT_NE(nullptr, player.Cannon());
    EXPECT_EQ(cannon, &player.Cannon()->Owner());
    // The camera glides to the cannon's anchor, so it gets 60 frames before the distance is
    // measured.
    stage.Step(60);
    EXPECT_NEAR(0, glm::length(made->cameraAnchor->Position() - scene.mainCamera->Owner().Position()), 0.01f);
    // Leaving the mode is enough to take the cannon from the player again.
    scene.ChangeGameMode(GameMode::PlayerMode);
    EXPECT_EQ(nullptr, player.Cannon());
    EXPECT_EQ(0, stage.NewFaults());
}

TEST(GameScene, ATruckStationBoardsThePlayerWorksItsCannonAndALaterPathLeavesAndHidesIt) {
    LevelInfoAsset level = TwoStations();
    // The convoy's truck parks with its bed at (0, 1.2, 3); the cannon stands there and rides along.
    auto convoy = MakePath(2, {0, 1.2f, 3}, {0, 1.2f, 3});
    convoy->onlyStart = convoy->cannonMode = convoy->inContainer = true;
    convoy->pathName = "Route_Convoy_1";
    // Without a delay the player boards within the two steps that follow the change of path.
    convoy->delayToChangePlayerPos = 0;
    convoy->minAngleH = -90;
    convoy->maxAngleH = 90;
    convoy->maxAngleV = 30;
    auto walkOff = MakePath(3, {6, 0, 20}, {6, 0, 24});
    walkOff->delayToChangePlayerPos = 0;
    // Makes the path that leaves the truck switch it off as well.
    walkOff->hideContainer = true;
    level.playerSpawnPoint.paths.push_back(convoy);
    level.playerSpawnPoint.paths.push_back(walkOff);
    BattleStage stage(level);
    stage.Start();
    GameScene& scene = *stage.scene;
    Player& player = *scene.player;
    // Taken from the scene and not from convoy, because the container and cannon made for the path
    // hang on the scene's own record.
    SnipeModePath& station = *scene.playerSpawnPoint->paths.at(2);
    ASSERT_TRUE(station.playerContainer && station.playerCannon && station.containerPath);
    PlayerContainer& truck = *station.playerContainer;
    // The cannon is a child of the truck's playerRoot, so it moves along without being stepped
    // separately.
    EXPECT_EQ(truck.playerRoot.TryGet(), station.playerCannon->Owner().Parent());

    // Boarding comes first: after two frames the player is a hidden child of the truck. The cannon
    // mode follows once the path's hold is over.
    scene.DoChangePlayerPoint(2);
    stage.Step(2);
    EXPECT_EQ(&truck, player.Container());
    EXPECT_EQ(truck.playerRoot.TryGet(), player.Owner().Parent());
    EXPECT_FALSE(player.Visible());
    stage.Step(60);  // the path's hold ends: the cannon's mode, its operator, its heat on the page
    EXPECT_EQ(GameMode::CannonMode, scene.GetGameMode());
    EXPECT_EQ(station.playerCannon.TryGet(), player.Cannon());
    EXPECT_TRUE(station.playerCannon->canControl);
    // The operator meshes are indexed by player type, and the one for this player has to be on.
    EXPECT_TRUE(station.playerCannon->playerMesh.at(static_cast<size_t>(player.playerType))->ActiveSelf());
    truck.DoStart(true);
    // The player's place as seen from playerRoot. Turning it into world space again after the
    // drive shows that the player kept the same seat.
    const Vec3 seat = player.preContainerPos;
    stage.Step(40);
    // The bed was parked at z = 3, so passing 6 shows that the truck has really driven.
    EXPECT_GT(truck.Owner().Position().z, 6);
    EXPECT_LT(glm::distance(truck.playerRoot->TransformPoint(seat), player.Owner().Position()), 0.05f);

    // Leaving undoes the boarding in the same order: container, parent and truck go within two
    // frames, and the mode and the cannon follow after the hold.
    scene.DoChangePlayerPoint(3);
    stage.Step(2);
    EXPECT_EQ(nullptr, player.Container());
    EXPECT_EQ(nullptr, player.Owner().Parent());
    EXPECT_FALSE(truck.Owner().ActiveSelf());
    stage.Step(60);
    EXPECT_EQ(GameMode::PlayerMode, scene.GetGameMode());
    EXPECT_EQ(nullptr, player.Cannon());
    // No operator may stay visible at an empty cannon, whatever the player's type.
    for (const Ref<SceneObject>& mesh : station.playerCannon->playerMesh) EXPECT_FALSE(mesh->ActiveSelf());
    EXPECT_EQ(0, stage.NewFaults());
}

TEST(GameScene, TheFrameLoopWalksASnapshotOfSpawnPointsAndEnemies) {
    BattleStage stage;
    GameScene& scene = *stage.scene;
    KillMonsterTask& kills = stage.CountKills({EnemyType::E_MAN1});
    auto& spawn = stage.world.CreateObject("Spawn").AddComponent<RootTestSpawn>();
    scene.OnEnemySpawnTriggered(spawn);
    RootTestEnemy& first = AddEnemy(stage);
    RootTestEnemy& second = AddEnemy(stage);
    RootTestEnemy& crow = AddEnemy(stage, EnemyType::E_WUYA);
    RootTestEnemy* born = nullptr;
    // Inside its step the first enemy kills the second and a new one spawns: neither is stepped this frame.
    first.onStep = [&] {
        // The hook runs on each step of the first enemy; this lets it act once.
        if (born) return;
        scene.OnEnemyDie(second, false);
        born = &AddEnemy(stage);
    };
    // One long frame. Second is dead before its turn and born arrives after the walk began, so
    // both show no step even though the list changed in the middle of it.
    stage.Step(1, 0.1f);
    EXPECT_EQ(1, first.steps);
    EXPECT_EQ(0, second.steps);
    EXPECT_EQ(0, crow.steps);  // crows run their own update
    ASSERT_NE(nullptr, born);
    EXPECT_EQ(0, born->steps);
    EXPECT_FLOAT_EQ(0.1f, first.stepped);
    EXPECT_FLOAT_EQ(0.1f, spawn.stepped);
    stage.Step(1, 0.1f);
    EXPECT_EQ(1, born->steps);
    // Four enemies were reported and one died, which leaves first, the crow and the new one.
    EXPECT_EQ(3, scene.EnemyCount());
    EXPECT_EQ(1, kills.monsterCount);

    Time::SetScale(0);  // paused frames step with dt 0
    // The logic still runs in a paused frame: the third step is counted, while the time stays at
    // 0.2.
    stage.Step(1, 0.1f);
    EXPECT_FLOAT_EQ(0.2f, first.stepped);
    EXPECT_EQ(3, first.steps);
    EXPECT_EQ(0, stage.NewFaults());
}

TEST(GameScene, EnemiesDieAreNamedAndFoundByRadius) {
    BattleStage stage;
    GameScene& scene = *stage.scene;
    KillMonsterTask& kills = stage.CountKills({EnemyType::E_DOG, EnemyType::E_MAN2});
    // Asking for a name uses it up. This takes E_1, the two enemies take E_2 and E_3, and the next
    // call gives E_4.
    EXPECT_EQ("E_1", scene.GetEnemyName());
    RootTestEnemy& near = AddEnemy(stage, EnemyType::E_DOG, {1, 0, 0});
    RootTestEnemy& edge = AddEnemy(stage, EnemyType::E_MAN2, {3, 0, 0});
    EXPECT_EQ("E_4", scene.GetEnemyName());

    // The search stops short of its radius: an enemy exactly 3 away is missed with radius 3 and
    // found with 3.01.
    EXPECT_EQ(&near, scene.SeekEnemyInRadius(Vec3(0), 3));
    // The filter turns down the near dog, and the enemy it would accept is not within reach, so
    // the result is null.
    EXPECT_EQ(nullptr, scene.SeekEnemyInRadius(Vec3(0), 3, [](BaseEnemy& e) { return e.eType == EnemyType::E_MAN2; }));
    EXPECT_EQ(&edge,
              scene.SeekEnemyInRadius(Vec3(0), 3.01f, [](BaseEnemy& e) { return e.eType == EnemyType::E_MAN2; }));
    std::vector<BaseEnemy*> found;
    scene.SeekEnemiesInRadius(Vec3(0), 3, found);
    EXPECT_EQ(std::vector<BaseEnemy*>{&near}, found);

    // A recycled enemy is not a kill but still leaves; in sniper mode any death slows time.
    scene.gameMode = GameMode::SnipeMode;
    // The flag marks the enemy as recycled. Its type is one the task counts, so the zero below
    // comes from the flag.
    scene.OnEnemyDie(edge, true);
    EXPECT_TRUE(stage.slow->Running());
    EXPECT_EQ(0, kills.monsterCount);
    EXPECT_EQ(1, scene.EnemyCount());
}

// Unlike the radius searches above, a blast includes its edge: with radius 2 the enemy at 2 is hit
// and the one at 2.01 is not.
TEST(GameScene, ABlastHitsEveryEnemyUpToItsEdgeWhileHitsKillOthers) {
    BattleStage stage;
    GameScene& scene = *stage.scene;
    // Added first and so reached last, by which time it has been removed. Walking the list the
    // other way would hit it and fail the check.
    RootTestEnemy& victim = AddEnemy(stage, EnemyType::E_BOMBER, {0, 1, 0});
    RootTestEnemy& inside = AddEnemy(stage, EnemyType::E_MAN1, {1, 0, 0});
    RootTestEnemy& outside = AddEnemy(stage, EnemyType::E_MAN3, {0, 0, 2.01f});
    RootTestEnemy& edge = AddEnemy(stage, EnemyType::E_MAN2, {0, 0, 2});
    // The last enemy is hit first; dying it takes the bomber with it, which then is hit no more.
    edge.onHit = [&] {
        scene.OnEnemyDie(edge, false);
        scene.OnEnemyDie(victim, false);
    };
    PlayerDot fire;
    fire.dmg = 4;
    fire.duration = 3;
    fire.interval = 0.5f;
    fire.dotType = DotType::BURNING;
    // Radius 2, damage 80 and force 12 arrive in each DamageInfo unchanged. The burn is passed by
    // pointer, and each enemy hit gets a copy marked as an enemy's.
    scene.BombEnemy(Vec3(0), 2, 80, 12, &fire);
    ASSERT_EQ(1u, inside.hits.size());
    ASSERT_EQ(1u, edge.hits.size());
    EXPECT_TRUE(outside.hits.empty());
    EXPECT_TRUE(victim.hits.empty());
    const DamageInfo& blow = inside.hits[0];
    EXPECT_FLOAT_EQ(80, blow.damage);
    EXPECT_FLOAT_EQ(12, blow.hitForce);
    EXPECT_EQ(static_cast<int>(HumanBone::Jaw), blow.hurtBone);
    // The blow is placed at the enemy's own position and not at the centre of the blast.
    EXPECT_EQ(Vec3(1, 0, 0), blow.hurtPos);
    ASSERT_TRUE(blow.curDot);
    EXPECT_TRUE(blow.curDot->isEnemy);
    EXPECT_EQ(DotType::BURNING, blow.curDot->dotType);
    EXPECT_NE(blow.curDot, edge.hits[0].curDot);  // each its own copy

    // A skill uses a fixed force, hits the spine, knocks back and carries no burn. It also reaches
    // the enemy that the blast just missed.
    scene.OnPlayerSkillHitEnemy(Vec3(0), 50, 5);
    ASSERT_EQ(2u, inside.hits.size());
    EXPECT_TRUE(inside.hits[1].hitback);
    EXPECT_FLOAT_EQ(GameScene::kSkillHitForce, inside.hits[1].hitForce);
    EXPECT_EQ(static_cast<int>(HumanBone::Spine), inside.hits[1].hurtBone);
    EXPECT_FALSE(inside.hits[1].curDot);
    EXPECT_EQ(1u, outside.hits.size());
    EXPECT_EQ(1u, edge.hits.size());  // gone from the list
}

TEST(GameScene, EffectsComeFromTheirPools) {
    BattleStage stage;
    GameScene& scene = *stage.scene;
    // Pooled effects are children of the pool's object, and one that is not in use is switched
    // off, so counting the active children gives those in play.
    auto active = [](AsyncPool& pool) {
        int on = 0;
        for (const auto& child : pool.Owner().Children()) on += child->ActiveSelf() ? 1 : 0;
        return on;
    };
    scene.CreateHitMetal({1, 2, 3}, Quat{1, 0, 0, 0});
    scene.CreateHitMetal(Vec3(0), Quat{1, 0, 0, 0});
    EXPECT_EQ(2, active(*scene.hitMetal));
    stage.Step(25);  // the effects hide themselves and go back to the pool
    EXPECT_EQ(0, active(*scene.hitMetal));
    // Takes exactly as many as were made at the start. The count stays the same if the two used
    // earlier really came back.
    for (int i = 0; i < GameScene::kEffectsMadeAtOnce; ++i) scene.CreateHitMetal(Vec3(0), Quat{1, 0, 0, 0});
    EXPECT_EQ(GameScene::kEffectsMadeAtOnce, scene.hitMetal->Count());  // reused, none made

    SceneObject& enemy = stage.world.CreateObject("Stunned");
    enemy.SetPosition({4, 0, 0});
    SceneObject* stun = scene.CreateHitStun(enemy);
    ASSERT_NE(nullptr, stun);
    EXPECT_EQ(&enemy, stun->Parent());
    // The effect sits 2 above the enemy, so an enemy at (4, 0, 0) gives (4, 2, 0).
    EXPECT_EQ(Vec3(4, 2, 0), stun->Position());
    // With no pool to take from, the answer is null and no fault is raised.
    EXPECT_EQ(nullptr, scene.GetLimbs(0));  // the scene gave no limb pools
    // The parent is the pool's own object, which is named after its index.
    EXPECT_EQ(&scene.bossCarBullet[2]->Owner(), scene.GetBossAttackCarsParent(2));
    EXPECT_EQ("2", scene.GetBossAttackCarsParent(2)->Name());
    EXPECT_NE(nullptr, scene.GetBossAttackCars(0));
    EXPECT_EQ(0, stage.NewFaults());
}

}  // namespace
}  // namespace mortwake
