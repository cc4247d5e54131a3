#include <cmath>

#include "app/global_message.h"
#include "battle/helicopter_container.h"
#include "battle/player.h"
#include "battle/player_destroy_able_bullet.h"
#include "boss_stage.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_huge.h"
#include "enemies/enemy_state.h"
#include "enemies/huge_enemy_special_collider.h"
#include "enemies/huge_special_attack_trigger.h"
#include "engine/anim/animator.h"

namespace mortwake::testing {
namespace {

class HugeBossTest : public BossStage {
protected:
    void SetUp() override {
        BossStage::SetUp();
        world.CreateObject("Bus").AddComponent<GlobalMessage>();
    }
    EnemyHuge& AddHuge(int chapter = EnemyHuge::CHAPTER_2) {
        EnemyHuge& huge = AddBoss<EnemyHuge>({0, 0, 0}, EnemyType::E_HUGE, BaseEnemy::IDLE_STATE, chapter);
        huge.gameUI = &Bar();
        huge.ResetHp();
        return huge;
    }
    static DamageInfo CoreHit(float damage) { return Hit(damage, HumanBone::Chest); }
    /// Runs the boss's attack cycle to the strike: its warning, then the strike's clip reported as ended.
    void FinishAttack(EnemyHuge& huge) {
        ASSERT_EQ(BaseEnemy::ATTACK_STATE, huge.State());
        huge.OnActionEnd(StateKey::ATTACK);
    }
};

TEST_F(HugeBossTest, OnFootItStrikesAheadFirstAndSweepsOrStrikesFromBelowOnlyAPlayerWhoLingers) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    EXPECT_EQ(BaseEnemy::IDLE_STATE, huge.State());
    EXPECT_EQ(3, huge.coreHurtNums);
    EXPECT_EQ(3, Bar().cores);
    EXPECT_TRUE(Bar().shown);
    // The first attack waits for the common delay, and the blow ahead goes first whenever it is ready.
    Step(static_cast<int>((huge.commonCD - 0.3f) / kFrame));
    EXPECT_EQ(BaseEnemy::IDLE_STATE, huge.State());
    ASSERT_TRUE(StepUntil([&] { return huge.State() == BaseEnemy::ATTACK_STATE; }, huge.attackCD[0] + 1));
    EXPECT_EQ(EnemyHuge::ATTACK_NORMAL, huge.curAttackActionID);
    EXPECT_TRUE(huge.instantiateWarningEffect[0]) << "no warning";
    // It holds the attack however far its target is, until the strike's clip ends.
    Step(static_cast<int>(huge.warningTime[0] / kFrame) + 5);
    EXPECT_EQ(BaseEnemy::ATTACK_STATE, huge.State());
    huge.ShowAttackEffect(0);
    EXPECT_FALSE(huge.instantiateWarningEffect[0]);
    FinishAttack(huge);
    EXPECT_EQ(BaseEnemy::IDLE_STATE, huge.State());
    EXPECT_FLOAT_EQ(huge.attackCD[0], huge.curAttackCD[0]);

    // A player in front is swept only after staying there longer than durationFront; stepping between the
    // volumes restarts the count.
    huge.curAttackCD = {5, 0, 0, 0, 0, 0};
    Bus()->SendGlobalMessage(GameMessageType::Player_InFront);
    EXPECT_EQ(-1, huge.ChooseAttack());
    huge.playerPosDuration = huge.durationFront + 0.1f;
    EXPECT_EQ(EnemyHuge::ATTACK_SWEEP, huge.ChooseAttack());
    Bus()->SendGlobalMessage(GameMessageType::Player_InBehind);
    EXPECT_FLOAT_EQ(0, huge.playerPosDuration);
    EXPECT_EQ(-1, huge.ChooseAttack());
    huge.playerPosDuration = huge.durationBehind + 0.1f;
    EXPECT_EQ(EnemyHuge::ATTACK_UNDERGROUND, huge.ChooseAttack());
    huge.curAttackCD[0] = 0;
    EXPECT_EQ(EnemyHuge::ATTACK_NORMAL, huge.ChooseAttack());
}

TEST_F(HugeBossTest, AWarningThatRunsOutOnAStepBoundaryStartsItsStrikeOnce) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    huge.warningTime.assign(EnemyHuge::kAttackKinds, 2 * kFrame);  // two whole steps: it runs out at exactly 0
    huge.commonCD = 0;
    huge.curAttackCD = {0, 5, 5, 5, 5, 5};
    ASSERT_TRUE(StepUntil([&] { return huge.State() == BaseEnemy::ATTACK_STATE; }, 1));
    ASSERT_TRUE(StepUntil([&] { return huge.curWaringTime[0] <= 0; }, 1));
    AnimatorOf(huge).ResetTrigger("OnAttack");  // as the strike's transition takes it
    Step(3);
    EXPECT_FALSE(AnimatorOf(huge).GetBool("OnAttack")) << "a second strike would skip the next warning";
}

TEST_F(HugeBossTest, ALethalHitDuringAStrikeKneelsItThoughTheStrikesClipIsCutShort) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    huge.commonCD = 0;
    huge.curAttackCD = {0, 5, 5, 5, 5, 5};
    ASSERT_TRUE(StepUntil([&] { return AnimatorOf(huge).CurrentStateName() == "Strike"; }, huge.warningTime[0] + 1));
    huge.OnHit(Hit(huge.MaxHP() + 1));
    ASSERT_EQ(BaseEnemy::HURT_STATE, huge.State());
    Step(10);
    EXPECT_EQ(BaseEnemy::HURT_STATE, huge.State());
    EXPECT_TRUE(StepUntil([&] { return huge.inHurtIdle; }, 5)) << "the kneel never completed";
}

TEST_F(HugeBossTest, ItKneelsAtNoHealthAndDiesOnlyAtItsLastCoreBreak) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    const float full = huge.MaxHP();
    huge.OnHit(Hit(full + 1));
    ASSERT_EQ(BaseEnemy::HURT_STATE, huge.State());
    EXPECT_FALSE(huge.IsDead());
    // Kneeling, before the core shows: no damage at all.
    const float kneeling = huge.HP();
    huge.OnHit(CoreHit(full));
    EXPECT_FLOAT_EQ(kneeling, huge.HP());
    huge.OnActionEnd(StateKey::SPECIAL);
    ASSERT_TRUE(huge.inHurtIdle);
    EXPECT_FALSE(huge.coreColliderBlock->Owner().ActiveSelf());
    // Exposed: other bones do nothing; the core takes the hits.
    const float core = huge.coreHp;
    huge.OnHit(Hit(full, HumanBone::Head));
    EXPECT_FLOAT_EQ(core, huge.coreHp);
    for (int breaks = 1; breaks <= 2; ++breaks) {
        huge.OnHit(CoreHit(core + 1));
        EXPECT_EQ(3 - breaks, huge.coreHurtNums);
        EXPECT_FALSE(huge.inHurtIdle);
        EXPECT_FLOAT_EQ(full, huge.HP());
        EXPECT_FLOAT_EQ(core, huge.coreHp);
        EXPECT_EQ(2 - breaks, Bar().energyIndex);
        huge.OnActionEnd(StateKey::HURT);  // it stands up whole, its cooldowns restarted
        EXPECT_EQ(BaseEnemy::IDLE_STATE, huge.State());
        huge.OnHit(Hit(full + 1));
        huge.OnActionEnd(StateKey::SPECIAL);
    }
    EXPECT_TRUE(deaths.empty());
    huge.OnHit(CoreHit(core + 1));
    EXPECT_TRUE(huge.IsDead());
    ASSERT_EQ(1u, deaths.size());
    EXPECT_FALSE(Bar().shown);
    huge.OnDead(false);
    EXPECT_EQ(1u, deaths.size());
    ASSERT_TRUE(StepUntil([&] { return !huge.Owner().ActiveSelf(); }, huge.recycleTime + 1));
}

TEST_F(HugeBossTest, AnExposedCoreThatHoldsGivesFullHealthAndTheBossStandsAgain) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    huge.OnHit(Hit(huge.MaxHP() + 1));
    huge.OnActionEnd(StateKey::SPECIAL);
    huge.OnHit(CoreHit(1));
    ASSERT_TRUE(StepUntil([&] { return !huge.inHurtIdle; }, huge.hurtIdleTime + 1));
    EXPECT_FLOAT_EQ(huge.MaxHP(), huge.HP());
    EXPECT_EQ(3, huge.coreHurtNums);
    EXPECT_TRUE(huge.coreColliderBlock->Owner().ActiveSelf());
    EXPECT_EQ(BaseEnemy::HURT_STATE, huge.State());  // on foot it rises with its clip
    huge.OnActionEnd(StateKey::HURT);
    EXPECT_EQ(BaseEnemy::IDLE_STATE, huge.State());
    // The kneel's end heard again as it rises leaves it standing: armour on, and hits count against its health.
    huge.OnActionEnd(StateKey::SPECIAL);
    EXPECT_FALSE(huge.inHurtIdle);
    EXPECT_TRUE(huge.coreColliderBlock->Owner().ActiveSelf());
    huge.OnHit(CoreHit(1));
    EXPECT_FLOAT_EQ(huge.MaxHP() - 1, huge.HP());
}

TEST_F(HugeBossTest, SlowedItIgnoresHitsUntilItsThreeKeyPointsBreak) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    huge.DoSlow();
    huge.ShowKeyPoint();
    int shown = 0;
    for (const Ref<HugeEnemySpecialCollider>& point : huge.keyPoints) shown += point->IsEnable() ? 1 : 0;
    EXPECT_EQ(3, shown);
    const float full = huge.HP();
    huge.OnHit(Hit(100));
    EXPECT_FLOAT_EQ(full, huge.HP());
    int broken = 0;
    for (const Ref<HugeEnemySpecialCollider>& point : huge.keyPoints) {
        if (!point->IsEnable()) continue;
        point->OnHit(Hit(1));
        ++broken;
        EXPECT_EQ(broken < 3 ? EnemyHuge::EnemySpeed::SLOW : EnemyHuge::EnemySpeed::NORMAL, huge.speedState);
    }
    Step(60);
    EXPECT_NEAR(1, huge.curSpeedRatio, 0.05f);
    huge.OnHit(Hit(100));
    EXPECT_LT(huge.HP(), full);
}

TEST_F(HugeBossTest, KeyPointsBrokenWhileItStandsLeaveNoRiseBehindToCutItsNextKneelShort) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    huge.DoSlow();
    huge.ShowKeyPoint();
    for (const Ref<HugeEnemySpecialCollider>& point : huge.keyPoints) {
        if (point->IsEnable()) point->OnHit(Hit(1));
    }
    Step(30);
    huge.OnHit(Hit(huge.MaxHP() + 1));
    ASSERT_TRUE(StepUntil([&] { return huge.inHurtIdle; }, 5));
    Step(90);
    EXPECT_EQ(BaseEnemy::HURT_STATE, huge.State());
    EXPECT_TRUE(huge.inHurtIdle);
    EXPECT_EQ("KneelHold", huge.animator->CurrentStateName(0));
}

TEST_F(HugeBossTest, StrikesFromBelowLandUnderThePlayerAndRoundWhereItStoodAndGoAwayAgain) {
    EnemyTestTarget& target = AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    ASSERT_EQ(3u, huge.specialAtkTrigger.size());
    huge.curAttackActionID = EnemyHuge::ATTACK_UNDERGROUND;
    huge.SetState(BaseEnemy::ATTACK_STATE);
    huge.OnHugeSpecialAttack(-1);  // no player in this battle: the origin stays, the placing starts
    EXPECT_TRUE(huge.canStartCheckAttackPos);
    for (int i = 0; i < 20; ++i) huge.DoAttack(kFrame);
    EXPECT_FALSE(huge.triggerPlaced[0]);  // the first one goes under the player, whom this battle lacks
    (void)target;
    huge.OnHugeSpecialAttack(1);
    HugeSpecialAttackTrigger& strike = *huge.specialAtkTrigger[1];
    EXPECT_TRUE(strike.IsOpen());
    Step(static_cast<int>(0.6f / kFrame));
    EXPECT_FALSE(strike.IsOpen());
    EXPECT_FALSE(strike.Owner().ActiveSelf());
    FinishAttack(huge);
    for (bool placed : huge.triggerPlaced) EXPECT_FALSE(placed);
}

TEST_F(HugeBossTest, AWarningShownAgainReplacesTheLiveOneAndAHurtClearsThemAll) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge();
    huge.ShowWaringEffect(0);
    SceneObject* first = huge.instantiateWarningEffect[0].TryGet();
    ASSERT_TRUE(first);
    huge.ShowWaringEffect(0);
    Step();
    EXPECT_FALSE(huge.instantiateWarningEffect[0].TryGet() == first);
    EXPECT_TRUE(huge.instantiateWarningEffect[0]);
    huge.ShowWaringEffect(1);
    huge.OnHit(Hit(huge.MaxHP() + 1));
    Step();
    EXPECT_FALSE(huge.instantiateWarningEffect[0]);
    EXPECT_FALSE(huge.instantiateWarningEffect[1]);
}

TEST_F(HugeBossTest, AnUnknownSetUpStandsIdleAndChapterThreeWaitsForAHelicopter) {
    AddTarget({0, 0, 10});
    EnemyHuge& unknown = AddHuge(7);
    EXPECT_EQ(BaseEnemy::IDLE_STATE, unknown.State());
    Step(static_cast<int>(10 / kFrame));
    EXPECT_EQ(BaseEnemy::IDLE_STATE, unknown.State());
    EnemyHuge& air = AddHuge(EnemyHuge::CHAPTER_3);
    Step(static_cast<int>(10 / kFrame));
    EXPECT_EQ(BaseEnemy::IDLE_STATE, air.State());
    EXPECT_FALSE(air.playerContainer);
}

TEST_F(HugeBossTest, AgainstTheHelicopterItAttacksOnlyAtAHaltAndItsLaserSweepsFromShortOfTheCabinOntoIt) {
    AddTarget({0, 0, 10});
    EnemyHuge& huge = AddHuge(EnemyHuge::CHAPTER_3);
    SceneObject& body = world.CreateObject("Copter");
    auto& copter = body.AddComponent<HelicopterContainer>();
    SceneObject& cabin = body.AddChild("Cabin");
    copter.player = &cabin.AddComponent<Player>();  // the rider, whom the laser and the throws aim at
    huge.playerContainer = &copter;
    huge.curAttackCD = {0, 0, 0, 0, 0, 0};
    Step(30);
    EXPECT_EQ(BaseEnemy::IDLE_STATE, huge.State());  // moving: no attack, no cooldown runs
    copter.distanceType = DistanceType::Near;
    Step();
    ASSERT_EQ(BaseEnemy::ATTACK_STATE, huge.State());
    EXPECT_EQ(EnemyHuge::ATTACK_BEAT, huge.curAttackActionID);
    FinishAttack(huge);
    copter.distanceType = DistanceType::Far;
    EXPECT_EQ(EnemyHuge::ATTACK_HITBUILDING, huge.ChooseAttack());
    huge.curAttackCD[EnemyHuge::ATTACK_HITBUILDING] = 5;
    EXPECT_EQ(EnemyHuge::ATTACK_THROW, huge.ChooseAttack());

    // Kneeling against the helicopter, the laser aims short of the cabin, then sweeps onto it.
    SceneObject& emitter = *huge.coreTransform;
    const Vec3 c = emitter.Position();
    cabin.SetPosition(c + Vec3(0, 6, 19.08f));  // 20 m from the emitter
    const Vec3 p = cabin.Position();
    huge.OnHit(Hit(huge.MaxHP() + 1));
    huge.OnActionEnd(StateKey::SPECIAL);
    ASSERT_TRUE(StepUntil([&] { return huge.startLaser; }, 1));
    EXPECT_TRUE(huge.laserEffect->ActiveSelf());
    EXPECT_TRUE(huge.attackTriggers[0]->IsOpen());
    const Vec3 d = math::Normalize(p - c);
    const Vec3 aim = emitter.Rotation() * Vec3(-1, 0, 0);
    const Vec3 across = c + aim * (glm::dot(p - c, d) / glm::dot(aim, d));
    EXPECT_NEAR(9.65f, glm::length(across - p), 0.3f);            // 20 m x atan(30 degrees in radians)
    ASSERT_TRUE(StepUntil([&] { return !huge.startLaser; }, 7));  // the kneel's own end aims it once more
    EXPECT_GT(glm::dot(emitter.Rotation() * Vec3(-1, 0, 0), d), 0.999f);
    EXPECT_FALSE(huge.attackTriggers[0]->IsOpen());
    // The core's time runs out: the laser goes and the boss stands at once in the air fight.
    ASSERT_TRUE(StepUntil([&] { return !huge.inHurtIdle; }, huge.hurtIdleTime + 1));
    EXPECT_FALSE(huge.laserEffect->ActiveSelf());
    EXPECT_EQ(BaseEnemy::IDLE_STATE, huge.State());

    // A throw: held in the left hand, let go at the cabin, shot down on its way.
    huge.OnHugeSpecialAttack(5);  // nothing held: nothing happens
    EXPECT_FALSE(huge.attackThrowObj);
    huge.OnHugeSpecialAttack(4);
    ASSERT_TRUE(huge.attackThrowObj);
    PlayerDestroyAbleBullet& thrown = *huge.attackThrowObj;
    EXPECT_EQ(huge.throwAnchor2.TryGet(), thrown.Owner().Parent());
    EXPECT_FALSE(thrown.CanStart());
    huge.OnHugeSpecialAttack(5);
    EXPECT_EQ(nullptr, thrown.Owner().Parent());
    EXPECT_TRUE(thrown.CanStart());
    thrown.DoDestroy();
    EXPECT_FALSE(huge.attackThrowObj);
    huge.OnHugeSpecialAttack(5);

    // A throw's clip cut short before the lump leaves the hand still throws it; a kneel drops a held one.
    huge.OnHugeSpecialAttack(4);
    ASSERT_TRUE(huge.attackThrowObj);
    PlayerDestroyAbleBullet& cut = *huge.attackThrowObj;
    huge.OnActionEnd(StateKey::ATTACK);
    EXPECT_TRUE(cut.CanStart());
    EXPECT_EQ(nullptr, cut.Owner().Parent());
    cut.DoDestroy();
    huge.OnHugeSpecialAttack(4);  // raised by the clip's fade after the attack ended: let go at the next idle step
    ASSERT_TRUE(huge.attackThrowObj);
    PlayerDestroyAbleBullet& late = *huge.attackThrowObj;
    Step();
    EXPECT_TRUE(late.CanStart());
    late.DoDestroy();
    huge.OnHugeSpecialAttack(4);
    ASSERT_TRUE(huge.attackThrowObj);
    SceneObject& dropped = huge.attackThrowObj->Owner();
    huge.OnHit(Hit(huge.MaxHP() + 1));
    EXPECT_FALSE(huge.attackThrowObj);
    EXPECT_FALSE(dropped.ActiveSelf());
}

}  // namespace
}  // namespace mortwake::testing
