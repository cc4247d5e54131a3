// The head-shot mark over a darove that a shot to the head felled, from the interface pool of the battle view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "battle/battle_fixture.h"
#include "battle_ui/head_shot_effect.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/anim/animator.h"
#include "engine/scene/template.h"

namespace mortwake::testing {
namespace {

class HeadShotMarkTest : public BattleFixture {
protected:
    BaseEnemy& MakeDarove(const Vec3& at) {
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate("Prefabs/Daroves/E_MAN1", nullptr, &errors);
        EXPECT_TRUE(made && errors.empty()) << (errors.empty() ? "" : errors.front());
        made->SetPosition(at);
        BaseEnemy& enemy = *made->GetComponent<BaseEnemy>();
        EnemySpawnInfo info;
        info.level = 0;
        enemy.Init(EnemyType::E_MAN1, BaseEnemy::IDLE_STATE, 0, info);
        return enemy;
    }
    // The blow starts 5 units down the z axis from where it lands, so it travels towards positive
    // z; the damage is meant to kill whichever bone it hits.
    static DamageInfo Kill(HumanBone bone, const Vec3& at) {
        DamageInfo info;
        info.damage = 1e6f;
        info.hurtBone = static_cast<int>(bone);
        info.hurtPos = at;
        info.hurtOrigion = at + Vec3(0, 0, -5);
        return info;
    }
};

// The body kill has to come first: the pool must still hold no mark at that point, and a mark left
// by an earlier head shot would spoil the check.
TEST_F(HeadShotMarkTest, OnlyAKillByAHeadShotShowsTheMarkAtTheHead) {
    UIManager* pages = UIManager::Instance();
    ASSERT_TRUE(pages && pages->uiPool);
    UIPool& pool = *pages->uiPool;

    BaseEnemy& body = MakeDarove({-2, 0, 10});
    Step(2);
    body.OnHit(Kill(HumanBone::Spine, body.Owner().Position() + Vec3(0, 1.2f, 0)));
    Step(1);
    // A null result means that no mark has been made yet.
    EXPECT_FALSE(pool.GetUIPool<HeadShotEffect>()) << "a body kill shows no mark";

    BaseEnemy& headed = MakeDarove({2, 0, 10});
    Step(2);
    SceneObject* head = headed.animator->HumanBoneObject(HumanBone::Head);
    ASSERT_TRUE(head);
    // Read before the hit, because the death may move the head while the mark has to stand where
    // the shot landed.
    const Vec3 at = head->Position();
    headed.OnHit(Kill(HumanBone::Head, at));
    // Makes sure the shot killed, since a surviving darove would make a missing mark meaningless.
    ASSERT_EQ(BaseEnemy::DEAD_STATE, headed.State());
    HeadShotEffect* mark = pool.GetUIPool<HeadShotEffect>();
    ASSERT_TRUE(mark);
    EXPECT_NEAR(0, glm::length(mark->worldPos - at), 1e-3f);
}

}  // namespace
}  // namespace mortwake::testing
