// Draws the armed and special kinds from their real templates in the street, chasing and fighting, and checks that
// their feet stand on the ground and that the armed ones hold their guns and shields in their hands.

#include <gtest/gtest.h>

#include "battle/weapon_base.h"
#include "enemies/armed_enemy.h"
#include "enemies/darove_picture.h"
#include "enemies/enemy_bomber.h"
#include "enemies/enemy_fighter.h"
#include "enemies/enemy_shield.h"
#include "enemies/enemy_state.h"
#include "enemies/enemy_weapon.h"
#include "engine/anim/animator.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace mortwake::testing {
namespace {

struct Placed {
    EnemyType kind;
    Vec3 at;
};

class KindsPicture : public DarovePicture {
protected:
    /// Sets `row` out in the street going for a sturdy target behind the camera, lets them move and draws them.
    std::vector<BaseEnemy*> Draw(const std::vector<Placed>& row, const std::string& name, int frames) {
        // The target stands at one side with hit points no fight can use up, so the row still has
        // somebody to go for through the last frame drawn.
        EnemyTestTarget& target = AddTarget({5.5f, 0, 3.5f});
        target.hp = 1e9f;
        std::vector<BaseEnemy*> made;
        // Enemies are made in the order of `row`, and the returned list keeps that order; callers
        // pick kinds out of it by index.
        for (const Placed& entry : row) made.push_back(&AddEnemy(entry.at, entry.kind));
        Step(frames);
        // These are EXPECTs, so a body that sinks or lies down is reported and the picture is
        // still taken to show it. A lowest point between -0.12 and 0.12 passes as standing on the
        // ground, which leaves room for a foot in mid-stride.
        for (BaseEnemy* enemy : made) {
            EXPECT_FALSE(enemy->IsDead());
            EXPECT_NEAR(0, BodyBounds(*enemy).Min().y, 0.12f) << enemy->Name() << ": feet on the ground";
            EXPECT_GT(BodyBounds(*enemy).Max().y, 1.3f) << enemy->Name() << ": standing, not lying";
        }
        Shoot(name);
        return made;
    }
    static bool InHand(const SceneObject& held, const BaseEnemy& holder, HumanBone hand) {
        const SceneObject* bone = holder.animator->HumanBoneObject(hand);
        // Climbs from the parent of `held` towards the root, so any depth of sockets between hand
        // and gun is accepted. A rig without that bone gives null, which no `up` in the loop can
        // equal, and the answer is false.
        for (const SceneObject* up = held.Parent(); up; up = up->Parent()) {
            if (up == bone) return true;
        }
        return false;
    }
};

TEST_F(KindsPicture, TheArmedKindsHoldTheirGunsAndShields) {
    // The indices used below follow this order: 0 and 1 carry guns, 3 is E_FIGHTER1, 4 is
    // E_FIGHTER2. A kind put in between shifts them, and the unchecked casts would then read the
    // wrong class.
    const auto made = Draw({{EnemyType::E_RANGER, {-2, 0, 0}},
                            {EnemyType::E_MACHINE1, {0, 0, 1.5f}},
                            {EnemyType::E_GUN, {-3, 0, 3}},
                            {EnemyType::E_FIGHTER1, {-1, 0, 4.5f}},
                            {EnemyType::E_FIGHTER2, {-2.5f, 0, 6}},
                            {EnemyType::E_SWAT, {-0.5f, 0, 7.5f}}},
                           "kinds_armed", 40);
    for (BaseEnemy* enemy : {made.at(0), made.at(1)}) {
        auto* armed = static_cast<ArmedEnemy*>(enemy);
        ASSERT_TRUE(armed->gunWeapon) << enemy->Name();
        EXPECT_TRUE(InHand(armed->gunWeapon->Owner(), *enemy, HumanBone::RightHand)) << enemy->Name();
    }
    auto* guard = static_cast<EnemyFighter*>(made.at(4));
    ASSERT_TRUE(guard->enemyShield);
    EXPECT_TRUE(InHand(guard->enemyShield->Owner(), *guard, HumanBone::LeftHand));
    ASSERT_TRUE(made.at(3)->weapon) << "a fighter always carries a hand weapon";
    EXPECT_TRUE(InHand(made.at(3)->weapon->Owner(), *made.at(3), HumanBone::RightHand));
}

TEST_F(KindsPicture, TheSpecialDarovesStandApartBySilhouette) {
    Draw({{EnemyType::E_SHOOTER, {-2, 0, -0.5f}},
          {EnemyType::E_AOE_SHOOTER, {-0.5f, 0, 0.8f}},
          {EnemyType::E_BOMBER_NORMAL, {-3, 0, 2}},
          {EnemyType::E_FIREMAN, {-1.5f, 0, 3.3f}},
          {EnemyType::E_BURNING, {-3.5f, 0, 4.5f}},
          {EnemyType::E_RADIATE, {-1, 0, 5.7f}},
          {EnemyType::E_SLOW, {-3, 0, 7}},
          {EnemyType::E_ARMOUR, {-1.5f, 0, 8.3f}}},
         "kinds_daroves", 40);
}

TEST_F(KindsPicture, AThrownBomberFallsOntoTheStreetAndWalksOn) {
    EnemyTestTarget& target = AddTarget({5.5f, 0, 3.5f});
    target.hp = 1e9f;
    // The bomber begins in its appear state on the ground and is lifted to 2.5 afterwards, before
    // the first frame runs.
    BaseEnemy& bomber = AddEnemy({-1, 0, 2}, EnemyType::E_BOMBER, BaseEnemy::APPEAR_STATE);
    auto& thrown = static_cast<EnemyBomber&>(bomber);
    thrown.SetPosition({-1, 2.5f, 2});
    thrown.InitAppearSpeed(3, 1);
    ASSERT_TRUE(bomber.animator->HumanBoneObject(HumanBone::Hips)) << "its graph moves the body under it";
    Step(8);
    // The height is read from `aniAnchor`, the node that also carries the body's meshes.
    EXPECT_GT(thrown.aniAnchor->Position().y, 1.5f) << "still falling";
    Shoot("bomber_falling");
    ASSERT_TRUE(StepUntil([&] { return bomber.State() == BaseEnemy::MOVE_STATE; }, 8)) << "it lands and walks on";
    Step(20);
    // Starts far above everything, so a body with no skinned mesh at all fails the check below
    // instead of passing it.
    float lowest = 1e9f;
    for (auto* part : thrown.aniAnchor->GetComponentsInChildren<SkinnedMeshRenderer>())
        lowest = std::min(lowest, part->WorldBounds().Min().y);
    EXPECT_NEAR(0, lowest, 0.12f) << "feet on the ground";
    Shoot("bomber_walking");
}

}  // namespace
}  // namespace mortwake::testing
