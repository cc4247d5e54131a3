/*
 * Checks the pieces that hang on an enemy, from body colliders and carried weapons to shields,
 * weak points and the combined mesh. Most tests call a piece's method directly with a made-up blow
 * or contact, then read what changed on the piece and on the enemy that owns it, so no real attack
 * has to land. Each test adds its target before any enemy, usually 30 m away, past the floor's
 * edge at 20 m, to keep the enemy from reaching it. Frames are stepped where the result needs
 * time, such as a dropped object lying until it is removed.
 */
#include <limits>

#include "enemies/bomber_evnt_listener.h"
#include "enemies/enemy_action_controller.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_bomber.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_fighter.h"
#include "enemies/enemy_huge.h"
#include "enemies/enemy_mesh_combine.h"
#include "enemies/enemy_shield.h"
#include "enemies/enemy_weapon.h"
#include "enemies/huge_enemy_special_collider.h"
#include "enemy_stage.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace mortwake::testing {
namespace {

using EnemyPartsTest = EnemyStage;

// The bone is Chest even when the blow is handed to another part, since the tests call that part's
// OnHit themselves. Fields not set here keep their defaults.
DamageInfo Blow(float damage, WeaponType weapon = WeaponType::AssaultRifle) {
    DamageInfo info;
    info.damage = damage;
    info.weapon = weapon;
    info.hurtBone = static_cast<int>(HumanBone::Chest);
    return info;
}

TEST_F(EnemyPartsTest, BodyPartsPassHitsOnAndBreakablePartsScaleFilterAndBreak) {
    AddTarget({0, 0, 30});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    auto& part = *enemy.GetHurtObj(static_cast<int>(HumanBone::Spine))->GetComponent<EnemyCollider>();
    SceneObject& still = world.CreateObject("Still");
    SceneObject& boom = world.CreateObject("Boom");
    boom.SetActive(false);
    struct Case {
        bool changeDamage, onlyGun;
        float partHp;
        WeaponType weapon;
        float ownerLoses, partHpAfter;
    };
    // A partHp of 0 means that the part has no hit points of its own, not that it is broken. Where
    // it has some, they and the owner both lose the full 10: 25 goes to 15, 8 goes to -2.
    const Case cases[] = {
        {false, false, 0, WeaponType::AssaultRifle, 10, 0},  // an ordinary part: the whole hit
        {true, false, 0, WeaponType::AssaultRifle, 5, 0},    // scaled by half
        {true, true, 0, WeaponType::None, 0, 0},             // a grenade on a gun-only part: nothing at all
        {true, true, 0, WeaponType::Pistol, 5, 0},
        {false, false, 25, WeaponType::AssaultRifle, 10, 15},  // a part with hit points of its own counts down
        {false, false, 8, WeaponType::AssaultRifle, 10, -2},   // and its last hit breaks it and reaches the owner
    };
    // One part and one enemy serve all the rows, so each row sets the part up afresh. The enemy is
    // not healed and loses 40 over the table, hence the health read just before each blow.
    for (const Case& c : cases) {
        part.changeDamage = c.changeDamage;
        part.onlyGun = c.onlyGun;
        part.curHp = c.partHp;
        part.stillPartical = &still;
        part.boomPartical = &boom;
        still.SetActive(true);
        part.collider->SetEnabled(true);
        const float before = enemy.HP();
        part.OnHit(Blow(10, c.weapon));
        EXPECT_FLOAT_EQ(before - c.ownerLoses, enemy.HP()) << c.partHp << " " << c.changeDamage << c.onlyGun;
        EXPECT_FLOAT_EQ(c.partHpAfter, part.curHp);
        // True for the last row alone (8, then -2). Rows that start at 0 also end at 0 or below,
        // so the starting value has to be tested too.
        const bool broke = c.partHp > 0 && c.partHpAfter <= 0;
        EXPECT_EQ(broke, boom.ActiveSelf());
        EXPECT_EQ(broke, !part.collider->Enabled()) << "a broken part cannot be hit again";
        if (c.partHp > 0) {
            EXPECT_EQ(!broke, still.ActiveSelf()) << "the intact look goes when it breaks";
        }
        boom.SetActive(false);
    }
}

TEST_F(EnemyPartsTest, ASpecialBlowFellsAnotherEnemyButNeverItsOwn) {
    AddTarget({0, 0, 30});
    BaseEnemy& attacker = AddEnemy({0, 0, 0});
    BaseEnemy& victim = AddEnemy({1, 0, 0});
    SceneObject& box = attacker.Owner().AddChild("Blow");
    box.AddComponent<BoxCollider>().isTrigger = true;
    auto& blow = box.AddComponent<EnemySpecialAttackTrigger>();
    blow.Init(attacker);
    // The collider is handed over directly, so the two bodies need not overlap. The attacker's own
    // head comes first and must be ignored; the same call on the victim's head kills at once, and
    // the single death counted below is the victim's.
    blow.DoTrigger(*attacker.GetHurtObj(static_cast<int>(HumanBone::Head))->GetComponent<Collider>());
    EXPECT_FALSE(attacker.IsDead());
    blow.DoTrigger(*victim.GetHurtObj(static_cast<int>(HumanBone::Head))->GetComponent<Collider>());
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(1u, deaths.size());
}

TEST_F(EnemyPartsTest, ACarriedWeaponLendsDamageAndReachAndFallsAwayAtDeath) {
    AddTarget({0, 0, 30});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    const float bare = enemy.damage;
    const float reach = enemy.attackRadius;
    SceneObject& club = world.CreateObject("Club");
    SceneObject& edge = club.AddChild("Edge");
    edge.AddComponent<BoxCollider>().size = {0.1f, 0.1f, 0.8f};
    auto& trigger = edge.AddComponent<EnemyAttackTrigger>();
    auto& body = club.AddComponent<RigidBody>();
    auto& weapon = club.AddComponent<EnemyWeapon>();
    weapon.attackTrigger = trigger;
    weapon.rigidbody = body;
    // With one entry in each list there is nothing to choose between, so the IDs expected below
    // are certain.
    weapon.moveActionID = {2};
    weapon.attackActionID = {4};
    // Equipping parents the club to the enemy and makes its body kinematic, so that it follows the
    // enemy instead of falling. The test sets no damage or reach on the weapon: the tripled damage
    // and the reach of 3 come from EnemyWeapon itself.
    enemy.DoEquipWeapon(&weapon);
    EXPECT_FLOAT_EQ(bare * 3, enemy.damage);
    EXPECT_FLOAT_EQ(3, enemy.attackRadius);
    EXPECT_EQ(2, enemy.moveActionID);
    EXPECT_EQ(EnemyWeapon::kEnemyAttackLayer, edge.Layer());
    EXPECT_TRUE(body.isKinematic);
    EXPECT_TRUE(club.IsChildOf(enemy.Owner()));
    enemy.SetAttackActionID();
    EXPECT_EQ(4, enemy.attackActionID);
    // The enemy's own call must now open the trigger on the club's edge.
    enemy.EnableAttackBox(0);
    EXPECT_TRUE(trigger.IsOpen());

    // Death undoes the equipping. The club leaves the enemy, its body obeys physics again and its
    // collider turns from trigger to solid, so it can come to rest on the floor.
    enemy.OnDead(true);
    EXPECT_FALSE(club.IsChildOf(enemy.Owner()));
    EXPECT_EQ(EnemyWeapon::kDeadBodyLayer, edge.Layer());
    EXPECT_FALSE(body.isKinematic);
    EXPECT_FALSE(trigger.collider->isTrigger);
    EXPECT_FALSE(enemy.weapon);
    EXPECT_FLOAT_EQ(reach, enemy.attackRadius);  // the next life is unarmed with its own reach
    Ref<SceneObject> dropped(&club);
    // The division is cut to whole frames; the 5 extra ones carry the clock safely past the
    // lifetime.
    Step(static_cast<int>(EnemyWeapon::kDropSeconds / kFrame) + 5);
    EXPECT_FALSE(dropped);
}

TEST_F(EnemyPartsTest, ABodyOfManyPartsDrawsAsOneCombinedRenderer) {
    AddTarget({0, 0, 30});
    BaseEnemy& enemy = AddEnemy({0, 0, 0});
    auto& combiner = *enemy.Owner().GetComponent<EnemyMeshCombine>();
    // With a single part the combiner would hand that part back, as the end of this test shows,
    // and the checks on a combined body would mean nothing.
    ASSERT_GT(combiner.allMeshes.size(), 1u);
    ASSERT_TRUE(enemy.combinedRenderer);
    EXPECT_EQ(EnemyMeshCombine::kCombinedName, enemy.combinedRenderer->Owner().Name());
    // The source parts stay in the list but are switched off, or the body would be drawn twice.
    for (const auto& part : combiner.allMeshes) EXPECT_FALSE(part->Enabled());
    // A pool makes its enemies as copies of one that has woken and combined already: each draws one body.
    SceneObject* copy = Template::Copy(enemy.Owner());
    ASSERT_TRUE(copy);
    Step(1);
    int bodies = 0;
    // Adds 1 for each enabled renderer. A copy that combined again and kept the body it was copied
    // with would give 2.
    for (auto* renderer : copy->GetComponentsInChildren<SkinnedMeshRenderer>()) bodies += renderer->Enabled();
    EXPECT_EQ(1, bodies);
    // The copy must point to its own body; a reference left on the source would have one enemy
    // control another's renderer.
    EXPECT_TRUE(copy->GetComponent<BaseEnemy>()->combinedRenderer->Owner().IsChildOf(*copy));

    SceneObject& single = world.CreateObject("Single");
    auto& only = single.AddChild("Body").AddComponent<SkinnedMeshRenderer>();
    auto& one = single.AddComponent<EnemyMeshCombine>();
    EXPECT_EQ(&only, one.CombineMesh());
    EXPECT_TRUE(only.Enabled());
}

TEST_F(EnemyPartsTest, TheSoldiersSpineBendStaysWithinItsLimits) {
    // A full turn is added or taken away to land within half a turn of zero: -200 + 360 = 160, 190
    // - 360 = -170, and 45 stays.
    for (const auto& [angle, normal] : {std::pair{-200.0f, 160.0f}, {190.0f, -170.0f}, {45.0f, 45.0f}}) {
        EXPECT_FLOAT_EQ(normal, EnemyActionController::NormalizeAngle(angle));
    }
    // 40 m up and 1 m ahead is a pitch of almost 89 degrees from the soldier's feet, a steep
    // demand on the bend.
    EnemyTestTarget& target = AddTarget({0, 40, 1});  // high overhead
    BaseEnemy& soldier = AddEnemy({0, 0, 0}, EnemyType::E_MAN1, BaseEnemy::IDLE_STATE);
    auto& driver = soldier.Owner().AddComponent<EnemyActionController>();
    ASSERT_EQ(2u, driver.spines.size());
    Step(3);
    EXPECT_EQ(0, driver.xAngle) << "without an aim the spine keeps its animation";
    driver.aimWeight = 1;
    soldier.SetState(BaseEnemy::ATTACK_STATE);
    ASSERT_EQ(&target, soldier.Target());
    // About 1.3 s for the bend to build up. It must end above 45 degrees, which shows that it
    // follows the target, yet no higher than maxAngleX.
    Step(60);
    EXPECT_LE(std::abs(driver.xAngle), driver.maxAngleX);
    EXPECT_GT(std::abs(driver.xAngle), 45);
}

TEST_F(EnemyPartsTest, AShieldTakesTheBlowsOnItsOwnUntilItBreaksAndThenFalls) {
    AddTarget({0, 0, 30});
    SceneObject& body = world.CreateObject("Fighter");
    auto& fighter = body.AddComponent<EnemyFighter>();
    fighter.Init(EnemyType::E_FIGHTER1, BaseEnemy::IDLE_STATE, 0, {});
    SceneObject& plate = body.AddChild("Shield");
    plate.AddComponent<BoxCollider>().isTrigger = true;
    auto& shield = plate.AddComponent<EnemyShield>();
    shield.rigidbody = &plate.AddComponent<RigidBody>();
    shield.rigidbody->isKinematic = true;
    shield.hpPercent = 0.5f;
    // The fighter's Init and hpPercent must both come before this, because the shield's hit points
    // are worked out from the fighter's maximum health.
    shield.Init(fighter);
    ASSERT_FLOAT_EQ(fighter.MaxHP() * 0.5f, shield.hp);
    const float full = fighter.HP();
    // With a maximum of 200, say, the shield holds 100: this blow of 99 leaves 1, the one during
    // the climb leaves it at 1, and the last 5 break it.
    shield.OnHit(Blow(shield.hp - 1));
    EXPECT_FLOAT_EQ(full, fighter.HP());  // the fighter takes nothing
    EXPECT_FALSE(fighter.ShieldBroken());
    fighter.SetState(BaseEnemy::CLIMB_STATE);
    shield.OnHit(Blow(5));  // climbing, the shield is out of the way
    EXPECT_FLOAT_EQ(1, shield.hp);
    fighter.SetState(BaseEnemy::IDLE_STATE);
    shield.OnHit(Blow(5));
    EXPECT_TRUE(fighter.ShieldBroken());

    Ref<SceneObject> dropped(&plate);
    // Called directly here. The shield lets go of its fighter, leaves the body and drops as a
    // loose object until kLieSeconds have passed.
    shield.DoDelayDestroy();
    EXPECT_FALSE(shield.Fighter());
    EXPECT_FALSE(plate.IsChildOf(body));
    EXPECT_EQ(EnemyShield::kDeadBodyLayer, plate.Layer());
    EXPECT_FALSE(shield.rigidbody->isKinematic);
    Step(static_cast<int>(EnemyShield::kLieSeconds / kFrame) + 5);
    EXPECT_FALSE(dropped);
}

TEST_F(EnemyPartsTest, AWeakPointBreaksAtAnyHitAndTellsItsBossInsteadOfHurtingIt) {
    AddTarget({0, 0, 30});
    SceneObject& body = world.CreateObject("Huge");
    auto& boss = body.AddComponent<EnemyHuge>();
    boss.Init(EnemyType::E_HUGE, BaseEnemy::IDLE_STATE, 0, {});
    SceneObject& spot = body.AddChild("WeakPoint");
    auto& box = spot.AddComponent<BoxCollider>();
    box.isTrigger = true;
    auto& point = spot.AddComponent<HugeEnemySpecialCollider>();
    point.Init(boss);
    EXPECT_FALSE(point.IsEnable());
    // Init leaves the point off, so it has to be enabled before it can be hit.
    point.DoEnable();
    EXPECT_TRUE(point.IsEnable());
    const float full = boss.HP();
    // Slowed first, so that the return to normal speed can be seen as the effect of the broken
    // point.
    boss.DoSlow();
    point.OnHit(Blow(1));
    EXPECT_EQ(EnemyHuge::EnemySpeed::NORMAL, boss.speedState);  // no key point left standing
    EXPECT_FLOAT_EQ(full, boss.HP());
    EXPECT_FALSE(spot.ActiveSelf());

    SceneObject& bomber = world.CreateObject("Bomber");
    auto& burst = bomber.AddComponent<EnemyBomber>();
    auto& relay = bomber.AddChild("Body").AddComponent<BomberEvntListener>();
    relay.bomber = burst;
    // The relay sits on a child object and passes the call to the bomber it was given, which
    // counts one burst.
    relay.DoBomb();
    EXPECT_EQ(1, burst.Bursts());
}

}  // namespace
}  // namespace mortwake::testing
