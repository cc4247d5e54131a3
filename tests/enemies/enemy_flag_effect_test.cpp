// The marker over an armed enemy, from the interface pool, as the battle camera sees the enemy move.

#include <gtest/gtest.h>

#include "app/ui_manager.h"
#include "battle/battle_fixture.h"
#include "enemies/armed_enemy.h"
#include "enemies/enemy_flag_effect.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/scene/template.h"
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
    // Kept as a copy, because the placement's own offset changes once the enemy moves.
    const Vec2 ahead = placement->offset;
    EXPECT_GT(ahead.y, 0) << "over the enemy's head, above the screen's middle";
    enemy.SetPosition({4, 0, 12});
    Step(2);
    EXPECT_GT(placement->offset.x, ahead.x + 50) << "it went right with the enemy";
    // A Ref reads false once its object is gone, so it can still be asked after the hiding, when a
    // plain pointer would dangle.
    Ref<SceneObject> marker(&flag->Owner());
    flag->DoHide();
    Step(1);
    EXPECT_FALSE(marker);
}

TEST_F(EnemyFlagTest, AnArmedEnemyRecycledInTheMiddleOfItsLifeTakesItsMarkerWithIt) {
    Step(2);
    SceneObject* made = Template::Instantiate("Prefabs/Daroves/E_FIGHTER1");
    ASSERT_TRUE(made);
    made->SetPosition({0, 0, 12});
    Step(1);
    auto* enemy = made->GetComponent<ArmedEnemy>();
    ASSERT_TRUE(enemy);
    // Starting in the move state raises the marker within Init itself; the check below comes
    // before any step.
    enemy->Init(EnemyType::E_FIGHTER1, BaseEnemy::MOVE_STATE, 0, EnemySpawnInfo());
    ASSERT_TRUE(enemy->uiFlag) << "a chasing fighter is marked";
    // Held apart from the enemy's own uiFlag, so the test can tell a marker that is really gone
    // from one the enemy has merely let go of.
    Ref<SceneObject> marker(&enemy->uiFlag->Owner());
    ASSERT_TRUE(marker->ActiveSelf());
    // No killing blow comes first. The enemy is read again a step later, so this relies on
    // recycling leaving its object in place.
    enemy->DoRecycle();
    Step(1);
    EXPECT_FALSE(enemy->uiFlag);
    EXPECT_FALSE(marker) << "the marker would stay on the screen over an empty street";
}

}  // namespace
}  // namespace mortwake::testing
