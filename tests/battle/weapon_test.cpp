/*
 * Takes the guns through their whole path: a gun is built from its prefab template, put in the
 * player's hand and fired, and the tests read the hits recorded on target parts, the counts of
 * bullets left and the tracers and wall hits taken from the scene's pools. The fixture replaces
 * the table's stats with round numbers, so expected damage is a multiple of 100 with a spread of
 * 0.95 to 1.1. Targets and walls stand mostly at x 0.55, y 1.65, on the line of the player's shot,
 * so their z alone decides the order in which a ray meets them.
 */
#include <gtest/gtest.h>

#include "app/async_pool.h"

#include "battle/assault_rifle.h"
#include "battle/fire_line.h"
#include "battle/player_destroy_able_bullet.h"
#include "battle/player_destroy_able_bullet_collider.h"
#include "battle/shot_gun.h"
#include "battle/sniper.h"
#include "battle/weapon_skin.h"
#include "battle_fixture.h"
#include "data/player/record_count_manager.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace mortwake::testing {
namespace {

class GunTest : public BattleFixture {
protected:
    // Builds the gun as a child of the player and leaves it in hand, ready to fire. The fixed
    // stats must come after Init, which loads the clip size and the other table values by the
    // gun's name and would overwrite them.
    template <typename Gun>
    Gun& Make(const char* path) {
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate(path, &player->Owner(), &errors);
        EXPECT_TRUE(made);
        // The message is evaluated only when the check fails, so front() isn't called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        Gun* gun = made->GetComponent<Gun>();
        EXPECT_TRUE(gun);
        std::string_view name = path;
        // The table name is what follows the last slash: "Prefabs/Weapon/Gun_AK47" gives
        // "Gun_AK47". A path without a slash is used whole, since npos + 1 wraps to 0.
        gun->Init(&owner, std::string(name.substr(name.rfind('/') + 1)));
        gun->baseDamage = 100;
        gun->shootDistances = 50;
        gun->curCapacity = gun->maxCapacity = 30;
        gun->magazine = gun->maxMagazine = 90;
        gun->BindUIShootCallback([this](int clip, int reserve) { shown = {clip, reserve}; });
        player->curWeapon = gun;
        gun->GunOn();
        Step();  // the camera settles behind the player, looking along +z
        return *gun;
    }
    float Damage(const TargetPart& part) const {
        float sum = 0;
        for (const auto& hit : part.hits) sum += hit.damage;
        return sum;
    }
    /// The copies of the battle's pool of that name that are in use.
    int ActiveIn(const char* name) {
        // Only "FireLine" selects the tracers; any other name counts the wall hits. The count goes
        // by each direct child's own active flag, so it doesn't depend on whether the pool's
        // object is itself active.
        const std::string wanted(name);
        AsyncPool* pool = wanted == "FireLine" ? scene->fireLine.TryGet() : scene->hitWall.TryGet();
        int count = 0;
        for (const auto& child : pool->Owner().Children()) count += child->ActiveSelf() ? 1 : 0;
        return count;
    }

    StandInOwner owner;
    // Clip and reserve as the gun last reported them. The -1 values can't be mistaken for a
    // report, so a callback that didn't run shows up as a mismatch.
    std::pair<int, int> shown{-1, -1};
};

TEST_F(GunTest, EachKindIsMadeFromItsTemplate) {
    struct Case {
        const char* path;
        WeaponType kind;
    };
    for (Case c : {Case{"Prefabs/Weapon/Gun_AK47", WeaponType::AssaultRifle},
                   Case{"Prefabs/Weapon/Gun_AUG", WeaponType::AssaultRifle},
                   Case{"Prefabs/Weapon/Gun_Hornet", WeaponType::SubMachineGun},
                   Case{"Prefabs/Weapon/Gun_M60", WeaponType::MachineGun},
                   Case{"Prefabs/Weapon/Gun_Breaker", WeaponType::ShotGun},
                   Case{"Prefabs/Weapon/Gun_AWM", WeaponType::Sniper}}) {
        // Asking for the base class finds whichever kind of gun the template carries, so a
        // template with the wrong component fails on its type and not on the lookup.
        WeaponBase& gun = Make<WeaponBase>(c.path);
        EXPECT_EQ(c.kind, gun.GetWeaponType()) << c.path;
        EXPECT_TRUE(gun.shootParticle) << c.path;
        EXPECT_TRUE(gun.gunFire) << c.path;
        EXPECT_GT(gun.shakeParam.Uptrend, 0) << c.path;
    }
}

TEST_F(GunTest, EveryGunOfTheTableHasATemplateOfItsKind) {
    // Without this check an empty table would skip the loop and the test would pass having looked
    // at nothing.
    ASSERT_FALSE(WeaponDataSystem::WeaponDatas().empty());
    for (const auto& row : WeaponDataSystem::WeaponDatas()) {
        std::string path = "Prefabs/Weapon/" + row->name;
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate(path, nullptr, &errors);
        ASSERT_TRUE(made) << path;
        EXPECT_TRUE(errors.empty()) << errors.front();
        auto* gun = made->GetComponent<WeaponBase>();
        ASSERT_TRUE(gun) << path;
        EXPECT_EQ(row->weaponType, gun->GetWeaponType()) << path;
        gun->Init(&owner, row->name);
        EXPECT_EQ(row->GetAttribute(WeaponPropertyType::ClipBullets), gun->maxCapacity) << path;
        EXPECT_GT(gun->shootDistances, 0) << path;
        // Removes the gun at once, so the models of the whole table don't pile up in the world.
        world.DestroyImmediate(*made);
    }
}

TEST_F(GunTest, AShotHitsWhatTheRayFindsForTheGunsDamage) {
    auto& gun = Make<AssaultRifle>("Prefabs/Weapon/Gun_AK47");
    TargetPart& body = Target("Body", {0.55f, 1.65f, 10}, "Walker");
    // A copy, not a reference: the counters go on from whatever earlier shots left in them, so the
    // test compares the rise and not the totals.
    const RecordCountData before = RecordCountManager::allCountData();
    gun.OnPlayerFire();
    ASSERT_EQ(1u, body.hits.size());
    // The shot is counted in the statistics as one that hit.
    EXPECT_EQ(before.bulletNum + 1, RecordCountManager::allCountData().bulletNum);
    EXPECT_EQ(before.bulletHitNum + 1, RecordCountManager::allCountData().bulletHitNum);
    const DamageInfo& hit = body.hits[0];
    // The base damage of 100 varies by a factor of 0.95 to 1.1 per shot, which gives 95 to 110.
    EXPECT_GE(hit.damage, 95);
    EXPECT_LE(hit.damage, 110);
    EXPECT_EQ(WeaponType::AssaultRifle, hit.weapon);
    // The ray stops at the near face of the part, 0.15 before its centre at z 10, so the hit lies
    // at about 9.85.
    EXPECT_NEAR(10 - 0.15f, hit.hurtPos.z, 0.01f);
    EXPECT_EQ(&body.Owner(), hit.hurtObj.TryGet());
    EXPECT_TRUE(player->hasShootedEnemy);
    EXPECT_EQ(29, gun.curCapacity);
    EXPECT_EQ(std::make_pair(29, 90), shown);
}

TEST_F(GunTest, CanShootAgainOnceItsIntervalHasPassed) {
    auto& gun = Make<AssaultRifle>("Prefabs/Weapon/Gun_AK47");
    gun.shootInterval = 0.5f;
    Step(30);  // 0.67 s since the gun was made
    EXPECT_TRUE(gun.CanShoot());
    gun.OnPlayerFire();
    EXPECT_FALSE(gun.CanShoot());
    EXPECT_TRUE(gun.ExpandReticle());  // the reticle spreads for a moment after a shot
    // At about 0.022 s a frame, ten frames make 0.22 s, short of the 0.5 s interval. The fifteen
    // that follow bring it to about 0.56 s.
    Step(10);
    EXPECT_FALSE(gun.CanShoot());
    Step(15);
    EXPECT_TRUE(gun.CanShoot());
    EXPECT_FALSE(gun.ExpandReticle());
}

TEST_F(GunTest, DamageFollowsCriticalsCategoriesAndRange) {
    auto& gun = Make<AssaultRifle>("Prefabs/Weapon/Gun_AK47");
    // With these numbers a critical multiplies by 1 + 0.5 and a head by 1 + 1, so a critical head
    // shot gives 1.5 x 2 = 3. The three increases belong to enemy categories and yield the factors
    // 1, 1.2 and 2 below. At 51 m the shot is past the range of 50 and the factor is 0.
    gun.criticalPercent = 0.5f;
    gun.headShotPercent = 1;
    gun.enemyIncrease = {0, 0.2f, 1};
    struct Case {
        EnemyType type;
        bool head, critical;
        float distance;
        float factor;
    };
    for (Case c : {Case{EnemyType::E_MAN1, false, false, 10, 1}, Case{EnemyType::E_MAN1, false, true, 10, 1.5f},
                   Case{EnemyType::E_MAN1, true, true, 10, 3}, Case{EnemyType::E_SWAT, false, false, 10, 1.2f},
                   Case{EnemyType::E_TWINS, false, false, 10, 2}, Case{EnemyType::E_MAN1, false, false, 51, 0}}) {
        float damage = gun.CaculateFinalDmg(c.type, c.head, c.distance, 0, c.critical);
        // The 0.001 absorbs float rounding at the edges of the spread.
        EXPECT_GE(damage, 100 * c.factor * 0.95f - 1e-3f) << static_cast<int>(c.type) << c.head << c.distance;
        EXPECT_LE(damage, 100 * c.factor * 1.1f + 1e-3f) << static_cast<int>(c.type) << c.head << c.distance;
    }
    // A head is always critical.
    TargetPart& head = Target("Head", {0.55f, 1.65f, 10}, "Walker", WeaponBase::kHeadBone);
    gun.OnPlayerFire();
    ASSERT_EQ(1u, head.hits.size());
    EXPECT_TRUE(head.hits[0].critical);
    // 100 base x 1.5 critical x 2 head = 300, at the lowest roll of 0.95.
    EXPECT_GE(head.hits[0].damage, 300 * 0.95f);
}

TEST_F(GunTest, WallsStopShotsAndShowTheirHitAndATracer) {
    auto& gun = Make<AssaultRifle>("Prefabs/Weapon/Gun_AK47");
    // The wall stands between the gun and the target at z 12, and far enough away for the shot to
    // get a tracer.
    Box("Wall", {0.55f, 1.65f, 8}, {4, 4, 0.2f}, 28);
    TargetPart& behind = Target("Body", {0.55f, 1.65f, 12}, "Walker");
    gun.OnPlayerFire();
    EXPECT_TRUE(behind.hits.empty());
    EXPECT_FALSE(player->hasShootedEnemy);
    EXPECT_EQ(1, ActiveIn("HitWall"));
    EXPECT_EQ(1, ActiveIn("FireLine"));
    Step(20);
    EXPECT_EQ(0, ActiveIn("FireLine"));  // the tracer went back to its pool

    // A wall closer than 5 m gets its hit but no tracer.
    Box("Near", {0.55f, 1.65f, 1}, {4, 4, 0.2f}, 28);
    // The first wall is still standing, but the new one is in front of it and takes the ray.
    gun.OnPlayerFire();
    EXPECT_EQ(0, ActiveIn("FireLine"));
}

TEST_F(GunTest, TheFirstShotFliesStraightAndLaterOnesSpread) {
    auto& gun = Make<AssaultRifle>("Prefabs/Weapon/Gun_AK47");
    gun.halfConeAngle = 10;
    gun.DoShootState(true);
    // The cone widens gradually while shooting, so it needs many frames to come close to its limit
    // of 10 degrees.
    Step(200);
    EXPECT_NEAR(10, gun.curConeAngle, 0.1f);
    Vec3 forward = View().Owner().Forward();
    // This has to be the first direction asked for since shooting began: it comes back unchanged
    // although the cone is already wide. Any earlier call to GetShootDir would use up the straight
    // shot.
    EXPECT_EQ(forward, gun.GetShootDir(forward, gun.curConeAngle));
    bool spread = false;
    // A random direction may fall almost on the centre line, so one clear deviation in ten draws
    // is enough, while each draw must stay inside the cone.
    for (int i = 0; i < 10; ++i) {
        Vec3 dir = gun.GetShootDir(forward, gun.curConeAngle);
        EXPECT_LE(math::Angle(forward, dir), 10.01f);
        spread = spread || math::Angle(forward, dir) > 0.01f;
    }
    EXPECT_TRUE(spread);
    gun.DoShootState(false);
    Step(60);
    EXPECT_LT(gun.curConeAngle, 0.01f);
}

TEST_F(GunTest, SpendsBulletsAndReloadsFromTheReserve) {
    auto& gun = Make<AssaultRifle>("Prefabs/Weapon/Gun_AK47");
    // With reloading allowed and the player idle, the empty reserve is what holds back the reload
    // in the first half of the test.
    player->canReload = true;
    player->SetState(Player::IDLE_STATE());
    gun.curCapacity = 1;
    gun.magazine = 0;
    gun.OnPlayerFire();
    EXPECT_EQ(0, gun.curCapacity);
    EXPECT_NE(StateKey::RELOAD, player->upperState);  // nothing to reload from
    EXPECT_TRUE(gun.BulletsEmpty());
    gun.OnPlayerFire();  // an empty clip fires nothing
    EXPECT_EQ(0, gun.curCapacity);

    gun.curCapacity = 1;
    gun.magazine = 20;
    gun.OnPlayerFire();
    EXPECT_EQ(StateKey::RELOAD, player->upperState);  // the last bullet starts the reload
    player->OnActionEnd(StateKey::RELOAD);            // which fills the clip as its animation ends
    // The clip has room for 30 but the reserve holds 20, so all 20 move over and the clip stays
    // part full.
    EXPECT_EQ(20, gun.curCapacity);
    EXPECT_EQ(0, gun.magazine);

    // The share is taken of the clip size: 0.3 x 30 = 9. The bullets go to the reserve, which was
    // 0, and the return value is the number added.
    EXPECT_EQ(9, gun.AddBullet(0.3f, true));
    EXPECT_EQ(9, gun.magazine);
    scene->stagePlayType = GameScene::kStagePlayUnlimitedHunting;
    gun.curCapacity = 0;
    gun.ReloadBullet();
    EXPECT_EQ(30, gun.curCapacity);
    EXPECT_EQ(9, gun.magazine);  // unlimited hunting fills the clip for free
}

TEST_F(GunTest, AScenesCharacterFiresAlongItsAimWithoutSpending) {
    auto& gun = Make<AssaultRifle>("Prefabs/Weapon/Gun_AK47");
    // Changed after the gun was initialised with this owner, so the gun has to look at the owner's
    // type when it fires and not remember it from Init.
    owner.ownerType = WeaponOwnerType::NPC;
    SceneObject& aim = *gun.aimReference;
    // Placed 6 m along the gun's own aim, so the hit shows that the shot follows the aim
    // reference.
    TargetPart& body = Target("Body", aim.Position() + aim.Forward() * 6.0f, "Walker");
    gun.OnNPCFire();
    EXPECT_EQ(1u, body.hits.size());
    EXPECT_FALSE(player->hasShootedEnemy);
    gun.ReduceBullet();
    EXPECT_EQ(30, gun.curCapacity);
}

TEST_F(GunTest, ShotgunPelletsPierceAtHalfDamageAndHitEachTargetOnce) {
    auto& gun = Make<ShotGun>("Prefabs/Weapon/Gun_Breaker");
    gun.onceBullet = 1;
    // Arm and chest both belong to "Walker" and count as one target; "Brute" is a second one
    // behind them.
    TargetPart& arm = Target("Arm", {0.55f, 1.65f, 6}, "Walker");
    TargetPart& chest = Target("Chest", {0.55f, 1.65f, 7}, "Walker");
    TargetPart& other = Target("Other", {0.55f, 1.65f, 9}, "Brute");
    gun.OnPlayerFire();
    ASSERT_EQ(1u, arm.hits.size());
    EXPECT_TRUE(chest.hits.empty());  // the same target's second part
    ASSERT_EQ(1u, other.hits.size());
    // One pierced target halves the damage from 100 to 50. The chest in between was skipped and
    // doesn't halve it again, which would leave 25.
    EXPECT_GE(other.hits[0].damage, 50 * 0.95f);
    EXPECT_LE(other.hits[0].damage, 50 * 1.1f);
    EXPECT_EQ(0, ActiveIn("FireLine"));  // a shotgun draws no tracer

    // A wide fan misses a narrow target with its outer pellets.
    gun.onceBullet = 7;
    gun.bulletAngle = 20;
    // Drops the hit from the first shot, so the count below is that of the second shot alone.
    arm.hits.clear();
    gun.OnPlayerFire();
    EXPECT_EQ(1u, arm.hits.size());
}

TEST_F(GunTest, ShotgunShellsStopAtAFullClipOrAnEmptyReserve) {
    auto& gun = Make<ShotGun>("Prefabs/Weapon/Gun_Breaker");
    gun.maxCapacity = 6;
    gun.curCapacity = 4;
    gun.magazine = 3;
    // The return value tells whether another shell should follow, not whether one was moved. The
    // first call goes from 4 to 5 and returns true; the second goes from 5 to 6, moves its shell
    // too, and returns false because the clip is full. The reserve falls from 3 to 1.
    EXPECT_TRUE(gun.ReloadOnce());
    EXPECT_FALSE(gun.ReloadOnce());  // now full
    EXPECT_EQ(6, gun.curCapacity);
    EXPECT_EQ(1, gun.magazine);
    // A late shell after the reload has ended moves nothing.
    EXPECT_FALSE(gun.ReloadOnce());
    EXPECT_EQ(6, gun.curCapacity);
    EXPECT_EQ(1, gun.magazine);
    gun.curCapacity = 2;
    gun.magazine = 0;
    EXPECT_FALSE(gun.ReloadOnce());
    EXPECT_EQ(2, gun.curCapacity);
    EXPECT_EQ(0, gun.magazine);
}

TEST_F(GunTest, SniperPiercesInFullToTheFirstWallAndReachesTwiceItsRange) {
    auto& gun = Make<Sniper>("Prefabs/Weapon/Gun_AWM");
    // The range is 50 and the ray reaches 100, so 20 and 30 lie within the range and 80 lies
    // beyond it but still on the ray.
    TargetPart& first = Target("First", {0.55f, 1.65f, 20}, "Walker");
    TargetPart& second = Target("Second", {0.55f, 1.65f, 30}, "Brute");
    TargetPart& far = Target("Far", {0.55f, 1.65f, 80}, "Crow");
    gun.OnPlayerFire();
    ASSERT_EQ(1u, first.hits.size());
    ASSERT_EQ(1u, second.hits.size());
    // Unlike a shotgun pellet, the bullet keeps its full damage after passing through the first
    // target.
    EXPECT_GE(second.hits[0].damage, 95);
    ASSERT_EQ(1u, far.hits.size());
    EXPECT_EQ(0, far.hits[0].damage);  // beyond the range, within twice it
    EXPECT_EQ(1, ActiveIn("FireLine"));

    Box("Wall", {0.55f, 1.65f, 25}, {4, 4, 0.2f}, 28);
    // No frame passes between the two shots and both count: OnPlayerFire doesn't wait for the
    // interval itself, so a caller has to ask CanShoot.
    gun.OnPlayerFire();
    EXPECT_EQ(2u, first.hits.size());
    EXPECT_EQ(1u, second.hits.size());

    scene->ChangeGameMode(GameMode::SnipeMode);
    gun.curCapacity = 0;
    gun.magazine = 0;
    gun.ReloadBullet();
    EXPECT_EQ(30, gun.curCapacity);  // sniper mode reloads without a reserve
}

TEST_F(GunTest, AProjectileIsShotDownEvenByAHitBeyondTheRange) {
    auto& gun = Make<Sniper>("Prefabs/Weapon/Gun_AWM");
    SceneObject& thrown = Box("Projectile", {0.55f, 1.65f, 15}, Vec3(0.5f), 9);
    auto& bullet = thrown.AddComponent<PlayerDestroyAbleBullet>();
    // With 0 hit points any hit is enough, including one whose damage is 0.
    bullet.maxHp = 0;
    bullet.speed = 2;
    // The ray meets the collider component, which passes the hit on through this pointer.
    thrown.AddComponent<PlayerDestroyAbleBulletCollider>().bullet = &bullet;
    int destroyed = 0;
    bullet.Init(
        {0.55f, 1.65f, 0}, [&] { ++destroyed; }, nullptr);
    Step(10);
    EXPECT_LT(thrown.Position().z, 15);  // it flies at the player
    gun.shootDistances = 10;             // beyond the range: a 0 damage hit still brings it down
    gun.OnPlayerFire();
    EXPECT_EQ(1, destroyed);
    EXPECT_FALSE(bullet.canStart);
}

TEST_F(GunTest, ATracerStartsSevenMetresOutAndEndsShortOfItsTarget) {
    FireLine* line = scene->GetFireLine();
    ASSERT_TRUE(line);
    // Far longer than the 30 frames stepped below, so the line goes out because it has arrived and
    // not because its time ran out.
    line->lifeTime = 10;
    line->Init({0, 0, 0}, {0, 0, 30});
    EXPECT_NEAR(7, line->Owner().Position().z, 1e-4f);
    EXPECT_TRUE(line->Owner().ActiveSelf());
    Step(30);
    EXPECT_FALSE(line->Owner().ActiveSelf());
    EXPECT_LT(line->Owner().Position().z, 30);
    // A shot of 5 to 9 m starts past its end and ends on its first frame.
    line->Init({0, 0, 0}, {0, 0, 8});
    Step();
    EXPECT_FALSE(line->Owner().ActiveSelf());
}

}  // namespace
}  // namespace mortwake::testing

namespace mortwake::testing {
namespace {

TEST_F(GunTest, ASkinSwapsTheSharedMaterialsShaderAndMask) {
    SceneObject& model = world.CreateObject("GunModel");
    auto& renderer = model.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>(Shader::Find(WeaponSkin::kPlainShader), "Gun");
    // The renderer shares this very material, so the checks on the local pointer see the change. A
    // skin applied to a private copy would leave it on the plain shader.
    renderer.SetSharedMaterial(material);
    auto& skin = model.AddComponent<WeaponSkin>();
    skin.allRenderers = {&renderer};
    Image white;
    white.size = {1, 1};
    // One opaque white pixel, four bytes of red, green, blue and alpha to match the 1 x 1 size.
    white.pixels = {255, 255, 255, 255};
    auto mask = Texture::FromImage(white);
    skin.SetSkin(mask);
    EXPECT_EQ(WeaponSkin::kSkinShader, material->GetShader()->Name());
    EXPECT_EQ(mask, material->GetTexture("_DetailMask"));
    skin.ResetSkin();
    EXPECT_EQ(WeaponSkin::kPlainShader, material->GetShader()->Name());
}

}  // namespace
}  // namespace mortwake::testing
