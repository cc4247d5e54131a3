// The player's rifle against daroves from their templates: the shot finds the part it meets, and a head takes the
// gun's head-shot bonus on top of what the body would take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/assault_rifle.h"
#include "battle/battle_fixture.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/anim/rig.h"
#include "engine/scene/template.h"

namespace mortwake::testing {
namespace {

class DaroveShotTest : public BattleFixture {
protected:
    AssaultRifle& Rifle() {
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate("Prefabs/Weapon/Gun_AK47", &player->Owner(), &errors);
        EXPECT_TRUE(made && errors.empty());
        auto& gun = *made->GetComponent<AssaultRifle>();
        gun.Init(&owner, "Gun_AK47");
        gun.baseDamage = 100;
        gun.shootInterval = 0;  // no wait before the first shot
        gun.shootDistances = 50;
        gun.criticalPercent = 0;
        gun.headShotPercent = 1;
        gun.curCapacity = gun.maxCapacity = 30;
        player->curWeapon = gun;
        gun.GunOn();
        Step();
        return gun;
    }
    /// A darove raised by `lift` metres, 10 m ahead on the aim line, which runs 1.65 m above the ground.
    BaseEnemy& Darove(float lift) {
        SceneObject* made = Template::Instantiate("Prefabs/Daroves/E_MAN1");
        EXPECT_TRUE(made);
        made->SetPosition({0.55f, lift, 10});
        made->SetEulerAngles({0, 180, 0});
        auto& enemy = *made->GetComponent<BaseEnemy>();
        EnemySpawnInfo info;
        info.level = 0;
        enemy.Init(EnemyType::E_MAN1, BaseEnemy::IDLE_STATE, 0, info);
        enemy.maxHp = enemy.hp = 1e5f;
        enemy.TestIdle = true;
        Step(2);
        return enemy;
    }
    /// What one shot takes off `enemy`.
    float Shot(AssaultRifle& gun, BaseEnemy& enemy) {
        const float before = enemy.HP();
        gun.OnPlayerFire();
        return before - enemy.HP();
    }

    StandInOwner owner;
};

TEST_F(DaroveShotTest, TheRifleFindsTheChestOrTheHeadAndAHeadTakesTheBonus) {
    struct Case {
        float lift;  // the aim line meets the chest, then the hunched head
        HumanBone part;
    };
    float taken[2] = {};
    int i = 0;
    for (const Case& c : {Case{0.45f, HumanBone::Spine}, Case{0.17f, HumanBone::Head}}) {
        BaseEnemy& enemy = Darove(c.lift);
        AssaultRifle& gun = Rifle();  // a new rifle's first shot flies straight
        Step(30);
        ASSERT_TRUE(gun.CanShoot());
        taken[i++] = Shot(gun, enemy);
        EXPECT_EQ(static_cast<int>(c.part), enemy.LastDamage().hurtBone);
        EXPECT_EQ(c.part == HumanBone::Head, enemy.LastDamage().critical);  // a head is always critical
        enemy.DoRecycle();
        gun.Owner().SetActive(false);
    }
    EXPECT_GT(taken[0], 80);
    // The head-shot bonus of 1 doubles the blow (the critical adds nothing at a critical bonus of 0), give or
    // take the rifle's spread of damage.
    EXPECT_GT(taken[1] / taken[0], 1.7f);
    EXPECT_LT(taken[1] / taken[0], 2.3f);
}

}  // namespace
}  // namespace mortwake::testing
