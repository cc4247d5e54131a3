/*
 * Drives enemies through a small simulated battle and checks how they chase, strike, take damage,
 * change state, die and return to use. A typical test places an EnemyTestTarget and an enemy
 * through the EnemyStage fixture, advances time, then reads the enemy's state, the target's
 * recorded blows or the fixture's list of deaths. Step counts frames, 45 to the second, while the
 * limit given to StepUntil is in seconds. Hits go in through a body part's EnemyCollider or
 * straight through BaseEnemy::OnHit, and some tests check the result without advancing time.
 * EnemyLinkTest lays out two floors so that the path must use a link.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/stages/enemy_data_system.h"
#include "data/stages/stage_data.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_ragdoll.h"
#include "enemies/enemy_state.h"
#include "enemies/enemy_weapon.h"
#include "enemy_stage.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "stage/fighting_data_manager.h"

namespace mortwake::testing {
namespace {

DESCRIBE(EnemyTestTarget, Component);

float Distance(const SceneObject& a, const SceneObject& b) {
    return glm::length(a.Position() - b.Position());
}

// Gives null both when the enemy has no object for the bone and when that object carries no
// EnemyCollider. Tests that dereference the result at once rely on the bone being present.
EnemyCollider* PartOn(BaseEnemy& enemy, HumanBone bone) {
    SceneObject* part = enemy.GetHurtObj(static_cast<int>(bone));
    return part ? part->GetComponent<EnemyCollider>() : nullptr;
}

// Leaves weapon, hitback and curDot at their defaults, so a test that needs one of them sets it
// afterwards. The direction of the hit follows from the two points: from z = 5 to z = 0 is a shot
// flying towards -z.
DamageInfo Shot(float damage, HumanBone bone, const Vec3& from, const Vec3& at) {
    DamageInfo info;
    info.damage = damage;
    info.hurtBone = static_cast<int>(bone);
    info.hurtOrigion = from;
    info.hurtPos = at;
    info.hitForce = 5;
    return info;
}

// Reads just the first material, and gives an empty name when the combined renderer is gone or has
// no materials instead of dereferencing nothing.
std::string ShaderOf(BaseEnemy& enemy) {
    Renderer* body = enemy.combinedRenderer.TryGet();
    if (!body || body->GetMaterials().empty()) return {};
    return body->GetMaterials().front()->GetShader()->Name();
}

using BaseEnemyTest = EnemyStage;

TEST_F(BaseEnemyTest, ADaroveChasesItsTargetAndStrikesItWithItsDamage) {
    EnemyTestTarget& target = AddTarget({0, 0, 6});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    ASSERT_GT(enemy.damage, 0);
    // Both hold before the test takes a step: the target is picked and the chase begun while the
    // enemy is being set up.
    EXPECT_EQ(&target, enemy.Target());
    EXPECT_EQ(BaseEnemy::MOVE_STATE, enemy.State());
    const float start = Distance(enemy.Owner(), target.Owner());
    bool attacked = false;
    // This has to be an ASSERT, since blows.front() below would read an empty list if no blow
    // came.
    ASSERT_TRUE(StepUntil(
        [&] {
            // Latched, because the wait ends on the blow and the enemy need not still be in
            // ATTACK_STATE at that moment.
            attacked = attacked || enemy.State() == BaseEnemy::ATTACK_STATE;
            return !target.blows.empty();
        },
        20));
    EXPECT_TRUE(attacked);
    EXPECT_LT(Distance(enemy.Owner(), target.Owner()), enemy.attackRadius);
    EXPECT_LT(Distance(enemy.Owner(), target.Owner()), start);
    EXPECT_FLOAT_EQ(enemy.damage, target.blows.front().damage);
    EXPECT_EQ(PlayerHurtType::Normal, target.blows.front().type);
    // One blow per opening of the box: the next comes with the next attack, not from lingering in it.
    Step(5);
    EXPECT_EQ(1u, target.blows.size());
    ASSERT_TRUE(StepUntil([&] { return target.blows.size() >= 2; }, enemy.attackInterval + 3));
}

TEST_F(BaseEnemyTest, EveryCommonKindChasesStrikesAndFalls) {
    for (EnemyType kind : {EnemyType::E_MAN1, EnemyType::E_MAN2, EnemyType::E_MAN3, EnemyType::E_MAN4,
                           EnemyType::E_MAN5, EnemyType::E_WOMAN1, EnemyType::E_WOMAN3, EnemyType::E_DOG}) {
        // Each kind gets a fresh target, so blows starts empty and a strike counted here cannot
        // come from the kind before.
        EnemyTestTarget& target = AddTarget({0, 0, 5});
        BaseEnemy& enemy = AddEnemy({0, 0, 0}, kind);
        EXPECT_TRUE(enemy.combinedRenderer) << KindName(kind);
        EXPECT_TRUE(StepUntil([&] { return !target.blows.empty(); }, 15)) << KindName(kind) << " never struck";
        SceneObject* head = enemy.GetHurtObj(static_cast<int>(HumanBone::Head));
        ASSERT_TRUE(head) << KindName(kind);
        // Built by hand without hurtPos or hurtOrigion, so the kill also has to work for a hit
        // that keeps the default positions.
        DamageInfo shot;
        shot.damage = 1e6f;
        shot.hurtBone = static_cast<int>(HumanBone::Head);
        head->GetComponent<EnemyCollider>()->OnHit(shot);
        EXPECT_TRUE(enemy.IsDead()) << KindName(kind);
        EXPECT_TRUE(StepUntil([&] { return !enemy.Owner().ActiveSelf(); }, 3)) << KindName(kind) << " never dissolved";
        // The used target is withdrawn and switched off, so that the next enemy, spawned at the
        // same place, goes for its own target.
        scene->RegistEnemyTarget(target, false);
        target.Owner().SetActive(false);
    }
}

// No step is taken in this test, so the loss of hit points, the change of state and the death
// report must all happen inside the OnHit call.
TEST_F(BaseEnemyTest, HitsThroughBodyPartsCostDefendedHitPointsAndAHeadKillReportsOnce) {
    AddTarget({0, 0, 30});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    enemy.enemyDefence.defendValue = 2;
    enemy.enemyDefence.defendPercent = 0.5f;
    const float full = enemy.HP();
    EnemyCollider* spine = PartOn(enemy, HumanBone::Spine);
    EnemyCollider* head = PartOn(enemy, HumanBone::Head);
    ASSERT_TRUE(spine && head);
    EXPECT_EQ(enemy.Name(), head->GetName());
    EXPECT_EQ(enemy.Owner().Name(), head->GetName());  // every part of one enemy shares one name
    EXPECT_FALSE(head->GetName().empty());
    EXPECT_EQ(EnemyType::E_MAN1, head->GetEnemyType());

    struct Case {
        float damage;
        float lost;  // (damage - 2) x 0.5, never below 1
    };
    // 12 costs (12 - 2) x 0.5 = 5. 2 comes to 0 and 0 comes to -1, which the minimum raises to 1,
    // so even a hit without damage costs a point.
    for (const Case& c : {Case{12, 5}, Case{2, 1}, Case{0, 1}}) {
        const float before = enemy.HP();
        spine->OnHit(Shot(c.damage, HumanBone::Spine, {0, 1, 5}, {0, 1.2f, 0}));
        EXPECT_FLOAT_EQ(before - c.lost, enemy.HP()) << c.damage;
    }
    // The three hits cost 5 + 1 + 1 = 7, which takes the hit points past the mark at full - 6.
    EXPECT_TRUE(enemy.IsHPCross((full - 6) / full));
    EXPECT_EQ(BaseEnemy::HURT_STATE, enemy.State());
    // Turns the defence formula round: (2 x HP + 2 - 2) x 0.5 is exactly HP, so a hit that brings
    // the enemy to zero counts as a kill. A damage of 1 costs the minimum of 1 and leaves it
    // alive.
    EXPECT_TRUE(head->CanKill(enemy.HP() * 2 + 2, *head));
    EXPECT_FALSE(head->CanKill(1, *head));

    head->OnHit(Shot(1e6f, HumanBone::Head, {0, 1.6f, 5}, {0, 1.6f, 0}));
    EXPECT_LE(enemy.HP(), 0);
    EXPECT_EQ(BaseEnemy::DEAD_STATE, enemy.State());
    head->OnHit(Shot(50, HumanBone::Head, {0, 1.6f, 5}, {0, 1.6f, 0}));  // a dead body takes nothing more
    enemy.DoRecycle();                                                   // and is reported once
    ASSERT_EQ(1u, deaths.size());
    // The one report must be the kill itself, so isRecycle stays false although DoRecycle was
    // called afterwards.
    EXPECT_FALSE(deaths[0].isRecycle);
    EXPECT_EQ(0, scene->EnemyCount());
}

TEST_F(BaseEnemyTest, StatesReactToHitsAsTheirKindSays) {
    EnemyTestTarget& target = AddTarget({0, 0, 30});
    target.disturbRadius = -1;  // never wakes anyone by coming near
    struct Case {
        // States are shared objects compared by address, so a row can name the state to start in
        // and the one expected straight after the hit.
        EnemyState* first;
        EnemyState* after;
    };
    // An idle enemy goes straight to the chase and a waiting one goes through its wake-up, while
    // appear and show are not interrupted. The hit still costs hit points in the rows where the
    // state stays.
    for (const Case& c :
         {Case{BaseEnemy::IDLE_STATE, BaseEnemy::MOVE_STATE}, Case{BaseEnemy::WAIT_STATE, BaseEnemy::WAKEUP_STATE},
          Case{BaseEnemy::APPEAR_STATE, BaseEnemy::APPEAR_STATE}, Case{BaseEnemy::SHOW_STATE, BaseEnemy::SHOW_STATE},
          Case{BaseEnemy::MOVE_STATE, BaseEnemy::HURT_STATE}}) {
        BaseEnemy& enemy = AddEnemy({0, 0, 0}, EnemyType::E_MAN1, c.first);
        const float before = enemy.HP();
        DamageInfo info = Shot(5, HumanBone::Chest, {0, 1, 5}, {0, 1, 0});
        enemy.OnHit(info);
        EXPECT_LT(enemy.HP(), before);
        EXPECT_EQ(c.after, enemy.State()) << static_cast<int>(c.first->key);
        enemy.DoRecycle();
    }
}

TEST_F(BaseEnemyTest, OnlyHeavyGunsKnockBackAndTheHurtEndsInTheChase) {
    AddTarget({0, 0, 8});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    DamageInfo rifle = Shot(1, HumanBone::Chest, {0, 1, 5}, {0, 1, 0});
    // Asks for a knock-back with the default weapon, and the enemy drops the request. The shotgun
    // hit further down gets the flag without asking, so LastDamage follows the weapon and not the
    // sender.
    rifle.hitback = true;
    enemy.OnHit(rifle);
    EXPECT_FALSE(enemy.LastDamage().hitback);
    EXPECT_TRUE(enemy.MeleeHurt);
    // Cuts the hurt state short by hand. The wait also requires MeleeHurt to clear, so that the
    // shotgun hit meets an enemy that is plainly chasing.
    enemy.SetState(BaseEnemy::MOVE_STATE);
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == BaseEnemy::MOVE_STATE && !enemy.MeleeHurt; }, 3));

    const Vec3 before = enemy.Owner().Position();
    DamageInfo shotgun = Shot(1, HumanBone::Chest, {0, 1, 5}, {0, 1, 0});
    shotgun.weapon = WeaponType::ShotGun;
    enemy.OnHit(shotgun);
    ASSERT_EQ(BaseEnemy::HURT_STATE, enemy.State());
    EXPECT_TRUE(enemy.LastDamage().hitback);
    Step(3);
    // The target stands at z = 8, so the chase alone would raise z. A lower z after three steps
    // can come only from the knock-back.
    EXPECT_LT(enemy.Owner().Position().z, before.z - 0.1f);  // slid away from the shot
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == BaseEnemy::MOVE_STATE; }, 3));
}

TEST_F(BaseEnemyTest, BurningTicksHurtAndWakeWhileTheFirstBurningHitDoesNot) {
    EnemyTestTarget& target = AddTarget({0, 0, 30});
    target.disturbRadius = -1;
    BaseEnemy& enemy = AddEnemy({0, 0, 0}, EnemyType::E_MAN1, BaseEnemy::IDLE_STATE);
    const float full = enemy.HP();
    DamageInfo fire = Shot(1, HumanBone::Chest, {0, 1, 5}, {0, 1, 0});
    // The numbers are the damage of a tick, the seconds between ticks and the seconds the burn
    // lasts.
    fire.curDot = std::make_shared<PlayerDot>(3, 0.5f, 1.2f, DotType::BURNING, true);
    enemy.OnHit(fire);
    // A plain hit would have sent an idle enemy into the chase. One that carries a burn leaves it
    // idle, and the waking is left to the first tick.
    EXPECT_EQ(BaseEnemy::IDLE_STATE, enemy.State());
    ASSERT_EQ(1u, enemy.dotList.size());
    // A second burn renews the first instead of adding a stream.
    DamageInfo again = fire;
    again.curDot = std::make_shared<PlayerDot>(50, 0.1f, 1.2f, DotType::BURNING, true);
    enemy.OnHit(again);
    ASSERT_EQ(1u, enemy.dotList.size());
    // Had the second burn replaced the first, this would read 50. Renewing keeps the damage of the
    // burn already running.
    EXPECT_FLOAT_EQ(3, enemy.dotList.front()->dmg);
    Step(1);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, enemy.State());  // the first tick woke it
    StepUntil([&] { return enemy.dotList.empty(); }, 3);
    EXPECT_TRUE(enemy.dotList.empty());
    // Two hits of 1 and three ticks of 3 (at once, then every 0.5 s for 1.2 s).
    EXPECT_FLOAT_EQ(full - 2 - 9, enemy.HP());
}

TEST_F(BaseEnemyTest, AStunHoldsTheEnemyStillUntilItEnds) {
    EnemyTestTarget& target = AddTarget({0, 0, 8});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    DamageInfo stun = Shot(1, HumanBone::Chest, {0, 1, 5}, {0, 1, 0});
    // A stun of 1.5 s without damage, whose interval of 5 s is longer than the stun itself. The 2
    // + 20 steps below take about 0.49 s, so the checks on holding still fall well inside it.
    stun.curDot = std::make_shared<PlayerDot>(0, 5, 1.5f, DotType::STUN, true);
    enemy.OnHit(stun);
    Step(2);
    EXPECT_EQ(BaseEnemy::STUN_STATE, enemy.State());
    EXPECT_FALSE(enemy.canMove);
    EXPECT_TRUE(enemy.objEffect);
    const Vec3 held = enemy.Owner().Position();
    Step(20);
    EXPECT_EQ(held, enemy.Owner().Position());
    EXPECT_TRUE(target.blows.empty());
    ASSERT_TRUE(StepUntil([&] { return enemy.canMove; }, 2));
    EXPECT_FALSE(enemy.objEffect);
    // The end of the stun leaves the enemy idle, not back in the chase that the stun broke off.
    EXPECT_EQ(BaseEnemy::IDLE_STATE, enemy.State());
}

TEST_F(BaseEnemyTest, ADeadBodyFallsDissolvesAndComesBackFromThePoolAsANewEnemy) {
    AddTarget({0, 0, 30});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    // These references stay in use after the death, because the object is switched off and later
    // reused, not destroyed.
    SceneObject& body = enemy.Owner();
    EnemyRagdoll& ragdoll = *enemy.ragdoll;
    ASSERT_FALSE(ragdoll.allRigidbody.empty());
    EXPECT_EQ(EnemyRagdoll::kAliveLayer, PartOn(enemy, HumanBone::Head)->Owner().Layer());
    EXPECT_EQ(EnemyRagdoll::kCommonShader, ShaderOf(enemy));
    enemy.SetAimedByPlayer(true);
    EXPECT_EQ(EnemyRagdoll::kAimShader, ShaderOf(enemy));
    enemy.SetAimedByPlayer(false);
    EXPECT_EQ(EnemyRagdoll::kCommonShader, ShaderOf(enemy));
    // Calling the tick directly brings up the stun's effect object without a hit, so it is still
    // there at the moment of death. The checks after Init show that it does not carry over into
    // the next life.
    enemy.OnDotInterval(*std::make_shared<PlayerDot>(0, 5, 5, DotType::STUN, true));  // dies with a stun on
    ASSERT_TRUE(enemy.objEffect);

    const float hipsBefore = PartOn(enemy, HumanBone::Hips)->Owner().Position().y;
    PartOn(enemy, HumanBone::Spine)->OnHit(Shot(1e6f, HumanBone::Spine, {0, 1, 5}, {0, 1.2f, 0}));
    ASSERT_EQ(1u, deaths.size());
    EXPECT_EQ(RagdollState::Ragdolled, ragdoll.state);
    // Death moves the body parts to the dead layer and turns their colliders from triggers into
    // solid ones, without which the falling body would pass through the floor. The attack trigger
    // is expected on its own layer, apart from them.
    EXPECT_EQ(EnemyRagdoll::kDeadLayer, PartOn(enemy, HumanBone::Head)->Owner().Layer());
    EXPECT_EQ(EnemyWeapon::kEnemyAttackLayer, enemy.attackTriggers.front()->Owner().Layer());
    EXPECT_FALSE(PartOn(enemy, HumanBone::Head)->collider->isTrigger);
    Step(45);  // a second: the body has fallen and begins to dissolve
    EXPECT_LT(PartOn(enemy, HumanBone::Hips)->Owner().Position().y, hipsBefore - 0.3f);
    EXPECT_GT(PartOn(enemy, HumanBone::Hips)->Owner().Position().y, -0.3f);  // on the floor, not through it
    EXPECT_TRUE(body.ActiveSelf());
    Step(5);
    // Fifty steps, about 1.1 s, have passed since the death. The dissolve must be showing by now
    // and has to switch the object off within another 1.5 s.
    EXPECT_EQ(EnemyRagdoll::kDissolveShader, ShaderOf(enemy));
    ASSERT_TRUE(StepUntil([&] { return !body.ActiveSelf(); }, 1.5f));

    // The pool hands it out again: a whole enemy, standing, with nothing left of its last life.
    body.SetActive(true);
    // The position is set before Init, which is expected to reset the path point to where the body
    // stands. A point left over from the first life would not match {0, 0, 2}.
    body.SetPosition({0, 0, 2});
    enemy.Init(EnemyType::E_MAN2, BaseEnemy::MOVE_STATE, 0, MakeInfo());
    EXPECT_EQ(BaseEnemy::MOVE_STATE, enemy.State());
    EXPECT_EQ(body.Position(), enemy.NextPathPoint()) << "no path found yet: it heads for where it stands";
    EXPECT_FLOAT_EQ(enemy.MaxHP(), enemy.HP());
    EXPECT_TRUE(enemy.dotList.empty());
    EXPECT_FALSE(enemy.objEffect);
    EXPECT_TRUE(enemy.canMove);
    EXPECT_EQ(RagdollState::Animated, ragdoll.state);
    EXPECT_EQ(EnemyRagdoll::kAliveLayer, PartOn(enemy, HumanBone::Head)->Owner().Layer());
    EXPECT_TRUE(PartOn(enemy, HumanBone::Head)->collider->isTrigger);
    EXPECT_EQ(EnemyRagdoll::kCommonShader, ShaderOf(enemy));
    EXPECT_TRUE(enemy.animator->Enabled());
    enemy.OnDead(true);
    EXPECT_EQ(2u, deaths.size());
    // The list spans both lives: entry 0 is the shot that killed the first, entry 1 this
    // recycling.
    EXPECT_TRUE(deaths[1].isRecycle);
}

TEST_F(BaseEnemyTest, ASpawnEntryOfLevelMinusOneTakesTheStagesEnemyLevel) {
    AddTarget({0, 0, 30});
    StageData stage;
    stage.enemyLevel = 3;
    StageData* before = FightingDataManager::Instance()->curStageData;
    // The manager only points at the local stage, so the old pointer must go back before the test
    // returns. The checks in between are EXPECTs, which carry on after a failure; an ASSERT would
    // return early and leave the manager pointing at a destroyed object.
    FightingDataManager::Instance()->curStageData = &stage;
    // -1 falls back to the stage's 3, while 0 is a level of its own and must not be taken for
    // unset.
    for (const auto& [given, used] : {std::pair{-1, 3}, {0, 0}, {5, 5}}) {
        BaseEnemy& enemy = AddEnemy({0, 0, 0});
        EnemySpawnInfo info;
        info.level = given;
        // AddEnemy has already initialised this enemy, so a second Init must replace both its
        // level and its hit points.
        enemy.Init(EnemyType::E_MAN1, BaseEnemy::MOVE_STATE, 0, info);
        EXPECT_EQ(used, enemy.enemyLevel) << given;
        EXPECT_FLOAT_EQ(EnemyDataSystem::GetData(EnemyType::E_MAN1, used).hp, enemy.MaxHP());
        enemy.DoRecycle();
    }
    FightingDataManager::Instance()->curStageData = before;
}

TEST_F(BaseEnemyTest, AnArmedDaroveStrikesWithItsWeaponAndDropsItAtDeath) {
    EnemyTestTarget& target = AddTarget({0, 0, 5});
    EnemySpawnInfo info;
    info.hasWeapon = true;
    BaseEnemy& enemy = AddEnemy({0, 0, 0}, EnemyType::E_MAN1, BaseEnemy::MOVE_STATE, info);
    ASSERT_TRUE(enemy.weapon);
    SceneObject& held = enemy.weapon->Owner();
    EXPECT_TRUE(held.IsChildOf(*enemy.weaponPoint));
    EXPECT_FLOAT_EQ(enemy.weapon->attackRadius, enemy.attackRadius) << "the weapon sets the reach";
    EXPECT_GT(enemy.attackRadius, 1.2f) << "a carried weapon reaches farther than a bare blow";
    ASSERT_TRUE(StepUntil([&] { return !target.blows.empty(); }, 15));
    EXPECT_FLOAT_EQ(enemy.damage, target.blows.front().damage);
    // Passing false makes this a real death; true would have it reported as a recycling.
    enemy.OnDead(false);
    EXPECT_FALSE(held.IsChildOf(enemy.Owner()));
    EXPECT_EQ(EnemyWeapon::kDeadBodyLayer, held.Layer());
}

TEST_F(BaseEnemyTest, AStateThatWaitsForAnAnimationNobodyReportsLetsGoInTheEnd) {
    AddTarget({0, 0, 8});
    BaseEnemy& enemy = AddEnemy({0, 0, 0}, EnemyType::E_MAN1, BaseEnemy::APPEAR_STATE);
    enemy.animator->SetEnabled(false);  // its listener will never speak
    // With the animator off, the state can end only by a time limit of its own. That limit must be
    // longer than these 90 steps, or 2 s, and run out within the 6 s that follow.
    Step(90);
    EXPECT_EQ(BaseEnemy::APPEAR_STATE, enemy.State());  // an entrance takes its time
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == BaseEnemy::MOVE_STATE; }, 6));
}

TEST_F(BaseEnemyTest, UnseenTimeCountsFromTheStartOfEachLife) {
    AddTarget({0, 0, 30});
    Step(90);  // two seconds of battle before the enemy comes
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    // One second unseen is enough to recycle the enemy. The battle has already run for two, so a
    // count from its beginning would take the enemy away on the very next step.
    enemy.SetRecycleParam(EnemyRecycleMode::TIME, 1);
    Step(1);
    EXPECT_TRUE(deaths.empty());  // no camera sees it, but it has only just come
    ASSERT_TRUE(StepUntil([&] { return !deaths.empty(); }, 1.5f));
    EXPECT_TRUE(deaths[0].isRecycle);
    EXPECT_FALSE(enemy.Owner().ActiveSelf());
}

TEST_F(BaseEnemyTest, APauseHoldsTheChaseAndTheResumeTakesItUp) {
    AddTarget({0, 0, 8});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    Step(2);
    enemy.DoPause(true);
    EXPECT_EQ(BaseEnemy::PAUSE_STATE, enemy.State());
    const Vec3 held = enemy.Owner().Position();
    Step(10);
    // Compared exactly, so a paused enemy may not creep even slightly over the ten steps.
    EXPECT_EQ(held, enemy.Owner().Position());
    enemy.DoPause(false);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, enemy.State());
    enemy.SetState(BaseEnemy::MOVE_STATE);  // the same state: no exit, no entry
    enemy.OnDead(false);
    // Death holds against an ordinary change of state, so this call is ignored. It takes Init, as
    // in the pool test, to start a new life.
    enemy.SetState(BaseEnemy::MOVE_STATE);
    EXPECT_EQ(BaseEnemy::DEAD_STATE, enemy.State());
}

/// Two floors with a gap between them that only a jump link crosses, and a ledge that only a climb reaches.
class EnemyLinkTest : public EnemyStage {
protected:
    // The boxes are centred on their objects: the near floor covers z from -15 to -5 and the far
    // one from -1 to 9, which leaves a gap of 4 with both tops at y = 0. The bake comes last
    // because it works on the geometry as it stands.
    void SetUp() override {
        EnemyStage::SetUp();
        SceneObject& floor = *level->Find("Floor");
        floor.SetPosition({0, -0.5f, -10});
        floor.GetComponent<BoxCollider>()->size = {10, 1, 10};
        SceneObject& far = level->AddChild("Far");
        far.SetPosition({0, -0.5f, 4});
        far.SetLayer(kFloorLayer);
        far.AddComponent<BoxCollider>().size = {10, 1, 10};
        ASSERT_TRUE(level->GetComponent<NavSurface>()->Bake());
    }

    // The area decides how the enemy crosses: in these tests 7 leads to a jump and 3 to a climb.
    NavLink& AddLink(const Vec3& from, const Vec3& to, int area) {
        SceneObject& start = world.CreateObject("LinkStart");
        start.SetPosition(from);
        SceneObject& end = world.CreateObject("LinkEnd");
        end.SetPosition(to);
        NavLink& link = world.CreateObject("Link").AddComponent<NavLink>();
        link.start = start;
        link.end = end;
        link.area = area;
        return link;
    }
};

TEST_F(EnemyLinkTest, ADaroveJumpsTheGapOnAJumpLinkAndChasesOnOnTheFarSide) {
    // Each end lies 0.6 inside its floor's edge, -5.6 against -5 and -0.4 against -1, so both rest
    // on solid ground.
    AddLink({0, 0, -5.6f}, {0, 0, -0.4f}, 7);
    Step(1);
    EnemyTestTarget& target = AddTarget({0, 0, 5});
    BaseEnemy& enemy = AddEnemy({0, 0, -10});
    enemy.isFast = true;
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == BaseEnemy::JUMP_STATE; }, 20));
    ASSERT_TRUE(StepUntil([&] { return enemy.State() != BaseEnemy::JUMP_STATE; }, 3));
    // The middle of the gap is at z = -3. Being past -2 with a height near 0 shows a landing on
    // the far side and not a fall.
    EXPECT_GT(enemy.Owner().Position().z, -2.0f);
    EXPECT_NEAR(0, enemy.Owner().Position().y, 0.2f);
    ASSERT_TRUE(StepUntil([&] { return !target.blows.empty(); }, 20));
}

TEST_F(EnemyLinkTest, ADaroveClimbsOntoALedgeOnAClimbLinkAndTheLinkIsItsAloneMeanwhile) {
    SceneObject& far = *level->Find("Far");
    far.SetPosition({0, 0.5f, 4});  // a ledge a metre up
    // Moving the floor does not change the mesh baked in SetUp, so it is baked again. The top of
    // the box is now at 0.5 + 0.5 = 1, the height of the link's end and of the target.
    ASSERT_TRUE(level->GetComponent<NavSurface>()->Bake());
    NavLink& link = AddLink({0, 0, -5.6f}, {0, 1, -0.4f}, 3);
    Step(1);
    EnemyTestTarget& target = AddTarget({0, 1, 4});
    BaseEnemy& enemy = AddEnemy({0, 0, -10});
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == BaseEnemy::CLIMB_STATE; }, 25));
    EXPECT_EQ(0, enemy.animator->GetInt("ActionID"));  // area 3 plays climb variant 0
    // The link is switched off while one enemy climbs, and must be on again afterwards or the
    // route would stay closed.
    EXPECT_FALSE(link.activated);
    ASSERT_TRUE(StepUntil([&] { return enemy.State() != BaseEnemy::CLIMB_STATE; }, 4));
    EXPECT_TRUE(link.activated);
    EXPECT_NEAR(1, enemy.Owner().Position().y, 0.15f);
    ASSERT_TRUE(StepUntil([&] { return !target.blows.empty(); }, 20));
}

}  // namespace
}  // namespace mortwake::testing
