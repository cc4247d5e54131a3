/*
 * Drives a twin boss through its fight by hand: the tests step the world, send damage and
 * animation ends themselves, and read the boss's state, counters and held copies after each move.
 * A target is added before the boss, and most tests then end the entrance, because the boss begins
 * in its appear state whatever it is given. Two cooldown counters decide between a skill and a
 * plain blow, while a bus message, or the dragged breaker reaching a volume, marks the arrival.
 * What the boss shares with the stage is checked too: the enemy list, the death reports and the
 * bus's handler count.
 */
#include <cmath>
#include <limits>

#include "app/global_message.h"
#include "boss_stage.h"
#include "enemies/enemy_bomber.h"
#include "enemies/enemy_state.h"
#include "enemies/enemy_twins.h"
#include "enemies/nav_mesh_breaker.h"
#include "enemies/oil_drum.h"

namespace mortwake::testing {
namespace {

// Keeps the bus at hand because the boss adds a handler to it on entering and has to take it off
// again, both on death and when switched off.
class TwinsBossTest : public BossStage {
protected:
    void SetUp() override {
        BossStage::SetUp();
        bus = &world.CreateObject("Bus").AddComponent<GlobalMessage>();
    }
    // Asks for the move state, which the boss replaces with its entrance, so a test that wants the
    // chase has to call OnActionEnd for APPEAR first.
    EnemyTwins& AddTwins(const Vec3& at = {0, 0, 0}) {
        return AddBoss<EnemyTwins>(at, EnemyType::E_TWINS, BaseEnemy::MOVE_STATE);
    }
    GlobalMessage* bus = nullptr;
};

TEST_F(TwinsBossTest, ItSlidesInSidewaysThenChasesAndStrikesLethallyOnlyOnceArrived) {
    EnemyTestTarget& target = AddTarget({0, 0, 8});
    EnemyTwins& twins = AddTwins();
    EXPECT_EQ(BaseEnemy::APPEAR_STATE, twins.State());  // whatever the spawn entry says
    EXPECT_TRUE(Bar().shown);
    EXPECT_TRUE(twins.breakerCopy);
    const Vec3 start = twins.Owner().Position();
    Step(20);
    // Projecting the movement on the boss's own right axis makes the sign tell the side: below
    // -0.2 is a slide to the left.
    const Vec3 slid = twins.Owner().Position() - start;
    EXPECT_LT(glm::dot(slid, twins.Owner().Right()), -0.2f);  // to its left
    twins.OnActionEnd(StateKey::APPEAR);
    ASSERT_EQ(BaseEnemy::MOVE_STATE, twins.State());
    // Counters at 100 cannot run out within the 15 allowed below, so neither skill comes due and
    // the chase has to end in a plain blow.
    twins.oilDrumCDCounter = twins.bomberCDCounter = 100;
    ASSERT_TRUE(StepUntil([&] { return !target.blows.empty(); }, 15));
    EXPECT_FLOAT_EQ(twins.normalDamage, target.blows.front().damage);

    bus->SendGlobalMessage(GameMessageType::BossArrivePosition);
    EXPECT_TRUE(twins.isArrive);
    // The first blow has to be over before the next one can start; the new blow is the one that
    // must pick up the arrival and carry infinite damage.
    twins.OnActionEnd(StateKey::ATTACK);
    twins.SetState(BaseEnemy::MOVE_STATE);
    Step();
    ASSERT_EQ(BaseEnemy::ATTACK_STATE, twins.State());
    EXPECT_TRUE(std::isinf(twins.damage));
    EXPECT_EQ(1, AnimatorOf(twins).GetInt("ActionID"));
}

TEST_F(TwinsBossTest, ADueDrumGoesBeforeADueBomberAndAFlinchKeepsTheDrumForTheNextFetch) {
    AddTarget({0, 0, 40});
    EnemyTwins& twins = AddTwins();
    twins.OnActionEnd(StateKey::APPEAR);
    // Zero means due. With both counters at zero the choice rests on priority alone, and the drum
    // has to win.
    twins.oilDrumCDCounter = 0;
    twins.bomberCDCounter = 0;
    Step();
    ASSERT_EQ(BaseEnemy::SKILL_STATE, twins.State());
    EXPECT_EQ(EnemyTwins::SKILL_TWINS::OILDRUM, twins.curSkill);
    twins.DoGetOilDrum();
    ASSERT_TRUE(twins.drumCopy);
    // The raw pointer is kept to prove identity later: the flinch only hides the drum, and the
    // next fetch must show this same object, not make a second one.
    OilDrum* drum = twins.drumCopy.TryGet();
    twins.OnHit(Hit(twins.MaxHP() * twins.hurtHpPercent));
    EXPECT_EQ(BaseEnemy::HURT_STATE, twins.State());
    EXPECT_FALSE(drum->Owner().ActiveSelf());
    twins.DoGetOilDrum();
    EXPECT_EQ(drum, twins.drumCopy.TryGet());
    EXPECT_TRUE(drum->Owner().ActiveSelf());
    twins.DoThrowOilDrum();
    EXPECT_FALSE(twins.drumCopy);
    EXPECT_TRUE(drum->IsActive());
    twins.DoThrowOilDrum();  // nothing in hand: nothing thrown

    // The boss is still in its hurt state here, so the skill state is set by hand to let the
    // skill's end lead back to moving, from where the next step chooses again.
    twins.SetState(BaseEnemy::SKILL_STATE);
    twins.OnActionEnd(StateKey::SKILL);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, twins.State());
    Step();
    EXPECT_EQ(EnemyTwins::SKILL_TWINS::BOMBER, twins.curSkill);  // still due from before
}

TEST_F(TwinsBossTest, AThrownBomberJoinsTheFightAndLeavesTheListAtItsBurstWithoutAKill) {
    AddTarget({0, 0, 20});
    EnemyTwins& twins = AddTwins();
    twins.OnActionEnd(StateKey::APPEAR);
    // Counts are compared with this one, so the test does not depend on how many enemies the fight
    // already lists.
    const int before = scene->EnemyCount();
    twins.DoThrowBomber();
    ASSERT_TRUE(StepUntil([&] { return scene->EnemyCount() == before + 1; }, 3)) << "no bomber came";
    EXPECT_FALSE(twins.bomberMesh->ActiveSelf());
    BaseEnemy* bomber = nullptr;
    for (const Ref<BaseEnemy>& enemy : scene->GetEnemys()) {
        if (enemy && enemy->EType() == EnemyType::E_BOMBER) bomber = enemy.TryGet();
    }
    ASSERT_TRUE(bomber);
    EXPECT_NE(BaseEnemy::DEAD_STATE, bomber->State());
    // Far more damage than any health in play, so the bomber bursts at once; the steps after it
    // give the burst time to take it off the list.
    bomber->OnHit(Hit(1e9f));
    Step(5);
    EXPECT_EQ(before, scene->EnemyCount());
    EXPECT_TRUE(deaths.empty());  // no spawn point heard of it
}

TEST_F(TwinsBossTest, AFlinchDuringABlowIsNotCutShortByTheBlowsEnd) {
    AddTarget({0, 0, 1.5f});
    EnemyTwins& twins = AddTwins();
    twins.OnActionEnd(StateKey::APPEAR);
    twins.oilDrumCDCounter = twins.bomberCDCounter = 100;
    ASSERT_TRUE(StepUntil([&] { return AnimatorOf(twins).CurrentStateName() == "Attack"; }, 10));
    // The hit lands while the Attack animation is running, so that animation's end may still
    // arrive during the flinch.
    twins.OnHit(Hit(twins.MaxHP() * twins.hurtHpPercent + 1));
    ASSERT_EQ(BaseEnemy::HURT_STATE, twins.State());
    // Time for a late end of the blow to show itself: it must not move the boss out of the hurt
    // state, which only the flinch's own end may do.
    Step(10);
    EXPECT_EQ(BaseEnemy::HURT_STATE, twins.State());
    EXPECT_TRUE(StepUntil([&] { return twins.State() == BaseEnemy::MOVE_STATE; }, 5)) << "the flinch never ended";
}

TEST_F(TwinsBossTest, FlinchesComeOncePerShareOfHealthAndDeathLeavesTheBus) {
    AddTarget({0, 0, 40});
    EnemyTwins& twins = AddTwins();
    twins.OnActionEnd(StateKey::APPEAR);
    // Taken with the boss registered, so one less than this is the bus without it.
    const int handlers = bus->HandlerCount();
    const float share = twins.MaxHP() * twins.hurtHpPercent;
    // Nine tenths of a share must not cause a flinch. With a share of 100, the hits add up to 90,
    // and the next one of 11 brings 101, which crosses it; the sum then restarts at 0 and the
    // extra 1 is not carried over.
    for (int i = 0; i < 9; ++i) twins.OnHit(Hit(share / 10));
    EXPECT_EQ(BaseEnemy::MOVE_STATE, twins.State());
    twins.OnHit(Hit(share / 10 + 1));
    EXPECT_EQ(BaseEnemy::HURT_STATE, twins.State());
    EXPECT_FLOAT_EQ(0, twins.hurtHp);
    // A deadly hit followed by an explicit OnDead must still report a single death.
    twins.OnHit(Hit(1e9f));
    twins.OnDead(false);
    EXPECT_EQ(1u, deaths.size());
    EXPECT_EQ(handlers - 1, bus->HandlerCount());
    // A boss taken away without a death (a lost stage) leaves the bus too.
    EnemyTwins& other = AddTwins({5, 0, 0});
    EXPECT_EQ(handlers, bus->HandlerCount());
    other.Owner().SetActive(false);
    EXPECT_EQ(handlers - 1, bus->HandlerCount());
}

TEST_F(TwinsBossTest, TheyArriveOnlyWhenTheBreakerTheyDragReachesTheArrivalVolume) {
    // The stage's arrival volume lies across the road's near end, about the world's origin, where a breaker
    // would stand before its first frame if it were left where it is made.
    SceneObject* gate = Template::Instantiate("Prefabs/ProcessObject/Volume_BossArrive");
    ASSERT_TRUE(gate);
    gate->SetPosition({0, 0, 0});
    gate->SetLocalScale({12, 1, 8});
    AddTarget({0, 0, 2});
    EnemyTwins& twins = AddTwins({0, 0, 30});
    ASSERT_TRUE(twins.breakerCopy);
    EXPECT_FLOAT_EQ(30, twins.breakerCopy->Owner().Position().z) << "it comes level with them at once";
    Step(10);
    EXPECT_FALSE(twins.isArrive) << "far from the volume, their blows must not kill yet";
    // Only the boss is moved. The breaker has to follow it into the volume within three steps for
    // the arrival to be noticed.
    twins.Owner().SetPosition({3, 0, 1});
    Step(3);
    EXPECT_TRUE(twins.isArrive);
}

}  // namespace
}  // namespace mortwake::testing
