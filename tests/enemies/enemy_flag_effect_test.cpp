// The marker over an armed enemy, from the interface pool, as the battle camera sees the enemy move.

#include <gtest/gtest.h>

#include "app/ui_manager.h"
#include "battle/battle_fixture.h"
#include "enemies/enemy_flag_effect.h"
#include "engine/ui/placement.h"

namespace mortwake::testing {
namespace {

class EnemyFlagTest : public BattleFixture {};

TEST_F(EnemyFlagTest, TheMarkerFollowsItsEnemyAcrossTheScreenUntilHidden) {
    UIManager* pages = UIManager::Instance();
    ASSERT_TRUE(pages);
    SceneObject& enemy = world.CreateObject("Armed");
    enemy.SetPosition({0, 0, 12});
    Step(2);
    EnemyFlagEffect* flag = pages->ShowEnemyFlag(enemy);
    ASSERT_TRUE(flag);
    Step(2);
    auto* placement = flag->GetComponent<Placement>();
    ASSERT_TRUE(placement);
    const Vec2 ahead = placement->offset;
    EXPECT_GT(ahead.y, 0) << "over the enemy's head, above the screen's middle";
    enemy.SetPosition({4, 0, 12});
    Step(2);
    EXPECT_GT(placement->offset.x, ahead.x + 50) << "it went right with the enemy";
    Ref<SceneObject> marker(&flag->Owner());
    flag->DoHide();
    Step(1);
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace mortwake::testing
