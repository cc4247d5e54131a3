// Draws daroves from their real templates in the Outskirts street, walking, striking and fallen, to PNGs for
// looking at (MORTWAKE_PICTURES names the folder), and checks that their feet stand on the ground and that a
// killed one lies on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "darove_picture.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_ragdoll.h"
#include "engine/anim/animator.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace mortwake::testing {
namespace {

TEST_F(DarovePicture, DarovesWalkStrikeAndFallWithTheirFeetOnTheStreet) {
    EnemyTestTarget& target = AddTarget({0, 0, 4.5f});
    target.hp = 1e6f;
    BaseEnemy& striker = AddEnemy({0, 0, 2.5f}, EnemyType::E_MAN1);
    BaseEnemy& walker = AddEnemy({-1.2f, 0, -4}, EnemyType::E_WOMAN1);
    BaseEnemy& brute = AddEnemy({0.8f, 0, -7}, EnemyType::E_MAN3);
    BaseEnemy& nurse = AddEnemy({-2.5f, 0, -9}, EnemyType::E_WOMAN3);
    BaseEnemy& victim = AddEnemy({1.2f, 0, -1.5f}, EnemyType::E_MAN4);
    BaseEnemy& dog = AddEnemy({2.5f, 0, -6}, EnemyType::E_DOG);
    ASSERT_TRUE(StepUntil([&] { return striker.State() == BaseEnemy::ATTACK_STATE; }, 15));
    ASSERT_TRUE(StepUntil([&] { return striker.animator->CurrentStateName() == "Attack"; }, 3));
    DamageInfo graze;
    graze.damage = walker.MaxHP() * 0.4f;
    graze.hurtBone = static_cast<int>(HumanBone::Chest);
    walker.OnHit(graze);  // its bar shows for a second, 60 % full
    Step(20);             // into the blow
    for (BaseEnemy* standing : {&walker, &brute, &nurse, &dog}) {
        EXPECT_FALSE(standing->IsDead());
        EXPECT_NEAR(0, BodyBounds(*standing).Min().y, 0.08f) << standing->Name() << ": feet on the ground";
    }
    EXPECT_NEAR(0, BodyBounds(striker).Min().y, 0.12f);
    Shoot("daroves_walk_and_strike");

    SceneObject* chest = victim.GetHurtObj(static_cast<int>(HumanBone::Spine));
    ASSERT_TRUE(chest);
    DamageInfo shot;
    shot.damage = 1e6f;
    shot.hurtBone = static_cast<int>(HumanBone::Spine);
    shot.hurtOrigion = camera->Owner().Position();
    shot.hurtPos = chest->Position();
    shot.hurtObj = chest;
    shot.hitForce = 4;
    chest->GetComponent<EnemyCollider>()->OnHit(shot);
    Step(20);
    Shoot("darove_falling");
    Step(25);
    const Bounds lying = BodyBounds(victim);
    EXPECT_LT(lying.Max().y, 1.1f) << "a killed darove slumps down";
    EXPECT_GT(lying.Min().y, -0.1f) << "and not through the street";
    Shoot("darove_fallen");
    ASSERT_TRUE(StepUntil([&] { return victim.ragdoll->percent > 0.45f; }, 3));
    Shoot("darove_dissolving");
}

}  // namespace
}  // namespace mortwake::testing
