/*
 * Drives an NPC's state machine from outside: a test makes an NPC, feeds it hits, orders,
 * game-state changes or enemies, and reads back its state, hit points and the messages heard.
 * SceneNpcBench adds a GameScene, a Player and a message counter to the world of StageBench, and
 * its helpers turn a template name or a damage number into one call. Orders and hits act within
 * the call, so they are checked at once, while following, burning and shooting need stepped time.
 * The last test goes through a process asset instead, to follow a death up to the task and the end
 * of the stage.
 */
#include "stage/scene_npc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_dot.h"
#include "battle/weapon_base.h"
#include "engine/scene/template.h"
#include "stage/area_arrive_task.h"
#include "stage_bench.h"

namespace mortwake {
namespace {

using testing::MakeTask;
using testing::StageBench;
using testing::StageBenchEnemy;

/// Counts the NPC deaths the bus hears.
class NpcDeathCounter : public Component, public IMessageHandler {
public:
    int deaths = 0, hurts = 0;
    // Registers on waking, so it counts from the moment it is added; SetUp adds it before a test
    // makes its first NPC.
    void OnWake() override { GlobalMessage::Instance()->RegisterMessageHandler(*this); }
    void HandleMessage(GameMessageType type) override {
        if (type == GameMessageType::NpcDie) ++deaths;
        if (type == GameMessageType::NPC_Hurt) ++hurts;
    }
};

/// A battle with a player and survivors made from their templates.
class SceneNpcBench : public StageBench {
protected:
    void SetUp() override {
        StageBench::SetUp();
        scene = &world.CreateObject("GameScene").AddComponent<GameScene>();
        hero = &player->AddComponent<Player>();
        scene->player = hero;
        // Written straight to the field, so no GameModeChanged goes out here, unlike in
        // GameState() below.
        scene->gameState = GamePlayingState::Playing;
        counter = &world.CreateObject("Counter").AddComponent<NpcDeathCounter>();
    }

    SceneNPC& Survivor(const std::string& look = "NPC_MAN", const Vec3& at = {0, 0, 0}) {
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate("Prefabs/NPC/" + look, nullptr, &errors);
        // The macro evaluates the streamed part only on failure, so front() is not reached on an
        // empty list. The checks are EXPECT_ because ASSERT_ needs a function returning void.
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_NE(nullptr, made);
        made->SetPosition(at);
        SceneNPC* npc = made->GetComponent<SceneNPC>();
        EXPECT_NE(nullptr, npc);
        // The first test reads these back: level 0 gives 500 hit points, and 3 ends up in the
        // object's name as NPC-3.
        npc->Init(0, NPCMoveAction::NORMAL_MOVE, 3, "Gun_AK47");
        return *npc;
    }
    void Hit(SceneNPC& npc, float damage) { npc.OnHit(damage, PlayerHurtType::Normal, Vec3(0), HurtEffect::NONE); }
    void GameState(GamePlayingState state) {
        // The field is set before the message goes out, because the broadcast carries just the
        // type and a handler has to read the new state from the scene.
        scene->gameState = state;
        Broadcast(GameMessageType::GameModeChanged);
    }

    GameScene* scene = nullptr;
    Player* hero = nullptr;
    NpcDeathCounter* counter = nullptr;
};

TEST_F(SceneNpcBench, EverySurvivorIsAnArmedNpcOnThePlayersLayerWithItsLevelsHitPoints) {
    for (const char* look : {"NPC_MAN", "NPC_WOMAN", "NPC_GIRL"}) {
        SceneNPC& npc = Survivor(look);
        EXPECT_EQ(8, npc.Owner().Layer()) << look;
        EXPECT_EQ("NPC", npc.Owner().Tag()) << look;
        EXPECT_EQ("NPC-3", npc.Owner().Name()) << look;
        EXPECT_FLOAT_EQ(500, npc.MaxHP()) << look;  // the table's row of level 0
        EXPECT_FLOAT_EQ(npc.MaxHP(), npc.HP()) << look;
        ASSERT_NE(nullptr, npc.Weapon()) << look;
        EXPECT_EQ(static_cast<int>(npc.Weapon()->GetWeaponType()), npc.weaponType) << look;
        EXPECT_EQ(StateKey::IDLE, npc.CurrentKey()) << look;
        EXPECT_EQ(&npc, npc.Weapon()->WeaponOwner()) << look;
    }
    Step(5);
    EXPECT_EQ(0, NewFaults());
}

TEST_F(SceneNpcBench, AFollowerStopsNearThePlayerAndSetsOffWhenThePlayerMovesAway) {
    SceneNPC& npc = Survivor();
    player->SetPosition({0, 0, 10});
    npc.SetMoveParam(NPCMoveAction::RUN);
    EXPECT_EQ(StateKey::MOVE, npc.CurrentKey());
    Step(2);
    EXPECT_EQ(StateKey::MOVE, npc.CurrentKey());

    // The player is brought close instead of waiting for the NPC to walk up, so the stop comes
    // within two frames.
    player->SetPosition({0, 0, 2.5f});
    Step(2);
    // The state object is compared because this wait is a sub state of following: the order still
    // stands, and the next move of the player sets the NPC off without a new one.
    EXPECT_EQ(&npc.IDLE_STATE, npc.State());
    EXPECT_TRUE(npc.IDLE_STATE.IsSubState());  // waiting, still a follower
    EXPECT_TRUE(npc.Following());

    player->SetPosition({0, 0, 8});
    Step(2);
    EXPECT_EQ(StateKey::MOVE, npc.CurrentKey());
}

TEST_F(SceneNpcBench, AHurtReturnsToWhatItInterruptedAndALateHurtEndLeavesTheDeadDead) {
    SceneNPC& npc = Survivor();
    player->SetPosition({0, 0, 10});
    npc.SetMoveParam(NPCMoveAction::NORMAL_MOVE);
    Hit(npc, 100);
    EXPECT_EQ(StateKey::HURT, npc.CurrentKey());
    EXPECT_FLOAT_EQ(400, npc.HP());
    EXPECT_EQ(1, counter->hurts);
    // Called by hand in place of the end of the hurt action. The way back leads to MOVE, the state
    // before the hit, not to IDLE.
    npc.OnActionEnd(StateKey::HURT);
    EXPECT_EQ(StateKey::MOVE, npc.CurrentKey());

    // This hit leaves 300, so the 1000 that follows kills while HURT is still current and its end
    // is still to be reported. That late report must not bring back the interrupted state.
    Hit(npc, 100);
    Hit(npc, 1000);  // killed during the flinch
    EXPECT_TRUE(npc.IsDead());
    npc.OnActionEnd(StateKey::HURT);
    EXPECT_TRUE(npc.IsDead());
    EXPECT_EQ(1, counter->deaths);
    Hit(npc, 10);
    EXPECT_EQ(1, counter->deaths);  // the dead take no hits
}

TEST_F(SceneNpcBench, ASpecialActionTakesHitsWithoutFlinchingButNotAFatalOne) {
    SceneNPC& npc = Survivor();
    // An action without an end of its own, so SPECIAL after the hit means there was no flinch, and
    // not that some timer is still running.
    npc.SetSpecialParam(1, SceneNPC::kUntilNextOrder, {}, {});
    Hit(npc, 200);
    EXPECT_EQ(StateKey::SPECIAL, npc.CurrentKey());
    EXPECT_FLOAT_EQ(300, npc.HP());
    npc.SetUnbeatable(true);
    // The same 1000 is dealt twice at 300 hit points: shielded it takes nothing, unshielded it
    // kills, so the shield alone makes the difference.
    Hit(npc, 1000);
    EXPECT_FLOAT_EQ(300, npc.HP());
    npc.SetUnbeatable(false);
    Hit(npc, 1000);
    EXPECT_TRUE(npc.IsDead());
}

TEST_F(SceneNpcBench, ARevivedNpcComesBackWithFullHealthToWhatItWasDoing) {
    SceneNPC& npc = Survivor();
    player->SetPosition({0, 0, 10});
    npc.SetMoveParam(NPCMoveAction::NORMAL_MOVE);
    // 600 against 500 hit points kills in one hit, with MOVE as the state to come back to.
    Hit(npc, 600);
    ASSERT_TRUE(npc.IsDead());
    npc.DoRebirth();
    EXPECT_FALSE(npc.IsDead());
    EXPECT_FLOAT_EQ(500, npc.HP());
    EXPECT_EQ(StateKey::MOVE, npc.CurrentKey());
}

TEST_F(SceneNpcBench, GameOverPausesTheNpcOnceAndTheRevivedBattleResumesIt) {
    SceneNPC& npc = Survivor();
    player->SetPosition({0, 0, 10});
    npc.SetMoveParam(NPCMoveAction::NORMAL_MOVE);
    GameState(GamePlayingState::GameOver);
    EXPECT_EQ(&npc.PAUSE_STATE, npc.State());
    // If this call stored the current state again, PAUSE would be its own return state and Playing
    // could not bring MOVE back.
    npc.DoPause(true);  // a second pause keeps what to return to
    // A change of game state is not enough to resume: Paused after GameOver leaves the NPC where
    // it is, and Playing frees it.
    GameState(GamePlayingState::Paused);
    EXPECT_EQ(&npc.PAUSE_STATE, npc.State());
    GameState(GamePlayingState::Playing);
    EXPECT_EQ(&npc.MOVE_STATE, npc.State());
}

TEST_F(SceneNpcBench, AnotherBurnRenewsTheFirstAndBurnsHurt) {
    SceneNPC& npc = Survivor();
    npc.OnGetDot(std::make_shared<PlayerDot>(10, 0.5f, 3, DotType::BURNING, false));
    // The third argument is the duration. The second burn does not add an entry; the one that
    // stays carries 5 instead of 3.
    npc.OnGetDot(std::make_shared<PlayerDot>(10, 0.5f, 5, DotType::BURNING, false));
    ASSERT_EQ(1u, npc.Dots().size());
    EXPECT_FLOAT_EQ(5, npc.Dots()[0]->duration);
    StepFor(1.2f);
    EXPECT_LT(npc.HP(), 500);
    // With the 1.2 s before, 7.2 s have passed, beyond the renewed 5 s, so the burn has run out
    // and left the list.
    StepFor(6);
    EXPECT_TRUE(npc.Dots().empty());
}

TEST_F(SceneNpcBench, ItShootsOnlyEnemiesWithinReachAndHeightAndGoesBackWhenTheyDie) {
    SceneNPC& npc = Survivor();
    // Both enemies below are nearer than 5 along z, at 3 and at 4, so height alone rules out the
    // first.
    npc.attackRadius = 5;
    auto enemyAt = [this](const Vec3& at) -> StageBenchEnemy& {
        StageBenchEnemy& enemy = Enemy(at);
        scene->enemyList.emplace_back(&enemy);
        return enemy;
    };
    enemyAt({0, 1.5f, 3});  // above the reach in height
    // The same 1.2 s is enough to pick the second enemy, so IDLE here is a refusal and not a
    // search that has yet to run.
    StepFor(1.2f);
    EXPECT_EQ(StateKey::IDLE, npc.CurrentKey());
    StageBenchEnemy& near = enemyAt({0, 0, 4});
    StepFor(1.2f);
    EXPECT_EQ(StateKey::ATTACK, npc.CurrentKey());
    EXPECT_EQ(&near, npc.CurrentEnemy());
    // The NPC already holds this target, so it has to drop it when the enemy is both gone from the
    // list and dead.
    scene->enemyList.clear();
    near.state = BaseEnemy::DEAD_STATE;
    Step(2);
    EXPECT_EQ(StateKey::IDLE, npc.CurrentKey());
}

TEST_F(SceneNpcBench, TheUnmannedGunRunsOutWithoutLosingAnEscort) {
    SceneObject& body = world.CreateObject("Ally");
    body.SetLayer(8);
    auto& ally = body.AddComponent<SceneNPC>();
    // Set before Init, which already puts an NPC of this kind into SPECIAL.
    ally.isNoMan = true;
    ally.timeDestroy = 1;
    ally.Init(0, NPCMoveAction::NORMAL_MOVE, 0, "Gun_AK47");
    EXPECT_EQ(StateKey::SPECIAL, ally.CurrentKey());
    // Outlasts the timeDestroy of 1 s. The end counts as dead but sends no NpcDie, the message the
    // counter listens for.
    StepFor(1.2f);
    EXPECT_TRUE(ally.IsDead());
    EXPECT_EQ(0, counter->deaths);
}

TEST_F(SceneNpcBench, TheDeathOfAnEscortedSurvivorLosesTheEscort) {
    // The area carries the name the task targets, and lies 105 m from the NPC's birth place at z
    // -45, so the escort cannot arrive before the hit.
    Area("Exit", {0, 0, 60});
    ProcessAsset asset;
    // ID 2 ties this entry to the control data of the task below and to GetCurrentNpc.
    asset.Npcs = {{.ID = 2, .Type = NPCType::NPC_WOMAN, .Gun = "Gun_AK47", .BirthPosition = {0, 0, -45}}};
    asset.MainTask = MakeTask(TaskType::ARRIVE_AREA);
    asset.MainTask->TargetArea = "Exit";
    asset.MainTask->NpcControlDatas = {
        {.ID = 2, .IsActivateNpc = true, .IsNpcFollow = true, .IsNpcConvoy = true, .IsNpcAttackTarget = true}};
    Run(asset);
    SceneNPC* npc = process->GetCurrentNpc(2);
    ASSERT_NE(nullptr, npc);
    EXPECT_EQ(StateKey::MOVE, npc->CurrentKey());
    EXPECT_TRUE(process->MainTask->Listening());
    EXPECT_TRUE(process->MainTask->isConvoyTask());
    Hit(*npc, 10000);
    EXPECT_TRUE(npc->IsDead());
    EXPECT_EQ(1, counter->deaths);
    // The task is held in Pause and not closed, so that a revive can still carry it on.
    EXPECT_EQ(ProcessState::Pause, process->MainTask->State);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ((std::pair<bool, bool>{false, true}), ends[0]);  // the revive is offered
    EXPECT_EQ(0, NewFaults());
}

}  // namespace
}  // namespace mortwake
