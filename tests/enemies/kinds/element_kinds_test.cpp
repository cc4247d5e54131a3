// The daroves of fire, slime and radiation, the armoured plate, and the gunners' shots and throws.

#include <gtest/gtest.h>

#include <limits>
#include "battle/weapon_base.h"

#include "enemies/enemy_armor.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_bomber.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_fighter.h"
#include "enemies/enemy_fire_man.h"
#include "enemies/enemy_gun.h"
#include "enemies/enemy_machine.h"
#include "enemies/enemy_radiate.h"
#include "enemies/enemy_shield.h"
#include "enemies/enemy_shooter.h"
#include "enemies/enemy_state.h"
#include "enemies/enemy_swat.h"
#include "enemies/enemy_weapon.h"
#include "enemies/kinds/kinds_stage.h"

namespace mortwake::testing {
namespace {

// Sets one kind of enemy at a time against a target or player at a chosen distance and reads the
// result from the target's blows and dots, the player's hp or the enemy's own state. Some cases
// step the world until the attack comes by itself; others call the attack, skill or shot method
// directly, so that one call gives one result. DoFreeze holds an enemy still where a distance or a
// timer has to stay exact. Cases that loop over several kinds clear away the last enemy and target
// before the next round, or the new enemy could go for the old target.
class ElementKindsTest : public KindsStage {};

/// A kind that keeps the numbers it would show.
template <typename Kind>
class NumberRecorder : public Kind {
public:
    std::vector<int> shown;
    // Stores the number in place of showing it. The position and the flag are dropped, as no test
    // reads them.
    void DisplayHurtInfo(const Vec3&, int number, bool) override { shown.push_back(number); }
};

TEST_F(ElementKindsTest, AnInfiniteBlowShowsTheLargestNumberOnKindsThatDoNotClampThem) {
    AddTarget({0, 0, 20});
    // Built and initialised by hand, because AddEnemy picks the class from the EnemyType and would
    // not make the recorder.
    auto& swat = world.CreateObject("Swat").AddComponent<NumberRecorder<EnemySwat>>();
    swat.Init(EnemyType::E_SWAT, BaseEnemy::IDLE_STATE, 0, MakeInfo());
    auto& bomber = world.CreateObject("Bomber").AddComponent<NumberRecorder<EnemyBomber>>();
    bomber.Init(EnemyType::E_BOMBER, BaseEnemy::IDLE_STATE, 0, MakeInfo());
    // A bomber of its own for the large finite blow, since the infinite one kills the first.
    auto& big = world.CreateObject("Bomber2").AddComponent<NumberRecorder<EnemyBomber>>();
    big.Init(EnemyType::E_BOMBER, BaseEnemy::IDLE_STATE, 0, MakeInfo());
    for (BaseEnemy* enemy : {static_cast<BaseEnemy*>(&swat), static_cast<BaseEnemy*>(&bomber)}) {
        enemy->OnHit(Blow(12.5f, enemy->Owner().Position()));
        // Converting an infinite float to int is undefined in C++, so the kind has to replace the
        // value before it makes the number.
        enemy->OnHit(Blow(std::numeric_limits<float>::infinity(), enemy->Owner().Position()));
        EXPECT_TRUE(enemy->IsDead());
    }
    for (const std::vector<int>& numbers : {swat.shown, bomber.shown}) {
        ASSERT_EQ(2u, numbers.size());
        // The 12.5 must not be rounded up to 13; anything that lowers the blow further is allowed.
        EXPECT_LT(numbers.front(), 13);
        EXPECT_EQ(99999, numbers.back());
    }
    big.OnHit(Blow(250000, big.Owner().Position()));
    ASSERT_EQ(1u, big.shown.size());
    // 250000 is well above 99999, which shows that 99999 stands in for an infinite blow and is no
    // ceiling for finite ones. The margin down to 200000 leaves room for a reduction of the blow.
    EXPECT_GT(big.shown.front(), 200000) << "a large number an int holds is shown as it is";
}

TEST_F(ElementKindsTest, BurningAndSlowingBlowsHandTheirEffectToTheTarget) {
    struct Case {
        EnemyType kind;
        DotType dot;
        float perTick;  ///< Of the darove's damage.
    };
    for (const Case& c :
         {Case{EnemyType::E_BURNING, DotType::BURNING, 0.1f}, Case{EnemyType::E_SLOW, DotType::SLOW, 1}}) {
        EnemyTestTarget& target = AddTarget({0, 0, 0.8f});
        BaseEnemy& darove = AddEnemy({0, 0, 0}, c.kind);
        ASSERT_TRUE(StepUntil([&] { return !target.dots.empty(); }, 6)) << static_cast<int>(c.kind);
        EXPECT_EQ(c.dot, target.dots.front()->dotType);
        EXPECT_FLOAT_EQ(darove.damage * c.perTick, target.dots.front()->dmg);
        EXPECT_FALSE(target.blows.empty()) << "the blow lands too";
        darove.OnDead(true);
        // Taken off the scene's list as well as switched off, so the next darove finds its own
        // target and not this one.
        scene->RegistEnemyTarget(target, false);
        target.Owner().SetActive(false);
    }
}

TEST_F(ElementKindsTest, TheRadiatingDarovePulsesToTheOuterRadiusAndDoublesInside) {
    // The three stand 2.9, 6 and 6.1 m away: within the inner radius, exactly on the outer one and
    // just past it.
    EnemyTestTarget& inside = AddTarget({2.9f, 0, 0});
    EnemyTestTarget& edge = AddTarget({0, 0, 6});
    EnemyTestTarget& beyond = AddTarget({-6.1f, 0, 0});
    auto& darove = static_cast<EnemyRadiate&>(AddEnemy({0, 0, 0}, EnemyType::E_RADIATE, BaseEnemy::IDLE_STATE));
    darove.DoFreeze(true);  // it stands; its pulse runs on
    // A little over one second but well short of two, so exactly one pulse falls in it.
    Step(50);
    ASSERT_EQ(1u, edge.blows.size()) << "one pulse a second, the outer radius included";
    ASSERT_EQ(1u, inside.blows.size());
    EXPECT_TRUE(beyond.blows.empty());
    EXPECT_FLOAT_EQ(darove.damage * 0.1f, edge.blows.front().damage);
    // With a damage of 50, the edge would take 5 and the inside 10.
    EXPECT_FLOAT_EQ(2 * edge.blows.front().damage, inside.blows.front().damage);
}

TEST_F(ElementKindsTest, TheFireManHoldsItsFlameWhileTheTargetStaysAndStaggersOnceAtHalf) {
    EnemyTestTarget& target = AddTarget({0, 0, 3});
    auto& fireMan = static_cast<EnemyFireMan&>(AddEnemy({0, 0, 0}, EnemyType::E_FIREMAN));
    ASSERT_TRUE(StepUntil([&] { return fireMan.FlameLit(); }, 6)) << "the wind-up ends in the flame";
    ASSERT_TRUE(StepUntil([&] { return !target.dots.empty(); }, 1)) << "what stands in the flame burns";
    EXPECT_EQ(DotType::BURNING, target.dots.front()->dotType);
    target.Owner().SetPosition({0, 0, 12});  // out of reach
    ASSERT_TRUE(StepUntil([&] { return fireMan.State() != BaseEnemy::ATTACK_STATE; }, 1));
    EXPECT_FALSE(fireMan.FlameLit()) << "the flame goes out with the attack";
    // The first blow leaves about 70% of full health and the second about 40%, so the second is
    // the one that passes the half mark. The target is out of reach by now, so no attack gets in
    // the way of the states checked here.
    fireMan.OnHit(Blow(fireMan.MaxHP() * 0.3f, fireMan.Owner().Position()));
    EXPECT_NE(BaseEnemy::HURT_STATE, fireMan.State()) << "above half: only a twitch";
    EXPECT_TRUE(fireMan.isHiting);
    fireMan.OnHit(Blow(fireMan.MaxHP() * 0.3f, fireMan.Owner().Position()));
    EXPECT_EQ(BaseEnemy::HURT_STATE, fireMan.State()) << "through half: the stagger";
    ASSERT_TRUE(StepUntil([&] { return fireMan.State() != BaseEnemy::HURT_STATE; }, 5));
    EXPECT_GE(fireMan.counter, fireMan.hurtLastDuration) << "the stagger lasts its full time";
    fireMan.OnHit(Blow(1, fireMan.Owner().Position()));
    EXPECT_NE(BaseEnemy::HURT_STATE, fireMan.State()) << "it staggers once";
    // Gives the twitch from the last hit a few frames to blend in before the freeze, so that the
    // value held is above 0.
    Step(5);
    fireMan.DoFreeze(true);
    const float held = fireMan.blendValue;
    EXPECT_GT(held, 0) << "the twitch blends in";
    Step(20);
    // An unfrozen twitch would have moved on in those 20 frames, so an equal value shows that the
    // freeze stops the blend too.
    EXPECT_FLOAT_EQ(held, fireMan.blendValue) << "frozen, it holds its twitch";
}

TEST_F(ElementKindsTest, TheArmourPlateTakesSpineHitsUntilItBreaksThenTheDaroveDoes) {
    AddTarget({0, 0, 20});
    auto& armoured = static_cast<EnemyArmor&>(AddEnemy({0, 0, 0}, EnemyType::E_ARMOUR, BaseEnemy::IDLE_STATE));
    SceneObject* plate = armoured.spineArmour.TryGet();
    ASSERT_TRUE(plate);
    const EnemyCollider* plateHit = plate->GetComponent<EnemyCollider>();
    EXPECT_FALSE(armoured.CanKill(1e6f, plateHit)) << "a hit on the plate never kills";
    const float full = armoured.MaxHP();
    EXPECT_FLOAT_EQ(full, armoured.armourHp);
    // The plate starts with as much health as the darove, so this blow leaves it 40%.
    DamageInfo spine = Blow(full * 0.6f, plate->Position(), HumanBone::Spine);
    spine.curDot = std::make_shared<PlayerDot>(1, 1, 3, DotType::BURNING, true);
    armoured.OnHit(spine);
    EXPECT_FLOAT_EQ(full, armoured.HP()) << "the plate takes it";
    EXPECT_EQ(1u, armoured.dotList.size()) << "a burn carried by the hit reaches the darove all the same";
    // Ten times full health against the 40% left: if the excess passed through, the darove would
    // die here.
    armoured.OnHit(Blow(full * 10, plate->Position(), HumanBone::Spine));
    EXPECT_FALSE(plate->ActiveSelf()) << "broken; the excess is lost";
    // No step has run since the burn was attached, so it has not ticked yet and health can be
    // compared with full exactly.
    EXPECT_FLOAT_EQ(full, armoured.HP());
    armoured.OnHit(Blow(10, plate->Position(), HumanBone::Spine));
    EXPECT_LT(armoured.HP(), full) << "with the plate gone, spine hits take health";
    Step(1);
    // Death, a few frames, then switching on and a fresh Init: the same body goes through a second
    // life, and Init has to put the broken plate back.
    armoured.OnDead(true);
    Step(5);
    armoured.Owner().SetActive(true);
    armoured.Init(EnemyType::E_ARMOUR, BaseEnemy::IDLE_STATE, 0, MakeInfo());
    EXPECT_TRUE(plate->ActiveSelf()) << "a new life has a new plate";
}

TEST_F(ElementKindsTest, TheMachineGunnerHitsTargetsOutToOneAndAHalfTimesItsReach) {
    Player& hero = AddPlayer({0, 0, 14});
    auto& gunner = static_cast<EnemyMachine&>(AddEnemy({0, 0, 0}, EnemyType::E_MACHINE1, BaseEnemy::IDLE_STATE));
    ASSERT_TRUE(gunner.gunWeapon);
    gunner.DoFreeze(true);
    Step(2);
    // Aim the gun straight at the player's chest and fire one shot: 14 m is beyond its reach of 11, within 16.5.
    SceneObject& muzzle = *gunner.gunWeapon->aimReference.TryGet();
    // Aimed 1.2 m above the feet, as the player's position is at ground level.
    const Vec3 chest = hero.Owner().Position() + Vec3(0, 1.2f, 0);
    muzzle.SetRotation(math::LookRotation(math::Normalize(chest - muzzle.Position())));
    gunner.OnPlayerShoot();
    EXPECT_FLOAT_EQ(hero.maxHP - gunner.damage, hero.hp);
    // The first hit may have left the player invincible for a while. With that cleared, unchanged
    // health can only mean that the shot missed.
    hero.invincibleTime = 0;
    hero.Owner().SetPosition({0, 0, 30});
    gunner.OnPlayerShoot();
    EXPECT_FLOAT_EQ(hero.maxHP - gunner.damage, hero.hp) << "a shot that meets nothing does nothing";
}

TEST_F(ElementKindsTest, TheGunDaroveSpraysAfterItsTimeInTheChaseAndItsShotsStopAtWallsAndRange) {
    Player& hero = AddPlayer({0, 0, 30});
    auto& gun = static_cast<EnemyGun&>(AddEnemy({0, 0, 0}, EnemyType::E_GUN, BaseEnemy::IDLE_STATE));
    gun.DoFreeze(true);
    // The steps below take 1 and 0.5 off the interval, so a shorter one would make them zero or
    // negative.
    ASSERT_GT(gun.interval, 1);
    EXPECT_FLOAT_EQ(gun.interval, gun.counter);
    gun.CheckSkill(gun.interval);
    EXPECT_FLOAT_EQ(gun.interval, gun.counter) << "the time runs only in the chase";
    gun.SetState(BaseEnemy::MOVE_STATE);
    // With an interval of 8, this leaves 1. The action end puts it back to 8, the next 7.5 leave
    // 0.5, and the final 0.5 starts the skill. Without the restart, the 7.5 would already have set
    // it off.
    gun.CheckSkill(gun.interval - 1);
    gun.OnActionEnd(StateKey::JUMP);
    EXPECT_FLOAT_EQ(gun.interval, gun.counter) << "any action end starts it again";
    gun.CheckSkill(gun.interval - 0.5f);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, gun.State());
    gun.CheckSkill(0.5f);
    EXPECT_EQ(BaseEnemy::SKILL_STATE, gun.State());
    gun.OnActionEnd(StateKey::SKILL);
    EXPECT_EQ(BaseEnemy::MOVE_STATE, gun.State());
    EXPECT_FLOAT_EQ(gun.interval, gun.counter);

    gun.DoFreeze(true);
    // No spread, so a shot goes straight along the muzzle and distance alone decides: with a range
    // of 5, a player at 4 m is hit and one at 6 m is not.
    gun.coneAngle = 0;
    gun.shootDis = 5;
    SceneObject& muzzle = *gun.fireAnchor;
    SceneObject* wall = nullptr;
    struct Case {
        float distance;
        bool walled;
        bool hits;
    };
    // The walled case has to come last, because the wall stays up once it is made and would block
    // the open shots too.
    for (const Case& c : {Case{4, false, true}, Case{6, false, false}, Case{4, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.distance << " m" << (c.walled ? " behind a wall" : ""));
        // Health and invincibility are put back for each case, so that one case's hit cannot hide
        // or fake the next one's.
        hero.hp = hero.maxHP;
        hero.invincibleTime = 0;
        hero.Owner().SetPosition(gun.Owner().Position() + gun.Owner().Forward() * c.distance);
        if (c.walled && !wall) wall = &AddWall(gun.Owner().Position() + gun.Owner().Forward() * 2.0f, {4, 3, 0.4f});
        Step(1);
        // Set after the step and right before the shot, so nothing the step does to the muzzle can
        // turn it off the line to the player.
        muzzle.SetRotation(gun.Owner().Rotation());
        gun.DoRandomShoot();
        EXPECT_FLOAT_EQ(c.hits ? hero.maxHP - gun.damage * gun.shootDamage : hero.maxHP, hero.hp);
    }
}

TEST_F(ElementKindsTest, BothThrowersAimAboveTheTargetAndNeverFlinch) {
    struct Case {
        EnemyType kind;
        float lift;  ///< Metres above the target's feet the throw aims.
    };
    for (const Case& c : {Case{EnemyType::E_SHOOTER, 1.5f}, Case{EnemyType::E_AOE_SHOOTER, 0.5f}}) {
        SCOPED_TRACE(KindName(c.kind));
        EnemyTestTarget& target = AddTarget({0, 0, 6});
        auto& thrower = static_cast<EnemyShooter&>(AddEnemy({0, 0, 0}, c.kind, BaseEnemy::MOVE_STATE));
        thrower.OnHit(Blow(1, thrower.Owner().Position() + Vec3(0, 1, 0)));
        EXPECT_LT(thrower.HP(), thrower.MaxHP());
        EXPECT_NE(BaseEnemy::HURT_STATE, thrower.State()) << "a hit makes no thrower flinch";
        // Called directly, so exactly one projectile exists and its curve can be read before it
        // flies.
        thrower.DoSpawnBullet();
        std::vector<EnemyBullet*> shots = world.FindComponents<EnemyBullet>();
        ASSERT_EQ(1u, shots.size());
        // p3 is the end of the curve. The target's feet are at y = 0, so the two throws end at 1.5
        // and 0.5.
        EXPECT_NEAR(target.Owner().Position().y + c.lift, shots.front()->bezier.p3.y, 0.01f);
        // The next round expects a single projectile in the world, so this one must be gone by
        // then; the step lets the removals take effect.
        world.Destroy(shots.front()->Owner());
        world.Destroy(thrower.Owner());
        scene->RegistEnemyTarget(target, false);
        world.Destroy(target.Owner());
        Step(1);
    }
}

TEST_F(ElementKindsTest, TheMachineGunnerStandsCloseWalksOnFartherAndStopsAtAWall) {
    Player& hero = AddPlayer({0, 0, 2});
    auto& gunner = static_cast<EnemyMachine&>(AddEnemy({0, 0, 0}, EnemyType::E_MACHINE1, BaseEnemy::ATTACK_STATE));
    gunner.DoAttack(kFrame);
    EXPECT_FLOAT_EQ(0, gunner.targetWalkParam) << "within 3 m it stands";
    EXPECT_FLOAT_EQ(0, gunner.Owner().Position().z);
    hero.Owner().SetPosition({0, 0, 7});
    Step(1);
    // Only DoAttack runs in this loop, so the distance covered comes from the attack itself and
    // not from the chase.
    for (int i = 0; i < 30; ++i) gunner.DoAttack(kFrame);
    EXPECT_FLOAT_EQ(1, gunner.targetWalkParam);
    EXPECT_GT(gunner.Owner().Position().z, 0.1f) << "farther out it walks on while firing";
    EXPECT_EQ(BaseEnemy::ATTACK_STATE, gunner.State());
    // The player at 7 m is still within the gunner's reach of 11, so it is the wall alone that
    // changes the answer below.
    EXPECT_TRUE(gunner.CanAttack());
    AddWall({0, 0, 4}, {4, 3, 0.4f});
    EXPECT_FALSE(gunner.CanAttack()) << "a wall between them ends the attack";
}

TEST_F(ElementKindsTest, TheSpitterThrowsOnlyWithAClearLineAndItsGlobHits) {
    EnemyTestTarget& target = AddTarget({0, 0, 6});
    auto& spitter = static_cast<EnemyShooter&>(AddEnemy({0, 0, 0}, EnemyType::E_SHOOTER, BaseEnemy::IDLE_STATE));
    EXPECT_TRUE(spitter.CanAttack());
    SceneObject& wall = AddWall({0, 0, 3}, {4, 3, 0.4f});
    EXPECT_FALSE(spitter.CanAttack()) << "not across a wall";
    // Out of the way again, as the glob has to reach the target.
    wall.SetActive(false);
    spitter.DoSpawnBullet();
    EXPECT_TRUE(StepUntil([&] { return !target.blows.empty(); }, 3));
    EXPECT_FLOAT_EQ(spitter.damage, target.blows.front().damage);
    scene->RegistEnemyTarget(target, false);
    target.Owner().SetActive(false);
    // Tells the spitter to look again, so that it does not keep the target just taken off the
    // scene's list.
    spitter.OnSceneTargetChanged();
    spitter.DoSpawnBullet();  // no target left: no throw, and no fault
}

}  // namespace
}  // namespace mortwake::testing

namespace mortwake::testing {
namespace {

// Treats the guard's shield as an object with its own health and its own OnHit: the shots are
// given to the shield, and the guard is watched for what follows.
class GuardTest : public KindsStage {};

TEST_F(GuardTest, AGuardsShieldTakesTheShotsBreaksAndTheGuardFightsOnWithoutIt) {
    AddTarget({0, 0, 12});
    auto& guard = static_cast<EnemyFighter&>(AddEnemy({0, 0, 0}, EnemyType::E_FIGHTER2));
    EnemyShield* shield = guard.enemyShield.TryGet();
    ASSERT_TRUE(shield);
    ASSERT_TRUE(guard.weapon) << "it carries a hand weapon too";
    // The damage is worked out once from the whole shield, so the first shot leaves it 40% and the
    // second, of the same size, breaks it.
    DamageInfo shot = Blow(shield->hp * 0.6f, shield->Owner().Position());
    shot.hurtObj = &shield->Owner();
    shield->OnHit(shot);
    EXPECT_FLOAT_EQ(guard.MaxHP(), guard.HP()) << "shots on the shield never hurt the guard";
    shield->OnHit(shot);
    EXPECT_TRUE(guard.ShieldBroken());
    EXPECT_FALSE(guard.enemyShield);
    // The stagger runs as SKILL_STATE and not as HURT_STATE, so code that looks for a skill will
    // see a staggered guard too.
    EXPECT_EQ(BaseEnemy::SKILL_STATE, guard.State()) << "the break staggers it";
    EXPECT_TRUE(StepUntil([&] { return guard.State() != BaseEnemy::SKILL_STATE; }, 3))
        << "its stagger hands it back to the fight";
    guard.OnDead(true);
    Step(5);
    guard.Owner().SetActive(true);
    // The same body starts again, so Init must give it a shield and clear the broken mark;
    // otherwise a reused guard would come back bare.
    guard.Init(EnemyType::E_FIGHTER2, BaseEnemy::MOVE_STATE, 0, MakeInfo());
    EXPECT_TRUE(guard.enemyShield) << "a new life, a new shield";
    EXPECT_FALSE(guard.ShieldBroken());
}

}  // namespace
}  // namespace mortwake::testing
