/*
 * Drives one EnemyBigSawHard boss through its health locks, attack choice, stun, death and reuse,
 * mostly by calling its hooks directly rather than waiting for clips. Each case adds a target,
 * builds the boss with AddHard, then feeds damage through OnHit on the body, a weak point or the
 * eye. Hits are mostly sized from the boss's own fields, so the cases hold when its tuning
 * changes. The LockNotes listener must be on the bus before the first hit, because the lock
 * messages are read back from it.
 */
#include <variant>
#include <vector>

#include "app/global_message.h"
#include "boss_stage.h"
#include "enemies/enemy_big_saw_hard.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator_graph.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"

namespace mortwake::testing {
namespace {

/// Hears the bus and keeps what the hard saw announced.
class LockNotes : public Component, public IMessageHandler {
public:
    // Kept in order of arrival, so back() is the latest announcement; it may only be read once
    // something has been heard.
    std::vector<GameMessageType> heard;
    void HandleMessage(GameMessageType type) override { heard.push_back(type); }
};
DESCRIBE(LockNotes, Component);

class HardSawTest : public BossStage {
protected:
    void SetUp() override {
        BossStage::SetUp();
        bus = &world.CreateObject("Bus").AddComponent<GlobalMessage>();
        notes = &world.CreateObject("Notes").AddComponent<LockNotes>();
        bus->RegisterMessageHandler(*notes);
    }
    EnemyBigSawHard& AddHard() {
        return AddBoss<EnemyBigSawHard>({0, 0, 0}, EnemyType::E_BIGSWAHARD, BaseEnemy::MOVE_STATE);
    }
    // A weak point is open to shots while its collider is enabled, so this flag stands for the
    // whole point.
    static bool Open(EnemyCollider& point) { return point.collider->Enabled(); }
    GlobalMessage* bus = nullptr;
    LockNotes* notes = nullptr;
};

TEST_F(HardSawTest, ItsHealthLocksAtEachStageUntilAPairOfWeakPointsIsShotAway) {
    AddTarget({0, 6, 20});
    EnemyBigSawHard& hard = AddHard();
    ASSERT_EQ(6u, hard.listAttackCol.size());
    ASSERT_EQ(3u, hard.lockHpArray.size());
    EXPECT_TRUE(Bar().shown);
    for (const Ref<EnemyCollider>& point : hard.listAttackCol) EXPECT_FALSE(Open(*point));
    const float full = hard.MaxHP();
    hard.curHurtPercent = 10;  // no flinch in the way
    // One point more than the distance to the first threshold: with a health of 1000 and a
    // threshold of 0.75 this is 251, leaving 749.
    hard.OnHit(Hit(full * (1 - hard.lockHpArray[0]) + 1));
    EXPECT_EQ(GameMessageType::BossUnLockHp, notes->heard.back());
    // Crossing the threshold does not lock by itself; the lock starts with the next hit, which is
    // why a second one follows.
    EXPECT_FALSE(hard.isLockHp);
    // Locked: the body takes nothing, but the hit still counts towards the grabbed car.
    const float locked = hard.HP();
    const float armed = hard.curAttack02HurtNum;
    hard.OnHit(Hit(500));
    EXPECT_TRUE(hard.isLockHp);
    EXPECT_EQ(GameMessageType::BossLockHp, notes->heard.back());
    EXPECT_FLOAT_EQ(locked, hard.HP());
    EXPECT_GT(hard.curAttack02HurtNum, armed);
    // Six points serve three locks, so each stage owns a pair: 0 and 1 open now, while 2 waits for
    // the next stage.
    EXPECT_TRUE(Open(*hard.listAttackCol[0]) && Open(*hard.listAttackCol[1]));
    EXPECT_FALSE(Open(*hard.listAttackCol[2]));
    EXPECT_TRUE(hard.listAttackCol[0]->obj_BoomBack->ActiveSelf());

    // One point shot away changes nothing; the second takes both shares off at once and opens the next stage.
    // Shots just big enough to break a point: a bigger one, once the lock lifts, goes on into the body.
    DamageInfo shot = Hit(hard.listAttackCol[0]->curHp, HumanBone::Jaw);
    shot.weapon = WeaponType::AssaultRifle;
    hard.listAttackCol[0]->OnHit(shot);
    EXPECT_EQ(1, hard.ColliderNum);
    EXPECT_FLOAT_EQ(locked, hard.HP());
    hard.listAttackCol[1]->OnHit(shot);
    // The drop is two shares for the pair plus the last shot, which reaches the body because it
    // lifts the lock. A fresh point holds one share itself, so with a full health of 1000 and a
    // share of 0.05 that is 100 + 50 = 150.
    EXPECT_NEAR(locked - full * 2 * hard.ElelicHpPercent - shot.damage, hard.HP(), 1);
    EXPECT_EQ(1, hard.lockIndex);
    EXPECT_EQ(4, hard.AllColliderNum);
    hard.OnHit(Hit(1));
    // The shares just taken may or may not have carried the health past the second threshold, so
    // the lock is compared with that condition instead of a fixed answer.
    EXPECT_EQ(hard.HP() <= full * hard.lockHpArray[1], hard.isLockHp);
    EXPECT_FALSE(hard.IsDead());
}

TEST_F(HardSawTest, AttackThreeComesFirstTheGrabbedCarNeedsDamageAndItsFirstTwoCooldownsMatch) {
    AddTarget({0, 6, 20});
    EnemyBigSawHard& hard = AddHard();
    const float drawn = hard.curAttack03Cd;
    EXPECT_GE(drawn, hard.attack03CdMin);
    EXPECT_LE(drawn, hard.attack03CdMax);
    // With every cooldown at zero, only the boss's own order of preference decides which attack
    // starts.
    hard.curAttack01Cd = hard.curAttack02Cd = hard.curAttack03Cd = hard.curAttack04Cd = 0;
    // Enough counted damage to allow the grab, so attack three wins by preference and not because
    // the grab is barred.
    hard.curAttack02HurtNum = hard.MaxHP();
    hard.DoMove(kFrame, false);
    EXPECT_EQ(BaseEnemy::ATTACK_STATE, hard.State());
    // attackIndex counts from 0, so 2 is attack three.
    EXPECT_EQ(2, hard.attackIndex);
    EXPECT_FLOAT_EQ(drawn, hard.curAttack03Cd);  // the value drawn at set-up, used twice
    // DoMove makes the choice, so each round must end its attack and go back to the move state
    // first.
    hard.OnActionEnd(StateKey::ATTACK);
    hard.SetState(BaseEnemy::MOVE_STATE);
    hard.DoMove(kFrame, false);
    // Attack three is cooling down again, which leaves the grab as the next choice.
    EXPECT_EQ(1, hard.attackIndex);
    EXPECT_TRUE(hard.canCreat);
    hard.OnActionEnd(StateKey::ATTACK);
    hard.SetState(BaseEnemy::MOVE_STATE);
    hard.curAttack02Cd = 0;  // due, but not enough damage since it last started
    hard.DoMove(kFrame, false);
    EXPECT_EQ(0, hard.attackIndex);
    // Without a helicopter no car is aimed: the key frames leave everything where it was.
    hard.CreatBullet();
    hard.OpenBullet();
    EXPECT_FALSE(hard.curBullet);
}

TEST_F(HardSawTest, ASecondLifeStartsUnlockedUnstunnedWithEveryWeakPointWholeAndReportsItsOwnDeath) {
    AddTarget({0, 6, 20});
    EnemyBigSawHard& hard = AddHard();
    hard.curHurtPercent = 10;
    // This hit crosses the threshold and the next one locks; the broken point and the stun then
    // leave all the state that Init has to clear.
    hard.OnHit(Hit(hard.MaxHP() * (1 - hard.lockHpArray[0]) + 1));
    hard.OnHit(Hit(1));
    ASSERT_TRUE(hard.isLockHp);
    DamageInfo shot = Hit(hard.listAttackCol[0]->curHp, HumanBone::Jaw);
    shot.weapon = WeaponType::AssaultRifle;
    hard.listAttackCol[0]->OnHit(shot);
    shot.damage = hard.eyeCollider->curHp;
    hard.eyeCollider->OnHit(shot);
    ASSERT_TRUE(hard.isStun);
    hard.OnDead(false);
    // A recycle after a death must not report again, so the count stays at one.
    hard.OnDead(true);
    ASSERT_EQ(1u, deaths.size());

    hard.Init(EnemyType::E_BIGSWAHARD, BaseEnemy::MOVE_STATE, 0, {});
    EXPECT_EQ(BaseEnemy::MOVE_STATE, hard.State());
    EXPECT_FALSE(hard.isLockHp);
    EXPECT_FALSE(hard.isStun);
    EXPECT_EQ(0, hard.lockIndex);
    EXPECT_EQ(0, hard.ColliderNum);
    EXPECT_EQ(6, hard.AllColliderNum);
    for (const Ref<EnemyCollider>& point : hard.listAttackCol) {
        EXPECT_FLOAT_EQ(hard.MaxHP() * hard.ElelicHpPercent, point->curHp);
        EXPECT_FALSE(point->haveCheck);
        EXPECT_FALSE(Open(*point));
    }
    EXPECT_TRUE(Open(*hard.eyeCollider));
    for (const Ref<EnemyCollider>& part : hard.bodyColliders) EXPECT_TRUE(part->collider->Enabled());
    // From full health a single huge hit kills outright, as a lock only starts on a hit that finds
    // the health already below its threshold.
    hard.OnHit(Hit(1e9f));
    EXPECT_EQ(2u, deaths.size());
}

TEST_F(HardSawTest, AStunOrADeathLetsGoOfTheCarInTheHandAndTheThrowAfterReleasesNothing) {
    AddTarget({0, 6, 20});
    EnemyBigSawHard& hard = AddHard();
    // The stun goes first, since the same boss serves both rounds and must still be alive for it.
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "death" : "stun");
        SceneObject& car = world.CreateObject("HeldCar");
        car.SetParent(&hard.Owner(), false);
        // The car is put in the hand directly because the boss creates none without a helicopter.
        hard.curBullet = &car.AddComponent<EnemyBullet>();
        if (dies) {
            hard.OnDead(false);
        } else {
            EnemyCollider& eye = *hard.eyeCollider;
            DamageInfo shot = Hit(eye.curHp, HumanBone::Jaw);
            shot.weapon = WeaponType::AssaultRifle;
            eye.OnHit(shot);
            ASSERT_TRUE(hard.isStun);
        }
        EXPECT_FALSE(hard.curBullet);
        EXPECT_FALSE(car.ActiveSelf());
        EXPECT_NE(&hard.Owner(), car.Parent());
        // The throw's key frame can still arrive after the car was dropped; with curBullet empty
        // it must not bring the car back.
        hard.OpenBullet();
        EXPECT_FALSE(car.ActiveSelf());
    }
}

TEST_F(HardSawTest, ShootingOutTheEyeStunsItNoAttackIsChosenAndTheEyeComesBackWhole) {
    AddTarget({0, 6, 20});
    EnemyBigSawHard& hard = AddHard();
    EnemyCollider& eye = *hard.eyeCollider;
    DamageInfo shot = Hit(eye.curHp, HumanBone::Jaw);
    shot.weapon = WeaponType::AssaultRifle;
    eye.OnHit(shot);
    ASSERT_TRUE(hard.isStun);
    EXPECT_EQ(BaseEnemy::STUN_STATE, hard.State());
    EXPECT_FALSE(Open(eye));
    // The health is refilled as soon as the eye breaks, while its collider stays closed until the
    // stun ends.
    EXPECT_FLOAT_EQ(hard.MaxHP() * hard.eyeHpPercent, eye.curHp);
    // Leaving the stun state by force keeps isStun set, which shows that the flag alone bars an
    // attack that is due.
    hard.SetState(BaseEnemy::MOVE_STATE);
    hard.curAttack04Cd = 0;
    hard.DoMove(kFrame, false);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, hard.State());
    // Back in the stun state so that its timer can run out.
    hard.SetState(BaseEnemy::STUN_STATE);
    ASSERT_TRUE(StepUntil([&] { return !hard.isStun; }, hard.StunTime + 3)) << "the stun never ended";
    EXPECT_TRUE(Open(eye));
}

TEST_F(HardSawTest, AFlinchDueDuringAnAttackIsNeitherTakenNorOwed) {
    AddTarget({0, 6, 20});
    EnemyBigSawHard& hard = AddHard();
    hard.attackIndex = 3;
    hard.SetState(BaseEnemy::ATTACK_STATE);
    hard.OnHit(Hit(hard.MaxHP() * hard.curHurtPercent + 1));
    EXPECT_EQ(BaseEnemy::ATTACK_STATE, hard.State());
    EXPECT_FALSE(hard.waitHurt);
    hard.OnActionEnd(StateKey::ATTACK);
    hard.SetState(BaseEnemy::IDLE_STATE);
    // One point is far too little to cause a flinch, so this one comes from the damage counted
    // during the attack.
    hard.OnHit(Hit(1));
    EXPECT_EQ(BaseEnemy::HURT_STATE, hard.State());
    hard.OnHit(Hit(1e9f));
    hard.OnHit(Hit(1e9f));
    EXPECT_EQ(1u, deaths.size());
    EXPECT_TRUE(Bar().shown);  // it leaves the bar up
}

TEST_F(HardSawTest, EveryAttackSoundItsClipsCallForIsLoaded) {
    AddTarget({0, 6, 20});
    EnemyBigSawHard& hard = AddHard();
    int calls = 0;
    for (const AnimatorGraph::Clip& clip : AnimatorOf(hard).graph->clips) {
        for (const AnimatorGraph::Event& event : clip.events) {
            if (event.method != "PlayAttackAudio") continue;
            ++calls;
            const int slot = std::get<int>(event.argument);
            // Checked before the lookup, so a slot past the end fails with the clip's name.
            ASSERT_LT(slot, static_cast<int>(hard.attack_Audios.size())) << clip.name;
            EXPECT_TRUE(hard.attack_Audios.at(slot)) << clip.name << " plays nothing";
        }
    }
    // Without this count the test would pass unnoticed if no clip raised the event.
    EXPECT_GE(calls, 3) << "the hurl, the grab and the slam each sound";
}

}  // namespace
}  // namespace mortwake::testing
