// The damage area a spit leaves: a tick at once and then each interval on what stands in it, till its time runs
// out.

#include <gtest/gtest.h>

#include "enemies/enemy_dot_area.h"
#include "enemies/enemy_stage.h"
#include "engine/physics/sphere_collider.h"

namespace mortwake::testing {
namespace {

class DamageAreaTest : public EnemyStage {};

TEST_F(DamageAreaTest, TicksAtOnceThenEachIntervalSparesWhoLeavesAndEndsWithItsTime) {
    EnemyTestTarget& stays = AddTarget({0, 0, 0});
    EnemyTestTarget& leaves = AddTarget({0.5f, 0, 0});
    Step();
    SceneObject& patch = world.CreateObject("Area");
    auto& volume = patch.AddComponent<SphereCollider>();
    volume.isTrigger = true;
    volume.radius = 2;
    auto& area = patch.AddComponent<EnemyDotArea>();
    area.Init(3, 1);
    Step(2);
    ASSERT_EQ(1u, stays.blows.size()) << "the first tick comes at once";
    EXPECT_FLOAT_EQ(100 * 0.02f + 1, stays.blows.front().damage);
    ASSERT_EQ(1u, leaves.blows.size());
    leaves.Owner().SetPosition({20, 0, 0});
    Step(60);  // 1.33 s: the second tick has come.
    EXPECT_EQ(2u, stays.blows.size());
    EXPECT_EQ(1u, leaves.blows.size()) << "who left takes no later tick";
    const Ref<SceneObject> alive = &patch;  // The ended area is destroyed: ask through a handle.
    ASSERT_TRUE(StepUntil([&] { return !alive || !alive->ActiveSelf(); }, 2));
    const size_t ticks = stays.blows.size();
    EXPECT_GE(ticks, 3u);
    Step(90);
    EXPECT_EQ(ticks, stays.blows.size()) << "an ended area hurts nobody";
}

}  // namespace
}  // namespace mortwake::testing
