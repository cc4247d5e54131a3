/*
 * Exercises the wave, mini and endless spawn points, and beside them the weighted pick, links
 * between points, patrol routes and the export of a placed point. A typical test fills a record,
 * builds a point from it with CreateFromAsset, starts it by DoSpawn or by sending a body into one
 * of its boxes, and steps the bench's clock while it counts enemies. Two counts matter: the
 * scene's EnemyCount covers the battle, a point's `enemyList` just its own. A death shortens the
 * point's list, and an emptied list is what leads to the all-dead callback.
 */
#include <gtest/gtest.h>

#include "enemies/spawn/endless_enemy_spawn.h"
#include "enemies/spawn/enemy_patrol_info.h"
#include "enemies/spawn/mini_enemy_spawn.h"
#include "enemies/spawn/wave_enemy_spawn.h"
#include "engine/core/describe.h"
#include "engine/nav/nav_surface.h"
#include "spawn_bench.h"
#include "stage/scene_prefabs.h"

namespace mortwake {

DESCRIBE(SpawnTestDarove, BaseEnemy);

namespace {

using testing::BoxAt;
using testing::Kind;
using testing::SpawnBench;
using testing::WaveRecord;
using testing::WaveSpec;

TEST(SpawnPointBoxes, TheRecordDecidesWhichBoxesStartArmedAndAZeroScaleReadsAsOne) {
    struct Case {
        bool immediately, spawnBox, triggerBox;
        EnemyRecycleMode recycle;
        bool spawnOn, activeOn, triggerOn, recycleOn;
    };
    // Row one has a spawn box that is armed from the start. Row two has none, so the activation
    // box is on and the spawn box waits for it. In row three spawning at once wins over
    // `spawnBox`, and no box is on.
    const Case cases[] = {
        {false, true, false, EnemyRecycleMode::NONE, true, false, false, false},
        {false, false, true, EnemyRecycleMode::TRIGGER, false, true, true, true},
        {true, true, false, EnemyRecycleMode::DISTANCE, false, false, false, false},
    };
    for (const Case& c : cases) {
        SpawnBench bench;
        WaveSpawnAsset asset = WaveRecord("Point", {{1}});
        asset.createEnemyImmediately = c.immediately;
        asset.createSpawnCollider = c.spawnBox;
        asset.createTriggerCollider = c.triggerBox;
        asset.recycleMode = c.recycle;
        // The recycle box is supplied in every case, so its being on depends on the mode alone:
        // TRIGGER arms it, NONE and DISTANCE do not.
        asset.recycleCollider = std::make_shared<BoxColliderInfo>(BoxAt(Vec3(0, 1, 30)));
        asset.activeCollider.rootTrans.localScale = Vec3(0);
        auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
        EXPECT_EQ(31, point.Owner().Layer());
        EXPECT_EQ(c.spawnOn, point.spawnCollider->Owner().ActiveSelf());
        EXPECT_EQ(c.activeOn, point.activeCollider->Owner().ActiveSelf());
        EXPECT_EQ(c.triggerOn, point.triggerCollider->Owner().ActiveSelf());
        EXPECT_EQ(c.recycleOn, point.recycleCollider->Owner().ActiveSelf());
        EXPECT_TRUE(point.spawnCollider->isTrigger);
        EXPECT_EQ(Vec3(1), point.activeCollider->Owner().LocalScale());
        // The correction is written into the caller's record as well, not just into the scene
        // object.
        EXPECT_EQ(Vec3(1), asset.activeCollider.rootTrans.localScale);
        // Only a point that spawns at once is driven by the battle before anything enters it.
        EXPECT_EQ(c.immediately ? 1u : 0u, bench.scene->allEnemySpawn.size());
    }
}

TEST(SpawnPointBoxes, TheActivationBoxArmsTheSpawnBoxWhichStartsThePointOnce) {
    SpawnBench bench;
    // Five enemies ten seconds apart: just the first can appear while the test runs, so a count of
    // 1 means the point has started.
    WaveSpawnAsset asset = WaveRecord("Point", {{5, 10}});
    asset.createSpawnCollider = false;
    asset.activeCollider = BoxAt(Vec3(0, 1, 0));
    auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
    point.Init();
    // The spawn box is still inactive here, and a body entering it must start nothing.
    bench.Enter(*point.spawnCollider);  // not armed yet
    EXPECT_EQ(0, bench.scene->EnemyCount());
    bench.Enter(*point.activeCollider);
    EXPECT_FALSE(point.activeCollider->Owner().ActiveSelf());
    EXPECT_TRUE(point.spawnCollider->Owner().ActiveSelf());
    bench.Enter(*point.spawnCollider);
    // The spawn box goes off as it fires, just as the activation box did, so neither can fire
    // twice.
    EXPECT_FALSE(point.spawnCollider->Owner().ActiveSelf());
    EXPECT_EQ(1, bench.scene->EnemyCount());
    ASSERT_EQ(1u, bench.scene->allEnemySpawn.size());
}

TEST(SpawnPointBoxes, EveryEntryIntoTheRecycleBoxRemovesThePointsLivingEnemiesWithoutAKill) {
    SpawnBench bench;
    WaveSpawnAsset asset = WaveRecord("Point", {{2}});
    asset.recycleMode = EnemyRecycleMode::TRIGGER;
    asset.recycleCollider = std::make_shared<BoxColliderInfo>(BoxAt(Vec3(0, 1, 30)));
    auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
    point.DoSpawn();
    bench.Step(3);
    ASSERT_EQ(2u, point.enemyList.size());
    bench.Enter(*point.recycleCollider);
    EXPECT_TRUE(point.enemyList.empty());
    EXPECT_EQ(0, bench.scene->EnemyCount());
    // Unlike the spawn box, this one stays active after it fires, so the next entry clears the
    // point again.
    EXPECT_TRUE(point.recycleCollider->Owner().ActiveSelf());
}

TEST(WaveSpawn, WavesFollowOneAnotherWithTheirDelaysIntervalsAndBreaks) {
    SpawnBench bench;
    // Read as count, interval, delay, break: two enemies half a second apart after one second,
    // then a hold; three enemies a quarter second apart after another second.
    WaveSpawnAsset asset = WaveRecord("Waves", {{2, 0.5f, 1, true}, {3, 0.25f, 1}});
    auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
    int allDead = 0;
    point.SetAllEnemiesDieCallback({&point, [&] { ++allDead; }});
    point.DoSpawn();
    point.DoSpawn();  // ignored while the waves run
    bench.StepSeconds(0.9f);
    EXPECT_EQ(0, bench.scene->EnemyCount());  // the first wave's delay
    // The clock now reads 1.1 s, just past the first enemy at 1.0. Half a second later it reads
    // 1.6, past the second at 1.5.
    bench.StepSeconds(0.2f);
    EXPECT_EQ(1, bench.scene->EnemyCount());
    bench.StepSeconds(0.5f);
    EXPECT_EQ(2, bench.scene->EnemyCount());
    EXPECT_TRUE(point.isBreak);
    bench.StepSeconds(3);
    EXPECT_EQ(2, bench.scene->EnemyCount());  // the break holds the next wave
    bench.Living().front()->OnDead(false);
    bench.StepSeconds(3);
    EXPECT_EQ(1, bench.scene->EnemyCount());  // one is still alive
    // The break ends with the last living enemy, and this death counts towards it although its
    // flag differs from the one before.
    bench.Living().front()->OnDead(true);
    EXPECT_FALSE(point.isBreak);
    bench.StepSeconds(1.05f);
    EXPECT_EQ(1, bench.scene->EnemyCount());  // the second wave's delay, then one every quarter second
    // About 1.65 s after the break ended, the second wave's enemies of 1.0, 1.25 and 1.5 s are all
    // there.
    bench.StepSeconds(0.6f);
    EXPECT_EQ(3, bench.scene->EnemyCount());
    EXPECT_TRUE(point.allSpawned);
    // The field was empty once already, at the break, and nothing was reported: a wave point
    // reports all dead only when its waves have run out too.
    EXPECT_EQ(0, allDead);
    bench.KillAll();
    EXPECT_EQ(1, allDead);

    // A stop rewinds the waves to their counts as built, and a new start runs them again.
    point.DoStop();
    EXPECT_FALSE(point.allSpawned);
    EXPECT_EQ(2, asset.spawnInfo[0]->num);
    EXPECT_EQ(3, asset.spawnInfo[1]->num);
    point.DoSpawn();
    // The first wave's delay of one second applies again after the restart.
    bench.StepSeconds(1.1f);
    EXPECT_EQ(1, bench.scene->EnemyCount());
}

TEST(WaveSpawn, APausedPointsTimersStandStill) {
    SpawnBench bench;
    WaveSpawnAsset asset = WaveRecord("Waves", {{3, 0.5f, 0}});
    auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
    point.DoSpawn();
    bench.Step();
    EXPECT_EQ(1, bench.scene->EnemyCount());  // no delay: the first in the first frame
    point.DoPause(true);
    // Two seconds would be ample for both missing enemies, so a timer that ran on during the pause
    // would show here.
    bench.StepSeconds(2);
    EXPECT_EQ(1, bench.scene->EnemyCount());
    point.DoPause(false);
    // Covers the two remaining intervals, at about 0.5 and 1.0 s after the pause.
    bench.StepSeconds(1.05f);
    EXPECT_EQ(3, bench.scene->EnemyCount());
}

TEST(WaveSpawn, ACountOfZeroNeverRunsOut) {
    SpawnBench bench;
    // Here a count of 0 means without end, not none. The endless point reads its total
    // differently: there 0 makes nothing and a negative number has no end.
    WaveSpawnAsset asset = WaveRecord("Waves", {{0, 0, 0}});
    auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
    point.DoSpawn();
    bench.Step(6);
    EXPECT_EQ(6, bench.scene->EnemyCount());  // interval 0: one a frame
    EXPECT_FALSE(point.allSpawned);
}

TEST(WaveSpawn, TheNewEnemyStartsInItsPlacesStateWithAFreshPatrolInEachLife) {
    SpawnBench bench;
    WaveSpawnAsset asset = WaveRecord("Waves", {{2, 1}});
    // State and action belong to the place where the enemy appears, not to the wave that makes it.
    asset.spawnPoints[0]->pointState = StateKey::PATROL;
    asset.spawnPoints[0]->pointActionID = 2;
    auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
    point.DoSpawn();
    bench.Step();
    ASSERT_EQ(1u, bench.Living().size());
    SpawnTestDarove& darove = *bench.Living().front();
    EXPECT_EQ(BaseEnemy::PATROL_STATE, darove.startState);
    EXPECT_EQ(2, darove.startAction);
    EXPECT_EQ(EnemyType::E_MAN1, darove.GetEnemyType());
    EXPECT_EQ("E_1", darove.Owner().Name());
    EXPECT_EQ(Vec3(0, 0, 20), darove.Owner().Position());
    ASSERT_TRUE(darove.patrolInfo);
    // Leaves a mark on the first life's patrol. If the second life were given the same patrol, it
    // would start at point 3 instead of 0.
    darove.patrolInfo->pathIndex = 3;  // as a life on patrol leaves it
    const EnemyPatrolInfo* firstPatrol = darove.patrolInfo.get();

    darove.OnDead(true);
    // Switching the object off makes it free for reuse, so the wave's second enemy, due after one
    // second, is this same object again.
    darove.Owner().SetActive(false);  // back in its pool
    bench.StepSeconds(1.05f);
    ASSERT_EQ(1u, bench.Living().size());
    ASSERT_EQ(&darove, bench.Living().front());  // the same darove, in its second life
    EXPECT_EQ(2, darove.lives);
    EXPECT_NE(firstPatrol, darove.patrolInfo.get());
    EXPECT_EQ(0, darove.patrolInfo->pathIndex);
}

TEST(WaveSpawn, OnlyIdleAppearPatrolWaitAndShowHaveStatesOfTheirOwn) {
    // The first five keys have a state of their own. Every other key tried here, RUN and ATTACK
    // included, falls back to MOVE_STATE.
    const std::pair<StateKey, EnemyState*> cases[] = {
        {StateKey::IDLE, BaseEnemy::IDLE_STATE},     {StateKey::APPEAR, BaseEnemy::APPEAR_STATE},
        {StateKey::PATROL, BaseEnemy::PATROL_STATE}, {StateKey::WAIT, BaseEnemy::WAIT_STATE},
        {StateKey::SHOW, BaseEnemy::SHOW_STATE},     {StateKey::MOVE, BaseEnemy::MOVE_STATE},
        {StateKey::RUN, BaseEnemy::MOVE_STATE},      {StateKey::ATTACK, BaseEnemy::MOVE_STATE},
    };
    for (auto [key, state] : cases) EXPECT_EQ(state, EnemySpawnBase::GetEnemyStateByKey(key));
}

TEST(WeightedPick, CumulativeWeightsPickTheirBandAndTheTotalFallsToTheFirst) {
    // The numbers are upper bounds, not shares: 10, 30 and 60 give bands 10, 20 and 30 wide. A
    // roll takes the first entry whose bound lies above it, so 29.9 gives entry 1 and 30 gives
    // entry 2. A roll of 60 lies under no bound and falls back to entry 0.
    const std::vector<std::shared_ptr<WaveSpawnInfo>> entries = {
        Kind(EnemyType::E_MAN1, 10), Kind(EnemyType::E_MAN2, 30), Kind(EnemyType::E_WOMAN1, 60)};
    const std::pair<float, int> rolls[] = {{0, 0}, {9.9f, 0}, {10, 1}, {29.9f, 1}, {30, 2}, {59.9f, 2}, {60, 0}};
    for (auto [roll, picked] : rolls) EXPECT_EQ(picked, EnemySpawnBase::PickWeightedIndex(entries, roll)) << roll;
    // Bounds that fall instead of rise are accepted: 20 is under the first bound of 30, and the 10
    // behind it changes nothing.
    const std::vector<std::shared_ptr<WaveSpawnInfo>> falling = {Kind(EnemyType::E_MAN1, 30),
                                                                 Kind(EnemyType::E_MAN2, 10)};
    EXPECT_EQ(0, EnemySpawnBase::PickWeightedIndex(falling, 20));
}

// Builds a mini point's record with one enemy for each state given, in that order. The kinds
// alternate, and the x of each place equals its index, so a test can tell from a position which
// entry an enemy came from.
MiniSpawnAsset MiniRecord(const std::vector<StateKey>& states) {
    MiniSpawnAsset asset;
    asset.name = "Mini";
    asset.createSpawnCollider = true;
    asset.spawnCollider = BoxAt(Vec3(0, 1, 10));
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto entry = std::make_shared<MiniSpawnInfo>();
        entry->type = i % 2 ? EnemyType::E_MAN2 : EnemyType::E_MAN1;
        entry->stateKey = states[i];
        entry->anchorTrans.position = Vec3(static_cast<float>(i), 0, 15);
        asset.spawnInfos.push_back(entry);
    }
    return asset;
}

TEST(MiniSpawn, MakesItsListInOrderAndHoldsShowEnemiesUntilTriggered) {
    SpawnBench bench;
    MiniSpawnAsset asset = MiniRecord({StateKey::IDLE, StateKey::SHOW, StateKey::WAIT});
    auto& point = static_cast<MiniEnemySpawn&>(MiniEnemySpawn::CreateFromAsset(asset));
    point.DoSpawn();
    point.DoSpawn();  // a second start while the chain runs is ignored
    bench.Step(4);
    EXPECT_TRUE(point.allSpawned);
    ASSERT_EQ(2u, point.enemyList.size());  // the SHOW enemy is held, not registered
    EXPECT_EQ(2, bench.scene->EnemyCount());
    ASSERT_EQ(1u, point.showEnemy.size());
    // Entries 0 and 2 of the record sit next to each other in the list, because entry 1 is the
    // held SHOW enemy.
    EXPECT_EQ(Vec3(0, 0, 15), point.enemyList[0]->Owner().Position());
    EXPECT_EQ(Vec3(2, 0, 15), point.enemyList[1]->Owner().Position());
    point.DoSpawn();  // all made: ignored
    EXPECT_EQ(2u, point.enemyList.size());

    point.DoTrigger();
    point.DoTrigger();  // once only
    EXPECT_EQ(3u, point.enemyList.size());
    EXPECT_TRUE(point.showEnemy.empty());
    // Every enemy has been woken exactly once, the two that were free before the trigger as well
    // as the released one.
    for (const Ref<BaseEnemy>& enemy : point.enemyList) EXPECT_EQ(1, dynamic_cast<SpawnTestDarove&>(*enemy).wakes);
}

TEST(MiniSpawn, ReportsAllDeadWheneverItsListEmptiesAndAShowEnemyMadeAfterTheTriggerJoinsAtOnce) {
    SpawnBench bench;
    MiniSpawnAsset asset = MiniRecord({StateKey::IDLE, StateKey::SHOW});
    asset.resetAfterAllSpawn = true;
    auto& point = static_cast<MiniEnemySpawn&>(MiniEnemySpawn::CreateFromAsset(asset));
    int allDead = 0;
    point.SetAllEnemiesDieCallback({&point, [&] { ++allDead; }});
    // The trigger comes before there is anything to release. The point remembers it, so the SHOW
    // enemy made later goes straight into the list.
    point.DoTrigger();
    point.DoSpawn();
    bench.Step(4);
    EXPECT_EQ(2u, point.enemyList.size());  // triggered before: the SHOW enemy is not held
    EXPECT_TRUE(point.showEnemy.empty());
    EXPECT_FALSE(point.allSpawned);  // rewound for another round
    bench.KillAll();
    // A mini point reports on an empty list even though `allSpawned` is false here, where a wave
    // point would wait.
    EXPECT_EQ(1, allDead);
    // With `resetAfterAllSpawn` set, the rewind lets this start run the list again; without it a
    // start after the last enemy is ignored.
    point.DoSpawn();
    bench.Step(4);
    EXPECT_EQ(2u, point.enemyList.size());
}

// Builds an endless point's record with a single place. `maxSpawn` is the total the point may
// make, `limit` the number of living enemies at which it holds back, `duration` the length of a
// spawning phase and `cold` the pause after it, both in seconds.
EndlessSpawnAsset EndlessRecord(int maxSpawn, int limit, float interval, float duration, float cold) {
    EndlessSpawnAsset asset;
    asset.name = "Endless";
    asset.createSpawnCollider = true;
    asset.spawnCollider = BoxAt(Vec3(0, 1, 10));
    asset.maxSpawn = maxSpawn;
    asset.maxLimitNum = limit;
    asset.interval = interval;
    asset.duration = duration;
    asset.waveColdDown = cold;
    auto place = std::make_shared<WavePoint>();
    place->info.position = Vec3(0, 0, 25);
    asset.wavePoint.push_back(place);
    asset.enemyInfo = {Kind(EnemyType::E_MAN1, 1), Kind(EnemyType::E_MAN2, 2)};
    return asset;
}

TEST(EndlessSpawn, PhasesOfOneEnemyPerIntervalAlternateWithPauses) {
    SpawnBench bench;
    EndlessSpawnAsset asset = EndlessRecord(-1, 50, 0.5f, 1.2f, 2);
    auto& point = static_cast<EndlessEnemySpawn&>(EndlessEnemySpawn::CreateFromAsset(asset));
    point.DoSpawn();
    bench.Step();
    EXPECT_EQ(1, bench.scene->EnemyCount());  // the first in the first frame
    bench.StepSeconds(1.15f);
    EXPECT_EQ(3, bench.scene->EnemyCount());  // 0.5 and 1.0 s; the phase ends at 1.2 s
    // The clock is near 2.7 s, inside the pause that lasts from 1.2 to 3.2 s.
    bench.StepSeconds(1.5f);
    EXPECT_EQ(3, bench.scene->EnemyCount());  // the pause
    bench.StepSeconds(1);
    // By about 3.7 s the new phase has made one enemy, and the next falls due right at the edge,
    // hence at least 4 and no exact count.
    EXPECT_GE(bench.scene->EnemyCount(), 4);
    bench.KillAll();
    EXPECT_FALSE(point.allSpawned);  // a negative total never runs out
}

TEST(EndlessSpawn, SkipsWhileTheBattleHoldsTooManyAndStopsAtItsTotal) {
    SpawnBench bench;
    // A phase of 100 s keeps pauses out of this test, so nothing but the limit and the total can
    // stop the point.
    EndlessSpawnAsset asset = EndlessRecord(3, 2, 0.2f, 100, 1);
    auto& point = static_cast<EndlessEnemySpawn&>(EndlessEnemySpawn::CreateFromAsset(asset));
    int allDead = 0;
    point.SetAllEnemiesDieCallback({&point, [&] { ++allDead; }});
    point.DoSpawn();
    // One second holds about five intervals. The turns skipped at the limit must not use up the
    // total of 3, or no enemy would be left to make after the death below.
    bench.StepSeconds(1);
    EXPECT_EQ(2, bench.scene->EnemyCount());  // the limit
    bench.Living().front()->OnDead(false);
    bench.StepSeconds(0.25f);
    EXPECT_EQ(2, bench.scene->EnemyCount());
    EXPECT_TRUE(point.allSpawned);
    bench.KillAll();
    EXPECT_EQ(1, allDead);
}

TEST(EndlessSpawn, ANoneTotalMakesNothingAndTheCloseBoxStopsThePoint) {
    SpawnBench bench;
    EndlessSpawnAsset none = EndlessRecord(0, 10, 0.2f, 10, 1);
    auto& idle = static_cast<EndlessEnemySpawn&>(EndlessEnemySpawn::CreateFromAsset(none));
    idle.DoSpawn();
    bench.StepSeconds(1);
    EXPECT_EQ(0, bench.scene->EnemyCount());
    // A point that makes nothing does not count as having finished either.
    EXPECT_FALSE(idle.allSpawned);

    EndlessSpawnAsset closing = EndlessRecord(-1, 10, 0.2f, 10, 1);
    closing.name = "Closing";
    closing.needCloseTrigger = true;
    closing.closeCollider = BoxAt(Vec3(0, 1, 40));
    auto& point = static_cast<EndlessEnemySpawn&>(EndlessEnemySpawn::CreateFromAsset(closing));
    point.DoSpawn();
    bench.Step();
    bench.Enter(*point.closeCollider);
    EXPECT_FALSE(point.isSpawn);
    EXPECT_FALSE(point.closeCollider->Owner().ActiveSelf());
    // How many were made before the stop does not matter, just that the number stays. A running
    // point would add about five in the next second.
    const int made = bench.scene->EnemyCount();
    bench.StepSeconds(1);
    EXPECT_EQ(made, bench.scene->EnemyCount());
}

TEST(SpawnLinks, AllDeadSpawnsTheLinkedPointAfterItsDelayAndALinkToALaterPointResolves) {
    SpawnBench bench;
    WaveSpawnAsset first = WaveRecord("First", {{1}});
    first.linkInfo->linked = true;
    first.linkInfo->linkedSpawnName = "Second";
    first.linkInfo->linkCondition = LinkCondition::ALL_DIE;
    first.linkInfo->linkEvnt = LinkEvnt::SPAWN;
    first.linkInfo->delay = 2;
    EndlessSpawnAsset second = EndlessRecord(1, 10, 1, 10, 1);
    second.name = "Second";
    auto& a = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(first));
    auto& b = static_cast<EndlessEnemySpawn&>(EndlessEnemySpawn::CreateFromAsset(second));
    // Links are stored by name and looked up in a second pass, after both points exist. Looked up
    // while the first was being built, "Second" would not have been there to find.
    a.DoFindLinkSpawn();
    b.DoFindLinkSpawn();
    ASSERT_EQ(&b, a.spawnLink->linkedSpawn.TryGet());
    a.DoSpawn();
    bench.Step();
    bench.KillAll();
    // The delay of 2 s counts from the last death: nothing at 1.9 s, started by 2.1 s.
    bench.StepSeconds(1.9f);
    EXPECT_FALSE(b.isSpawn);
    bench.StepSeconds(0.2f);
    EXPECT_TRUE(b.isSpawn);
}

TEST(SpawnSimulation, TheSnapshotCallbackFiresOnlyOnceTheLastEnemyHasBeenAskedFor) {
    SpawnBench bench;
    // The five seconds between the two enemies leave time to simulate a death while one is still
    // to be made.
    WaveSpawnAsset asset = WaveRecord("Waves", {{2, 5, 0}});
    auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
    int simulated = 0;
    point.SetSimulateAllDieCallback({&point, [&] { ++simulated; }});
    point.DoSpawn();
    bench.Step();
    point.RefreshSimulateList();
    point.OnSimulateEnemyDie(*point.enemyList[0]);
    EXPECT_EQ(0, simulated);  // the second enemy is still to come
    EXPECT_EQ(1u, point.enemyList.size());
    bench.StepSeconds(5.05f);
    // The list of simulated enemies is a snapshot. It has to be taken again, since the second
    // enemy arrived after the first one was made.
    point.RefreshSimulateList();
    // Loops over a copy of the list, so the loop stays valid whatever the calls do to the
    // original.
    for (const Ref<BaseEnemy>& enemy : std::vector<Ref<BaseEnemy>>(point.enemyList)) point.OnSimulateEnemyDie(*enemy);
    EXPECT_EQ(1, simulated);
    EXPECT_EQ(2u, point.enemyList.size());  // nothing really died
}

TEST(PatrolInfo, APathPatrolRestsWhereItsPointsSayAndWalksOnWhereTheyDoNot) {
    EnemyPatrolInfo patrol;
    patrol.patrolInPath = true;
    // Three path points resting 2, 0 and 0 seconds; the list's size before each push serves as the
    // point's z.
    for (float rest : {2.0f, 0.0f, 0.0f}) {
        auto point = std::make_shared<PatrolPathPoint>();
        point->transInfo.position = Vec3(rest, 0, static_cast<float>(patrol.patrolPath.size()));
        point->resetTime = rest;
        patrol.patrolPath.push_back(point);
    }
    patrol.SetPatrolCenter(Vec3(0));
    EXPECT_FLOAT_EQ(2, patrol.patrolRestTime);  // the first point's rest, taken at the start
    // `pathIndex` names the point to walk to next, so it is already 1 while the rest belonging to
    // point 0 runs.
    EXPECT_EQ(1, patrol.pathIndex);
    EXPECT_TRUE(patrol.InRest(1.5f, Vec3(0)));
    // 1.5 s of the 2 are used and this call asks for 1.0 more. The rest runs out during the call,
    // which still answers true; the next call is the first to say false.
    EXPECT_TRUE(patrol.InRest(1.0f, Vec3(0)));
    EXPECT_FALSE(patrol.InRest(0.1f, Vec3(0)));  // walking
    patrol.ResetPatrolRestTime();                // reached point 1, which has no rest
    // A point without a rest leaves a time below zero, not at zero, so InRest lets the walk go on
    // at once.
    EXPECT_LT(patrol.patrolRestTime, 0);
    EXPECT_EQ(2, patrol.pathIndex);
    patrol.ResetPatrolRestTime();
    EXPECT_EQ(0, patrol.pathIndex);  // wraps
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST(SpawnExport, APointPlacedInTheSceneWritesItselfBackIntoTheBuildersRecord) {
    testing::SpawnBench bench;
    ScenePrefabs& builder = bench.world.CreateObject("Level").AddComponent<ScenePrefabs>();
    WaveSpawnAsset asset = testing::WaveRecord("Placed", {{3, 1, 2}});
    // The point is moved and also turned, so a box written back in world space could not pass for
    // a local one.
    asset.rootTrans.position = Vec3(4, 0, 12);
    asset.rootTrans.rotation = Vec3(0, 90, 0);
    asset.spawnCollider.size = Vec3(6, 3, 2);
    auto& point = static_cast<WaveEnemySpawn&>(WaveEnemySpawn::CreateFromAsset(asset));
    point.Copy2Asset();
    ASSERT_EQ(1u, builder.EditedLevel().waveSpawns.size());
    const WaveSpawnAsset& written = *builder.EditedLevel().waveSpawns[0];
    EXPECT_EQ("Placed", written.name);
    EXPECT_NEAR(4, written.rootTrans.position.x, 1e-4f);
    EXPECT_NEAR(90, written.rootTrans.rotation.y, 1e-3f);
    EXPECT_TRUE(written.createSpawnCollider);
    EXPECT_EQ(Vec3(6, 3, 2), written.spawnCollider.size);
    // Still 10 along z, as in the point's own space; the quarter turn would have carried it over
    // to x in world space.
    EXPECT_NEAR(10, written.spawnCollider.rootTrans.position.z, 1e-4f);
    // Equal shared pointers, not equal contents: both records now refer to the same wave entries,
    // and a change through one shows in the other.
    EXPECT_EQ(asset.spawnInfo, written.spawnInfo);  // the lists are handed over as they are
    // The record had no recycle box, and the export writes none rather than an empty one.
    EXPECT_EQ(nullptr, written.recycleCollider);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST(PatrolInfo, AFreePatrolPicksWalkableTargetsNoNearerThanAThirdOfItsRadius) {
    World world;
    SceneObject& ground = world.CreateObject("Ground");
    ground.AddComponent<BoxCollider>().size = Vec3(40, 0.2f, 40);
    // The slab is 0.2 thick, so lowering it by 0.1 puts its top face at y = 0, the height the
    // targets are checked against.
    ground.SetPosition(Vec3(0, -0.1f, 0));
    NavSurface& surface = ground.AddComponent<NavSurface>();
    // The surface is baked before any search, since DoFindPatrolPoint needs walkable ground to
    // find a target on.
    ASSERT_TRUE(surface.Bake());
    EnemyPatrolInfo patrol;
    patrol.SetPatrolCenter(Vec3(0));
    EXPECT_GE(patrol.patrolRestTime, EnemyPatrolInfo::kMinRest);
    EXPECT_FALSE(patrol.findPatrolTargetInRest);
    int found = 0;
    for (int i = 0; i < 200; ++i) {
        // A search may fail and says so by returning false; `patrolTarget` is read after a success
        // only.
        if (!patrol.DoFindPatrolPoint(Vec3(0))) continue;
        ++found;
        const Vec3 target = patrol.patrolTarget;
        // Both sides are squared distances with a radius of 3, so `kNearShare` is a share of the
        // squared radius, not of the radius.
        EXPECT_GE(glm::dot(target, target), 3 * 3 * EnemyPatrolInfo::kNearShare);
        EXPECT_LE(glm::length(Vec2(target.x, target.z)), 2 * 3 + 0.01f);  // near the candidate, near the centre
        EXPECT_NEAR(0, target.y, 0.3f);
    }
    // Guards the loop above: with no target found, none of its checks would have run. More than a
    // quarter of the 200 searches must succeed.
    EXPECT_GT(found, 50);
}

}  // namespace
}  // namespace mortwake
