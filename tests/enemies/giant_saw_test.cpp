/*
 * Drives two bosses through their cycles of waiting, attacking and recovering. The elite walks
 * until a cooldown sends it into a charge; the big one keeps to its post, wakes on a timer, then
 * sweeps, slams or is stunned by chest damage. Tests often set a countdown by hand to keep the
 * wait short, then step until the state changes. For the big one's waking, sweep and slam they
 * also call OnActionEnd with the matching key, which takes it back to the move state.
 */
#include "boss_stage.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_big_saw.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_elite_saw.h"
#include "enemies/enemy_state.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"

namespace mortwake::testing {
namespace {

using GiantSawTest = BossStage;

TEST_F(GiantSawTest, TheEliteSawChargesAfterItsCooldownOfWalkingAndUsesTheHeadBar) {
    EnemyTestTarget& target = AddTarget({0, 0, 30});
    auto& elite = AddBoss<EnemyEliteSaw>({0, 0, 0}, EnemyType::E_ELITESAW, BaseEnemy::MOVE_STATE);
    EXPECT_FALSE(Bar().shown);
    EXPECT_TRUE(elite.hpSlider);
    elite.sprintCD = 1;
    // sprintCD is the value the count restarts from, sprintCdCounter the count itself; both are
    // set so that the first charge comes after 1 s. The 40 steps below (0.89 s) must not be
    // enough, and 0.3 s more must be.
    elite.sprintCdCounter = 1;
    Step(static_cast<int>(0.9f / kFrame));
    EXPECT_EQ(BaseEnemy::MOVE_STATE, elite.State());
    ASSERT_TRUE(StepUntil([&] { return elite.State() == BaseEnemy::SKILL_STATE; }, 0.3f));
    EXPECT_TRUE(elite.sprintWarning->ActiveSelf());
    // Entering the skill state only starts the wind-up, with the warning shown; the charge proper
    // begins when inSprintMove turns true.
    ASSERT_TRUE(StepUntil([&] { return elite.inSprintMove; }, 3)) << "the wind-up never ended";
    ASSERT_TRUE(StepUntil([&] { return elite.State() == BaseEnemy::MOVE_STATE; }, elite.sprintDuration + 1));
    // The count has gone back to sprintCD; the tolerance leaves room for steps already counted
    // down since.
    EXPECT_NEAR(elite.sprintCD, elite.sprintCdCounter, 0.2f);
    EXPECT_FALSE(elite.sprintEffect->ActiveSelf());
    EXPECT_FALSE(elite.inSprintMove);

    // A break restarts the count, and a hit flinches it as any darove.
    elite.DoSprint();
    elite.OnSkillBreak();
    EXPECT_TRUE(elite.inSprintBreak);
    EXPECT_FLOAT_EQ(elite.sprintCD, elite.sprintCdCounter);
    elite.OnSkillEnd();
    elite.OnHit(Hit(1));
    EXPECT_EQ(BaseEnemy::HURT_STATE, elite.State());
    elite.OnHit(Hit(1e9f));
    // A second deadly hit on the dead body must not report another death.
    elite.OnHit(Hit(1e9f));
    EXPECT_EQ(1u, deaths.size());
    for (const Ref<EnemyCollider>& part : elite.bodyColliders) EXPECT_FALSE(part->collider->Enabled());
    (void)target;
}

TEST_F(GiantSawTest, TheBigSawWaitsWakesSweepsOnItsTimerAndSlamsFirstWhenBothAreDue) {
    AddTarget({8, 0, 6});
    auto& big = AddBoss<EnemyBigSaw>({0, 0, 0}, EnemyType::E_BIGSWA, BaseEnemy::WAIT_STATE);
    EXPECT_FALSE(Bar().shown);
    const Vec3 post = big.Owner().Position();
    // Stops 0.3 s short of the wake-up time to show that it does not wake early.
    Step(static_cast<int>((big.timeWakeUp - 0.3f) / kFrame));
    EXPECT_EQ(BaseEnemy::WAIT_STATE, big.State());
    ASSERT_TRUE(StepUntil([&] { return big.State() == BaseEnemy::WAKEUP_STATE; }, 1));
    big.OnActionEnd(StateKey::WAKEUP);
    ASSERT_EQ(BaseEnemy::MOVE_STATE, big.State());

    // Sweeps come every actionTime of standing; the target beyond +5 m along x sends the sweep right.
    big.curActionTime = 0.2f;
    ASSERT_TRUE(StepUntil([&] { return big.State() == BaseEnemy::ATTACK_STATE; }, 0.5f));
    EXPECT_FLOAT_EQ(big.actionTime, big.curActionTime);
    const int action = AnimatorOf(big).GetInt("ActionID");
    // An attack may take another ActionID, and the direction is checked for 0 alone, where 1
    // stands for right.
    if (action == 0) {
        EXPECT_EQ(1, AnimatorOf(big).GetInt("OnAttackInt"));
    }
    Step(30);
    EXPECT_EQ(BaseEnemy::ATTACK_STATE, big.State());  // its attack step never repeats or ends the blow
    big.OnActionEnd(StateKey::ATTACK);
    Step();
    EXPECT_EQ(BaseEnemy::MOVE_STATE, big.State());
    EXPECT_LT(glm::length(post - big.Owner().Position()), 0.01f);  // it never walks

    // With both counts at zero the slam wins and only its own count restarts. The sweep's stays at
    // 0, so it is still due after the slam.
    big.curSkillTime = 0;
    big.curActionTime = 0;
    Step();
    EXPECT_EQ(BaseEnemy::SKILL_STATE, big.State());
    EXPECT_FLOAT_EQ(big.skillCdTime, big.curSkillTime);
    EXPECT_FLOAT_EQ(0, big.curActionTime);
    big.OnActionEnd(StateKey::SPECIAL);
    Step();
    EXPECT_EQ(BaseEnemy::MOVE_STATE, big.State());
}

TEST_F(GiantSawTest, TheBigSawSweepsStraightAheadWithNoTargetToAimAt) {
    auto& big = AddBoss<EnemyBigSaw>({0, 0, 0}, EnemyType::E_BIGSWA, BaseEnemy::MOVE_STATE);
    ASSERT_EQ(nullptr, big.Target());
    int sweeps = 0;
    // Which attack comes varies from call to call, so 40 tries are made and those with another
    // ActionID are skipped.
    for (int i = 0; i < 40; ++i) {
        // A value the sweep does not use, so that a 0 left from an earlier round cannot pass for a
        // fresh one.
        AnimatorOf(big).SetInt("OnAttackInt", -1);
        big.OnAttack();
        if (AnimatorOf(big).GetInt("ActionID") != 0) continue;
        ++sweeps;
        EXPECT_EQ(0, AnimatorOf(big).GetInt("OnAttackInt"));
    }
    // Without this the test would pass even if no sweep had ever been checked.
    EXPECT_GT(sweeps, 0);
}

TEST_F(GiantSawTest, TheSlamDropsTwentyObjectsASideAndTheNextSlamDropsTheSameAgain) {
    AddTarget({0, 0, 6});
    SceneObject& left = world.CreateObject("LeftDrop");
    left.SetPosition({-4, 8, 4});
    SceneObject& right = world.CreateObject("RightDrop");
    right.SetPosition({4, 8, 4});
    // The drop points must be on the scene before the boss is made, since it already holds them
    // when AddBoss returns.
    scene->leftPoints = &left;
    scene->rightPoints = &right;
    auto& big = AddBoss<EnemyBigSaw>({0, 0, 0}, EnemyType::E_BIGSWA, BaseEnemy::MOVE_STATE);
    ASSERT_EQ(&left, big.tranDropLeft.TryGet());
    big.StartDrop();
    Step(static_cast<int>((EnemyBigSaw::kDropDelay + 0.2f) / kFrame));
    EXPECT_EQ(1u, big.listLeftSkillDrop.size());
    // One interval more than 20 objects need, so a 21st would show up in the count.
    Step(static_cast<int>(EnemyBigSaw::kDropInterval * 21 / kFrame));
    ASSERT_EQ(20u, big.listLeftSkillDrop.size());
    ASSERT_EQ(20u, big.listRightSkillDrop.size());
    SceneObject* first = big.listLeftSkillDrop.front().TryGet();
    ASSERT_TRUE(first);
    EXPECT_LT(first->Position().y, 8);  // it fell
    auto* box = first->GetComponent<EnemyAttackTrigger>();
    ASSERT_TRUE(box);
    EXPECT_EQ(&big, box->Enemy());
    big.StartDrop();
    Step(static_cast<int>((EnemyBigSaw::kDropDelay + EnemyBigSaw::kDropInterval * 21) / kFrame));
    EXPECT_EQ(20u, big.listLeftSkillDrop.size());
    // The same object at the front, and still 20 in the list, show that the second slam reuses the
    // first one's objects.
    EXPECT_EQ(first, big.listLeftSkillDrop.front().TryGet());
}

TEST_F(GiantSawTest, ChestDamageStunsTheBigSawAndMoreOfItLengthensTheStun) {
    AddTarget({0, 0, 6});
    auto& big = AddBoss<EnemyBigSaw>({0, 0, 0}, EnemyType::E_BIGSWA, BaseEnemy::MOVE_STATE);
    // The chest damage that brings on a stun. If it were 100, the blow of 60 would not do, and the
    // second would bring the sum to 120 and stun; the count then returns to 0 instead of keeping
    // the extra 20.
    const float share = big.MaxHP() * big.curHurtPercent;
    big.OnHit(Hit(share * 2, HumanBone::Spine));  // not the chest: no stun, no flinch
    EXPECT_EQ(BaseEnemy::MOVE_STATE, big.State());
    big.OnHit(Hit(share * 0.6f, HumanBone::Chest));
    EXPECT_EQ(BaseEnemy::MOVE_STATE, big.State());
    big.OnHit(Hit(share * 0.6f, HumanBone::Chest));
    ASSERT_EQ(BaseEnemy::STUN_STATE, big.State());
    EXPECT_FLOAT_EQ(0, big.curHurtCount);
    ASSERT_TRUE(StepUntil([&] { return AnimatorOf(big).CurrentStateName() == "Stun"; }, 1));
    Step(static_cast<int>(3 / kFrame));
    EXPECT_LT(big.curStunTime, big.StunTime - 2.5f);
    big.OnHit(Hit(share * 1.2f, HumanBone::Chest));
    // The stun is lengthened by setting its clock back to the full StunTime, not by adding to what
    // was left.
    EXPECT_FLOAT_EQ(big.StunTime, big.curStunTime);
    ASSERT_TRUE(StepUntil([&] { return big.State() == BaseEnemy::MOVE_STATE; }, big.StunTime + 3))
        << "the stun never ended";
    big.OnHit(Hit(1e9f, HumanBone::Head));
    EXPECT_TRUE(big.IsDead());
    EXPECT_EQ(1u, deaths.size());
}

}  // namespace
}  // namespace mortwake::testing
