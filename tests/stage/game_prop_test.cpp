/*
 * Runs battle props from use to removal: bombs, a decoy, kits, a trap, a mine and an ally that
 * fights. UseProp throws a prop from a point along a direction, while PutIntoScene uses one for
 * the player; some props are switched off and handed out again, others are destroyed. Tests either
 * pin a prop in place with Lay or let it fly, then play for spans built mostly from the prop's own
 * Delay, Rate or Duration. Results are read from the blows the bench enemies keep, from their
 * targets, and from the player's values.
 */
#include "stage/game_prop_manager.h"

#include <gtest/gtest.h>

#include "../battle/battle_fixture.h"
#include "app/scene_constants.h"
#include "battle/damage_info.h"
#include "battle/player_dot.h"
#include "battle/weapon_base.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "enemies/base_enemy.h"
#include "enemies/bezier_move.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/looping_motion.h"
#include "engine/scene/scene_object.h"
#include "stage/kit_prop.h"
#include "stage/prop_data_manager.h"
#include "stage/scene_npc.h"
#include "stage/sneer_bomb.h"

namespace mortwake::testing {
namespace {

/// An enemy that only keeps the blows it takes.
class PropBenchEnemy : public BaseEnemy {
public:
    std::vector<DamageInfo> blows;
    // Does not call the base, so a blow is only recorded and its usual effects on an enemy do not
    // run. The list then holds exactly the blows that were dealt.
    void OnHit(const DamageInfo& hit) override { blows.push_back(hit); }
};

/// A battle with the shipped prop table and templates, and enemies standing along the player's forward axis.
class GamePropTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Files::SetSaveFolder(folder.Path());
        // Reset before each test and again after it, so prop data changed by one test does not
        // reach the next. It comes before the manager is fetched.
        PropDataManager::Reset();
        props = GamePropManager::Instance();
        ASSERT_TRUE(props);
        player->hp = player->maxHP = 100;
    }
    void TearDown() override { PropDataManager::Reset(); }

    // Adds the enemy to the battle's list by hand but gives it no collider here; a test that needs
    // something solid to hit sets up a separate box or target.
    PropBenchEnemy& Enemy(const Vec3& at) {
        SceneObject& body = world.CreateObject("Enemy");
        body.SetPosition(at);
        auto& enemy = body.AddComponent<PropBenchEnemy>();
        scene->enemyList.emplace_back(&enemy);
        return enemy;
    }
    /// Lays prop `id` at `at` and keeps it there, as it would lie once landed.
    GameProp& Lay(int id, const Vec3& at) {
        GameProp* prop = props->UseProp(id, at, Vec3(0));
        EXPECT_TRUE(prop);
        if (auto* move = prop->Owner().GetComponent<BezierMove>()) move->SetEnabled(false);
        if (auto* body = prop->Owner().GetComponent<RigidBody>()) body->isKinematic = true;
        // Placed only after the flight is off and the body is kinematic, so neither moves the prop
        // away and distances measured from `at` hold.
        prop->Owner().SetPosition(at);
        return *prop;
    }
    // The cast drops a part frame, so one frame is added: the time played is not cut short, but
    // can run about a frame over.
    void Play(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }

    GamePropManager* props = nullptr;
};

TEST_F(GamePropTest, AGrenadeBurstsWhenItsFuseRunsOutReachingEnemiesExactlyAtItsRangeAndIsUsedAgain) {
    const Vec3 at{0, 0, 40};
    GameProp& grenade = Lay(28001, at);
    const float range = grenade.Range;
    ASSERT_GT(range, 0);
    // Stands exactly on the border, which counts as inside; the other enemy is half a metre past
    // it.
    PropBenchEnemy& edge = Enemy(at + Vec3(range, 0, 0));
    PropBenchEnemy& beyond = Enemy(at + Vec3(0, 0, range + 0.5f));
    Play(grenade.Delay * 0.5f);
    EXPECT_TRUE(edge.blows.empty());
    Play(grenade.Delay * 0.5f + 0.1f);
    ASSERT_EQ(1u, edge.blows.size());
    // The enemy on the border takes the full amount, so damage does not fall off with distance.
    EXPECT_EQ(grenade.DamageConstant + grenade.Value * player->GeMaxDamage(), edge.blows.front().damage);
    EXPECT_FALSE(edge.blows.front().curDot);
    EXPECT_TRUE(beyond.blows.empty());
    Play(2);  // the burst's length
    EXPECT_FALSE(grenade.Owner().ActiveSelf());
    // The object switched off after its burst is the very one handed out for the next use.
    EXPECT_EQ(&grenade, props->UseProp(28001, at, Vec3(0, 0, 1)));
}

TEST_F(GamePropTest, AThrownGrenadeBurstsAtOnceOnAnEnemyButOnlyStopsAtAWall) {
    // Thrown from the player's feet along +z, 10 m by default: an enemy part stands 5 m out on the arc's way down.
    player->Owner().SetPosition({0, 0, 0});
    // Far away during the throw and moved to z 9 only afterwards, so it has no part in how the
    // throw is set up.
    PropBenchEnemy& enemy = Enemy({0, 0, 60});
    SceneObject& part = Box("Part", {0, 0.3f, 8}, Vec3(2, 2, 1), PhysicsLayer::ENEMY);
    (void)part;
    GameProp* grenade = props->UseProp(28001, {0, 0.2f, 0}, {0, 0, 1});
    ASSERT_TRUE(grenade);
    enemy.Owner().SetPosition({0, 0, 9});
    // At 0.8 of the fuse a blow can only come from the contact.
    Play(grenade->Delay * 0.8f);
    EXPECT_EQ(1u, enemy.blows.size());  // well before its fuse

    // A wall ends the flight; the grenade lies there until its fuse runs out.
    Box("Wall", {30, 1, 6}, Vec3(4, 4, 0.5f), PhysicsLayer::WALL);
    PropBenchEnemy& behind = Enemy({30, 0, 4});
    GameProp* second = props->UseProp(28001, {30, 0.2f, 0}, {0, 0, 1});
    ASSERT_TRUE(second);
    Play(second->Delay * 0.8f);
    EXPECT_TRUE(behind.blows.empty());
    // The wall is centred on z 6, so a grenade still short of 6.5 has not gone through it on its
    // 10 m throw.
    EXPECT_LT(second->Owner().Position().z, 6.5f);
    // 0.8 + 0.3 = 1.1 of the fuse, so this burst is the timed one.
    Play(second->Delay * 0.3f);
    EXPECT_EQ(1u, behind.blows.size());
}

TEST_F(GamePropTest, EveryThrownKindTumblesInFlightAndHoldsStillOnceAWallStopsIt) {
    for (int id : {28001, 28002, 28003, 28010}) {
        SCOPED_TRACE(id);
        // Gives each kind a lane of its own, at x 20, 40, 60 and 200, so the walls and props of
        // one round stay clear of the next.
        const float x = static_cast<float>(id - 28000) * 20;
        Box("Wall", {x, 1, 6}, Vec3(4, 4, 0.5f), PhysicsLayer::WALL);
        GameProp* prop = props->UseProp(id, {x, 0.2f, 0}, {0, 0, 1});
        ASSERT_TRUE(prop);
        auto* tumble = prop->Owner().GetComponent<LoopingMotion>();
        SceneObject* model = prop->Owner().Find("Body");
        ASSERT_TRUE(tumble && model);
        // Taken before a frame runs, as the pose the turn is measured from.
        const Quat rest = model->LocalRotation();

        Play(0.2f);
        EXPECT_TRUE(tumble->IsPlaying());
        // The product is the rotation between the two poses; its angle must pass 0.5 rad, about 29
        // degrees, after 0.2 s.
        EXPECT_GT(std::abs(glm::angle(rest * glm::inverse(model->LocalRotation()))), 0.5f);

        Play(0.8f);  // past the wall, well inside every fuse
        EXPECT_LT(prop->Owner().Position().z, 6.5f);
        EXPECT_FALSE(tumble->IsPlaying());
        const Quat held = model->LocalRotation();
        Play(0.3f);
        // Compared exactly, since a stopped tumble must not write to the rotation at all.
        EXPECT_EQ(held, model->LocalRotation());
    }
}

TEST_F(GamePropTest, TheStunAndFireBombsLeaveTheirEffectOnTheEnemiesTheyHurt) {
    struct Case {
        int id;
        DotType dot;
    };
    for (Case c : {Case{28002, DotType::STUN}, Case{28003, DotType::BURNING}}) {
        // Puts the two rounds at x 60 and 90, so that the second bomb acts well away from the
        // first enemy.
        const Vec3 at{static_cast<float>(c.id - 28000) * 30, 0, 40};
        PropBenchEnemy& enemy = Enemy(at + Vec3(1, 0, 0));
        GameProp& bomb = Lay(c.id, at);
        Play(bomb.Delay + 0.1f);
        ASSERT_EQ(1u, enemy.blows.size()) << c.id;
        ASSERT_TRUE(enemy.blows.front().curDot) << c.id;
        EXPECT_EQ(c.dot, enemy.blows.front().curDot->dotType);
        EXPECT_TRUE(enemy.blows.front().curDot->isEnemy);
    }
}

TEST_F(GamePropTest, TheDecoyHoldsTheEnemiesInItsRangeLetsGoOfThoseThatLeaveAndOfAllAtItsEnd) {
    const Vec3 at{0, 0, 40};
    GameProp& decoy = Lay(28010, at);
    auto* lure = dynamic_cast<SNEER_BOMB*>(&decoy);
    ASSERT_TRUE(lure);
    PropBenchEnemy& near = Enemy(at + Vec3(decoy.Range - 1, 0, 0));
    PropBenchEnemy& far = Enemy(at + Vec3(decoy.Range + 5, 0, 0));
    // The decoy takes up and lets go of enemies at intervals of Rate, so each change below is
    // given one Rate and a small margin.
    Play(decoy.Rate + 0.1f);
    EXPECT_EQ(lure, near.target.TryGet());
    EXPECT_NE(lure, far.target.TryGet());
    near.Owner().SetPosition(at + Vec3(decoy.Range + 5, 0, 0));
    Play(decoy.Rate + 0.1f);
    EXPECT_NE(lure, near.target.TryGet());
    near.Owner().SetPosition(at);
    Play(decoy.Rate + 0.1f);
    EXPECT_EQ(lure, near.target.TryGet());
    // Three Rates have passed already, so a whole Duration more is sure to reach the end. The
    // enemy stands at the decoy by then, so it is the end and not the distance that frees it.
    Play(decoy.Duration);
    EXPECT_NE(lure, near.target.TryGet());
    EXPECT_FALSE(decoy.Owner().ActiveSelf());
    EXPECT_TRUE(near.blows.empty());  // it lures; it never bursts
}

TEST_F(GamePropTest, TheKitsHealSpeedAndStillThePlayerAndTwoAdrenalinesUndoTwice) {
    player->hp = 10;
    props->PutIntoScene(*player, 28005);
    EXPECT_FLOAT_EQ(100, player->hp);  // a bandage of Value 1 fills the bar and no further

    // The slow is in force before the kit is used, which shows that the immunity also lifts a
    // debuff already held and not just later ones.
    player->OnGetDot(std::make_shared<PlayerDot>(0, 0.5f, 100, DotType::SLOW, false));
    ASSERT_FLOAT_EQ(0.5f, player->speedRatio);
    props->PutIntoScene(*player, 28004);
    EXPECT_FALSE(player->isCanDebuff);
    EXPECT_FLOAT_EQ(1, player->speedRatio);  // the slow it holds neither slows nor shows while immune

    const float walk = player->walkSpeed;
    props->PutIntoScene(*player, 28006);
    Play(1);
    props->PutIntoScene(*player, 28006);
    // The pool's last entry is taken as the second shot; both share the same addValueSpeed and
    // Delay.
    auto* shot = dynamic_cast<ADRENALINE*>(props->PropPool.back().TryGet());
    ASSERT_TRUE(shot);
    // Overlapping boosts multiply: a boost of a gives (1 + a) twice over, not 1 + 2a.
    EXPECT_NEAR(walk * (1 + shot->addValueSpeed) * (1 + shot->addValueSpeed), player->walkSpeed, 1e-4f);
    // Counted from the second use, so both have run out, the first about a second earlier. Each
    // must take off just what it put on for the speed to return to its start.
    Play(shot->Delay + 1.5f);
    EXPECT_NEAR(walk, player->walkSpeed, 1e-4f);
}

TEST_F(GamePropTest, AnAnimalTrapNobodyStepsOnGoesOffByItselfAndIsGoneWhileAMineReturnsToThePool) {
    const Vec3 at{0, 0, 40};
    PropBenchEnemy& enemy = Enemy(at);
    GameProp& trap = Lay(28008, at + Vec3(0, 0, 0));
    // Tests false once the object is destroyed, which the plain reference `trap` cannot tell; that
    // reference must not be used after the trap is gone.
    Ref<SceneObject> trapObject = trap.Owner();
    // No frame runs between laying the trap and this move, so the trap never gets a step with the
    // enemy at its centre.
    enemy.Owner().SetPosition(at + Vec3(1, 0, 0));  // near, but not in its jaws
    Play(trap.Delay + 0.1f);
    ASSERT_EQ(1u, enemy.blows.size());
    ASSERT_TRUE(enemy.blows.front().curDot);
    EXPECT_EQ(DotType::IMPROSPN, enemy.blows.front().curDot->dotType);
    Play(2);
    EXPECT_FALSE(trapObject);
    EXPECT_EQ(nullptr, props->GetIdleProp(28008));

    GameProp& mine = Lay(28007, at);
    Play(mine.Delay + 2);
    EXPECT_EQ(&mine, props->GetIdleProp(28007));
}

TEST_F(GamePropTest, TheQKeyPutsPropsAwayOnlyWithTheDevelopersSwitchButTheBattlePageClosingAlwaysDoes) {
    GameProp& decoy = Lay(28010, {0, 0, 40});
    Input::BeginFrame();
    Input::InjectKey(Key::Q, true);
    Step();
    EXPECT_TRUE(decoy.Owner().ActiveSelf());
    // The switch is still off here, so putting the props away on this path does not depend on it.
    props->Recycle();
    EXPECT_FALSE(decoy.Owner().ActiveSelf());

    props->developerKeys = true;
    Lay(28010, {0, 0, 40});
    Input::BeginFrame();
    // The key is released in a frame of its own, so that the next injection is a new press and not
    // a key still held from above.
    Input::InjectKey(Key::Q, false);
    Step();
    Input::BeginFrame();
    Input::InjectKey(Key::Q, true);
    Step();
    EXPECT_FALSE(decoy.Owner().ActiveSelf());
}

TEST_F(GamePropTest, TheAllyUnfoldsFollowsShootsForItsLifetimeAndGoesWithTheBattlePage) {
    props->PutIntoScene(*player, 28009);
    SceneNPC* ally = world.FindComponent<SceneNPC>();
    ASSERT_NE(nullptr, ally);
    EXPECT_TRUE(ally->isNoMan);
    EXPECT_EQ(StateKey::SPECIAL, ally->CurrentKey());  // unfolding
    ASSERT_NE(nullptr, ally->Weapon());
    EXPECT_FALSE(ally->gunAnchor->ActiveSelf());  // the rifle inside is not shown
    Play(2.2f);
    EXPECT_TRUE(ally->Following());

    PropBenchEnemy& near = Enemy(player->Owner().Position() + Vec3(0, 0, 8));
    Play(1.2f);
    EXPECT_EQ(StateKey::ATTACK, ally->CurrentKey());
    EXPECT_EQ(&near, ally->CurrentEnemy());

    // Ends about 31.4 s after the ally was put out, counting the 2.2 and 1.2 s played before.
    Play(28);
    EXPECT_FALSE(ally->Owner().ActiveSelf());  // its time is up; no escort is lost for it
    // Running out of time only switched the ally off; this is what removes it from the world.
    props->Recycle();
    Step();
    EXPECT_FALSE(world.FindComponent<SceneNPC>());

    props->PutIntoScene(*player, 28009);
    ASSERT_NE(nullptr, world.FindComponent<SceneNPC>());
    props->Recycle();  // the battle page closes with the ally still out
    Step();
    EXPECT_FALSE(world.FindComponent<SceneNPC>());
}

TEST_F(GamePropTest, TheAllyFiresSixShotsASecondWithItsRiflesTableDamageAtWhatItAttacks) {
    props->PutIntoScene(*player, 28009);
    SceneNPC* ally = world.FindComponent<SceneNPC>();
    ASSERT_NE(nullptr, ally);
    const Vec3 at = ally->Owner().Position() + Vec3(0, 0, 8);
    TargetPart& body = Target("Body", at + Vec3(0, 0.9f, 0));
    Play(2.2f);
    EXPECT_TRUE(body.hits.empty());  // nothing to attack yet, so no shot
    Enemy(at);
    // Time to notice the enemy and start attacking. Shots fired in it are left out through
    // `before`, so the rate is measured on steady fire.
    Play(1.5f);
    ASSERT_EQ(StateKey::ATTACK, ally->CurrentKey());
    const size_t before = body.hits.size();
    constexpr float kWatched = 5;
    Play(kWatched);
    const float base = ally->Weapon()->baseDamage;
    EXPECT_EQ(base, WeaponDataSystem::GetData("Gun_AK47")->GetAttribute(WeaponPropertyType::Damage, -1, -1));
    float damage = 0;
    for (size_t i = before; i < body.hits.size(); ++i) {
        // Single hits may vary, but by no more than 5 % below the base.
        EXPECT_GE(body.hits[i].damage, base * 0.95f);
        damage += body.hits[i].damage;
    }
    const float shots = static_cast<float>(body.hits.size() - before);
    // Within one of 6 a second, which over the 5 s watched means 25 to 35 hits.
    EXPECT_NEAR(6, shots / kWatched, 1);
    // At least 5.4 times the base damage a second; hits of exactly the base would need 27 of them
    // in 5 s.
    EXPECT_GT(damage / kWatched, 6 * base * 0.9f);
}

}  // namespace
}  // namespace mortwake::testing
