// Every kind of this set from its real template: it loads without an error, spawns, goes for its target and, shot
// down, dies once.

#include <gtest/gtest.h>

#include "enemies/base_enemy.h"
#include "enemies/enemy_stage.h"
#include "enemies/enemy_state.h"
#include "engine/anim/rig.h"

namespace mortwake::testing {
namespace {

class KindTemplatesTest : public EnemyStage, public ::testing::WithParamInterface<EnemyType> {
public:
    static std::string Name(const ::testing::TestParamInfo<EnemyType>& info) { return KindName(info.param); }
};

DamageInfo Shot(float damage, const Vec3& at) {
    DamageInfo hit;
    hit.damage = damage;
    hit.hurtBone = static_cast<int>(HumanBone::Hips);
    hit.hurtPos = at;
    return hit;
}

TEST_P(KindTemplatesTest, SpawnsChasesAndDiesOnce) {
    EnemyTestTarget& target = AddTarget({0, 0, 20});
    BaseEnemy& enemy = AddEnemy({0, 0, 0}, GetParam());
    EXPECT_EQ(&target, enemy.Target());
    const float start = enemy.Owner().Position().z;
    Step(90);
    EXPECT_GT(enemy.Owner().Position().z, start + 0.5f) << "it goes for its target";
    enemy.OnHit(Shot(1e6f, enemy.Owner().Position()));
    enemy.OnHit(Shot(1e6f, enemy.Owner().Position()));
    EXPECT_TRUE(enemy.IsDead());
    Step(45 * 6);
    ASSERT_EQ(1u, deaths.size()) << "one death a life";
    EXPECT_FALSE(deaths.front().isRecycle);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindTemplatesTest,
                         ::testing::Values(EnemyType::E_RANGER, EnemyType::E_MACHINE1, EnemyType::E_GUN,
                                           EnemyType::E_SHOOTER, EnemyType::E_AOE_SHOOTER, EnemyType::E_BOMBER_NORMAL,
                                           EnemyType::E_FIREMAN, EnemyType::E_BURNING, EnemyType::E_RADIATE,
                                           EnemyType::E_SLOW, EnemyType::E_ARMOUR, EnemyType::E_FIGHTER1,
                                           EnemyType::E_FIGHTER2, EnemyType::E_SWAT, EnemyType::E_BOMBER),
                         KindTemplatesTest::Name);

}  // namespace
}  // namespace mortwake::testing
