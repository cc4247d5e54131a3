/*
 * Drives the saw boss through chase, charge, traps, flinches, anger, death and a second life on a
 * stepped stage. The tests write cooldowns, hit counts and flags straight into the boss, then
 * either step frames until its state changes or call its handlers by hand, with OnActionEnd
 * standing for the end of a clip. `skillCD` holds the charge's countdown at index 0 and the trap's
 * at index 1, while `commonSkillCdCounter` is a pause that both share after a skill ends. State
 * objects are compared by address.
 */
#include <algorithm>
#include <cmath>

#include "boss_stage.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_saw.h"
#include "enemies/enemy_state.h"
#include "engine/core/describe.h"
#include "stage/trap_prop.h"

namespace mortwake::testing {
namespace {

class SawBossTest : public BossStage {
protected:
    EnemySaw& AddSaw(const Vec3& at, EnemyState* first = BaseEnemy::MOVE_STATE) {
        return AddBoss<EnemySaw>(at, EnemyType::E_SAW, first);
    }
    // Counts through the whole world, so a test must start with no traps of its own.
    int TrapsInWorld() { return static_cast<int>(world.FindComponents<TrapProp>().size()); }
};

TEST_F(SawBossTest, ItChasesStrikesShowsTheBossBarAndReportsOneDeathALife) {
    EnemyTestTarget& target = AddTarget({0, 0, 8});
    EnemySaw& saw = AddSaw({0, 0, 0});
    EXPECT_TRUE(Bar().shown);
    EXPECT_FALSE(saw.hpSlider);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, saw.State());
    ASSERT_TRUE(StepUntil([&] { return !target.blows.empty(); }, 20));
    EXPECT_FLOAT_EQ(saw.damage, target.blows.front().damage);

    saw.OnHit(Hit(100));
    EXPECT_FLOAT_EQ(saw.HP(), Bar().hp);
    EXPECT_FLOAT_EQ(saw.MaxHP(), Bar().maxHp);
    // Four ways to end a life follow one another here. The first hit kills, and the other three
    // calls must add no second report; the one that is kept says it was not a recycle.
    saw.OnHit(Hit(1e9f));
    saw.OnHit(Hit(1e9f));
    saw.OnDead(false);
    saw.DoRecycle();
    ASSERT_EQ(1u, deaths.size());
    EXPECT_FALSE(deaths[0].isRecycle);
    EXPECT_FALSE(Bar().shown);
    for (const Ref<SceneObject>& eye : saw.whiteEye) EXPECT_FALSE(eye->ActiveSelf());

    // A second life from the pool starts hittable, calm and in its first state, however the last one ended.
    saw.Owner().SetActive(true);
    saw.Init(EnemyType::E_SAW, BaseEnemy::WAIT_STATE, 0, {});
    EXPECT_EQ(BaseEnemy::WAIT_STATE, saw.State());
    EXPECT_FALSE(saw.anger);
    EXPECT_FLOAT_EQ(saw.MaxHP(), saw.HP());
    for (const Ref<EnemyCollider>& part : saw.bodyColliders) EXPECT_TRUE(part->collider->Enabled());
    for (const Ref<SceneObject>& eye : saw.whiteEye) EXPECT_TRUE(eye->ActiveSelf());
    // The total goes from one to two, so the guard against double reports was lifted by Init.
    saw.OnHit(Hit(1e9f));
    EXPECT_EQ(2u, deaths.size());
}

TEST_F(SawBossTest, AChargeWindsUpRunsStraightAndBreaksOnThePlayerCompoundingItsFactor) {
    EnemyTestTarget& target = AddTarget({0, 0, 12});
    EnemySaw& saw = AddSaw({0, 0, 0});
    // A factor of 2 makes the compounding below easy to read: base, base * 2, base * 4.
    saw.sprintAttack = 2;
    const float base = saw.damage;
    saw.skillCD = {0, 5};  // due exactly now: a counter at 0 is ready
    Step();
    ASSERT_EQ(BaseEnemy::SPRINT_STATE, saw.State());
    EXPECT_TRUE(saw.sprintWarning->ActiveSelf());
    EXPECT_EQ(EnemySaw::SAW_SKILL::SPRINT, saw.curSkill);
    const Vec3 start = saw.Owner().Position();
    ASSERT_TRUE(StepUntil([&] { return saw.inSprintMove; }, 3)) << "the wind-up never ended";
    EXPECT_TRUE(saw.sprintEffect->ActiveSelf());
    EXPECT_FALSE(saw.sprintWarning->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return saw.inSprintBreak; }, saw.sprintDuration + 1)) << "the charge missed";
    // The target waits at z = 12. The saw has to cover more than 5 units from where it wound up
    // and stop within 2.5 of the target, so a break far from the player does not count.
    EXPECT_GT(saw.Owner().Position().z - start.z, 5);
    EXPECT_LT(glm::length(saw.Owner().Position() - target.Owner().Position()), 2.5f);
    // The charge's blow on the player is the damage times the factor, compounded into every later blow.
    EXPECT_FLOAT_EQ(base * 2, saw.GetSpecialAttack());
    EXPECT_FLOAT_EQ(base * 4, saw.GetSpecialAttack());
    EXPECT_FLOAT_EQ(base * 4, saw.damage);
    EXPECT_FALSE(saw.sprintEffect->ActiveSelf());
    // The countdown may already have run for a frame or two when it is read, hence the tolerance.
    EXPECT_NEAR(saw.sprintCD, saw.skillCD[0], 2 * kFrame);  // restarted by the break
    // The daze lasts its break time, then the saw walks again.
    ASSERT_TRUE(StepUntil([&] { return saw.State() == BaseEnemy::MOVE_STATE; }, saw.breakSprintTime + 3));
}

TEST_F(SawBossTest, BothSkillsDueTheChargeGoesFirstAndTheTrapWaitsForTheCommonPause) {
    AddTarget({0, 0, 40});
    EnemySaw& saw = AddSaw({0, 0, 0});
    saw.skillCD = {-1, -1};
    Step();
    ASSERT_EQ(BaseEnemy::SPRINT_STATE, saw.State());
    // Ends the charge at once, without its run or its break, so only the pause after a skill is
    // looked at.
    saw.OnSkillEnd();
    EXPECT_EQ(BaseEnemy::MOVE_STATE, saw.State());
    EXPECT_FLOAT_EQ(saw.commonSkillCd, saw.commonSkillCdCounter);
    // SkillReady speaks for the trap's own countdown alone. It is true during the pause, and yet
    // the trap does not start until the pause is over.
    EXPECT_TRUE(saw.SkillReady(EnemySaw::SAW_SKILL::TRAP));
    // Stops half a second short of the pause's end; the wait of up to one second after it then
    // spans the moment the trap may begin.
    Step(static_cast<int>((saw.commonSkillCd - 0.5f) / kFrame));
    EXPECT_EQ(BaseEnemy::MOVE_STATE, saw.State());
    ASSERT_TRUE(StepUntil([&] { return saw.State() == BaseEnemy::SKILL_STATE; }, 1));
    EXPECT_EQ(EnemySaw::SAW_SKILL::TRAP, saw.curSkill);

    // Held by a stun, nothing runs: not even the cooldowns.
    saw.OnSkillEnd();
    saw.canMove = false;
    // Both values are copies, taken so that twenty held frames can be compared with them.
    const auto held = saw.skillCD;
    const float pause = saw.commonSkillCdCounter;
    Step(20);
    EXPECT_EQ(held, saw.skillCD);
    EXPECT_FLOAT_EQ(pause, saw.commonSkillCdCounter);
}

TEST_F(SawBossTest, ACooldownLandingExactlyOnZeroIsReady) {
    AddTarget({0, 0, 40});
    EnemySaw& saw = AddSaw({0, 0, 0});
    // The charge gets its full cooldown, which leaves the trap at 0 as the one skill that can
    // start.
    saw.skillCD = {saw.sprintCD, 0};
    Step();
    EXPECT_EQ(BaseEnemy::SKILL_STATE, saw.State());
    EXPECT_EQ(EnemySaw::SAW_SKILL::TRAP, saw.curSkill);
}

TEST_F(SawBossTest, TrapsLandOnTheStreetRoundTheTargetOnePerSpotFound) {
    EnemyTestTarget& target = AddTarget({0, 0, 10});
    EnemySaw& saw = AddSaw({0, 0, 0});
    saw.DoTrap();
    ASSERT_EQ(BaseEnemy::SKILL_STATE, saw.State());
    saw.DoThrowTrap();  // nothing collected yet: nothing thrown
    EXPECT_EQ(0, TrapsInWorld());
    // The trap skill goes in steps: the end of the SPECIAL clip raises `trapSkillTag`, DoSkill
    // then looks for a landing spot, and DoThrowTrap uses up the spots found and lowers the tag.
    // Thrown earlier, it has no spots and makes nothing.
    saw.OnActionEnd(StateKey::SPECIAL);
    EXPECT_TRUE(saw.trapSkillTag);
    saw.DoSkill(kFrame);
    ASSERT_EQ(1u, saw.trapPos.size());
    EXPECT_LE(glm::length(saw.trapPos[0] - target.Owner().Position()), saw.trapRange * 2);
    saw.DoThrowTrap();
    EXPECT_EQ(1, TrapsInWorld());
    EXPECT_TRUE(saw.trapPos.empty());
    EXPECT_FALSE(saw.trapSkillTag);
    for (TrapProp* trap : world.FindComponents<TrapProp>()) EXPECT_FLOAT_EQ(saw.trapDuration, trap->Duration);
    // The whole skill runs by its clips: the throw's end brings the common pause and the walk back.
    saw.OnActionEnd(StateKey::SKILL);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, saw.State());
    EXPECT_FLOAT_EQ(saw.trapCD, saw.skillCD[1]);
}

TEST_F(SawBossTest, HitsFlinchItUntilHalfHealthMakesItAngryForGood) {
    AddTarget({0, 0, 40});
    EnemySaw& saw = AddSaw({0, 0, 0});
    const float full = saw.MaxHP();
    // Damage adds up towards a flinch. Half the threshold does nothing, and 0.6 more brings the
    // sum to 1.1 times the threshold, which sets it off.
    saw.OnHit(Hit(full * saw.hurtHpPercent * 0.5f));
    EXPECT_EQ(BaseEnemy::MOVE_STATE, saw.State());
    saw.OnHit(Hit(full * saw.hurtHpPercent * 0.6f));
    EXPECT_EQ(BaseEnemy::HURT_STATE, saw.State());
    saw.OnActionEnd(StateKey::HURT);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, saw.State());

    // A hit past half health angers it, with no flinch though its flinch count is full too.
    const float before = saw.damage;
    saw.hurtHp = full;
    // Leaves the saw one point under the anger line. With 1000 full, a line at 0.5 and 800 left,
    // the hit is 301 and 499 remain.
    saw.OnHit(Hit(saw.HP() - full * saw.angerHP + 1));
    EXPECT_TRUE(saw.anger);
    EXPECT_EQ(EnemySaw::ANGER_STATE, saw.State());
    // Anger has a state object of its own, although the end of the same SKILL clip key leads out
    // of it.
    EXPECT_NE(BaseEnemy::SKILL_STATE, saw.State());
    EXPECT_FLOAT_EQ(before * saw.angerAttack, saw.damage);
    for (const Ref<SceneObject>& eye : saw.redEye) EXPECT_TRUE(eye->ActiveSelf());
    for (const Ref<SceneObject>& eye : saw.whiteEye) EXPECT_FALSE(eye->ActiveSelf());
    EXPECT_TRUE(saw.angerEffect->ActiveSelf());
    saw.OnActionEnd(StateKey::SKILL);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, saw.State());
    EXPECT_TRUE(saw.moveSparkEffect->ActiveSelf());
    // Each of these hits alone carries the whole flinch threshold.
    for (int i = 0; i < 5; ++i) saw.OnHit(Hit(full * saw.hurtHpPercent));
    EXPECT_NE(BaseEnemy::HURT_STATE, saw.State());
    saw.OnAttack();
    EXPECT_EQ(2, AnimatorOf(saw).GetInt("ActionID"));

    // A killing blow that also crosses the line kills without anger.
    EnemySaw& other = AddSaw({5, 0, 0});
    // Twice its health passes the anger line and zero in one blow, so death has to be decided
    // before anger.
    other.OnHit(Hit(other.HP() * 2));
    EXPECT_TRUE(other.IsDead());
    EXPECT_FALSE(other.anger);
}

}  // namespace
}  // namespace mortwake::testing
