// The crow: its life without a helicopter to fly at, and the end of its flight.

#include <gtest/gtest.h>

#include "battle/helicopter_container.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_wuya.h"
#include "enemies/kinds/kinds_stage.h"

namespace mortwake::testing {
namespace {

// Makes crows with and without a helicopter to dive at and follows each to its single death
// report, which is marked as a recycle whether the crow leaves, is shot down or misses. The
// player's playerContainer and the helicopter's wuYaAttackPos must be set before the crow is made,
// because a crow that finds no helicopter leaves while it is being made.
class CrowTest : public KindsStage {};

TEST_F(CrowTest, ACrowWithNoHelicopterToFlyAtLeavesAtOnceReportingOnce) {
    AddPlayer({0, 0, 0});
    BaseEnemy& crow = AddEnemy({0, 6, 30}, EnemyType::E_WUYA);
    // No step has run yet, so the report comes from within AddEnemy.
    ASSERT_EQ(1u, deaths.size()) << "its spawn point is told at once, so it waits on no crow";
    EXPECT_TRUE(deaths.front().isRecycle);
    EXPECT_FALSE(crow.Owner().ActiveSelf());
    Step(30);
    EXPECT_EQ(1u, deaths.size());
}

TEST_F(CrowTest, AHitStopsTheCrowAndTheEndOfItsFlightIsItsOneDeath) {
    Player& hero = AddPlayer({0, 0, 0});
    EnemyTestTarget& ride = AddTarget({0, 5, 0});
    auto& helicopter = ride.Owner().AddComponent<HelicopterContainer>();
    helicopter.wuYaAttackPos = &ride.Owner();
    hero.playerContainer = &helicopter;
    BaseEnemy& made = AddEnemy({0, 6, 25}, EnemyType::E_WUYA);
    auto& crow = static_cast<EnemyWuya&>(made);
    EXPECT_TRUE(deaths.empty()) << "with a helicopter to fly at it flies";
    EnemyBullet& flight = *crow.curBullet;
    // Despite its name, normalSpeed gives the length of the flight: the projectile takes it as
    // flyTime.
    EXPECT_FLOAT_EQ(crow.normalSpeed, flight.flyTime);
    Step(20);
    const Vec3 before = crow.Owner().Position();
    EXPECT_LT(before.z, 25) << "it flies its curve";
    DamageInfo shot;
    shot.damage = 1e6f;
    crow.OnHit(shot);
    Step(5);
    // The positions are compared exactly, so even a slight drift after the hit would fail.
    EXPECT_EQ(before, crow.Owner().Position()) << "a hit stops it in the air";
    EXPECT_FALSE(crow.IsDead()) << "hits never kill it: its projectile's count does";
    EXPECT_TRUE(deaths.empty());
    // The OnHit above already counted as the projectile's first hit, so this one uses up its
    // count.
    flight.HurtThis();
    ASSERT_TRUE(StepUntil([&] { return !crow.Owner().ActiveSelf(); }, 3)) << "the second hit bursts it";
    ASSERT_EQ(1u, deaths.size());
    EXPECT_TRUE(deaths.front().isRecycle);
}

TEST_F(CrowTest, ACrowThatMissesAHelicopterWhichFlewOnBurstsAtTheEndOfItsCurveReportingOnce) {
    Player& hero = AddPlayer({0, 0, 0});
    EnemyTestTarget& ride = AddTarget({0, 5, 0});
    auto& helicopter = ride.Owner().AddComponent<HelicopterContainer>();
    helicopter.wuYaAttackPos = &ride.Owner();
    hero.playerContainer = &helicopter;
    auto& crow = static_cast<EnemyWuya&>(AddEnemy({0, 6, 25}, EnemyType::E_WUYA));
    // Moved after the crow is made, when its curve is already set towards (0, 5, 0).
    ride.Owner().SetPosition({40, 5, 0});  // the helicopter flies on while the crow dives at where it was
    ASSERT_TRUE(StepUntil([&] { return !crow.Owner().ActiveSelf(); }, 12)) << "it does not fly on for ever";
    EXPECT_LT(glm::length(crow.Owner().Position() - Vec3(0, 5, 0)), 15.0f) << "it bursts about its curve's end";
    ASSERT_EQ(1u, deaths.size()) << "its spawn point stops waiting on it";
    EXPECT_TRUE(deaths.front().isRecycle);
    EXPECT_TRUE(ride.blows.empty()) << "nothing was hit";
    Step(30);
    EXPECT_EQ(1u, deaths.size());
}

}  // namespace
}  // namespace mortwake::testing
