// What bursts: the bloater's chained blasts, the thrown bomber's burst on the player alone, and the oil drum.

#include <gtest/gtest.h>

#include "enemies/enemy_bomber.h"
#include "enemies/enemy_bomber_normal.h"
#include "enemies/enemy_state.h"
#include "enemies/kinds/kinds_stage.h"
#include "enemies/oil_drum.h"
#include "enemies/oil_drum_player_trigger.h"
#include "enemies/oil_drum_trigger.h"
#include "engine/scene/template.h"

namespace mortwake::testing {
namespace {

class BlastKindsTest : public KindsStage {};

// The spacing makes the chain visible: the second bloater stands 2.5 m from the first, within its
// 3 m reach, and the walker 3.5 m from the first but only 1 m from the second.
TEST_F(BlastKindsTest, ABloaterBurstsAfterItsDeathAndSetsOffTheNextOneEachReportingOnce) {
    Player& hero = AddPlayer({0, 0, 2});
    auto& first =
        static_cast<EnemyBomberNormal&>(AddEnemy({0, 0, 0}, EnemyType::E_BOMBER_NORMAL, BaseEnemy::IDLE_STATE));
    auto& second =
        static_cast<EnemyBomberNormal&>(AddEnemy({2.5f, 0, 0}, EnemyType::E_BOMBER_NORMAL, BaseEnemy::IDLE_STATE));
    BaseEnemy& far = AddEnemy({3.5f, 0, 0}, EnemyType::E_MAN1, BaseEnemy::IDLE_STATE);
    // A blast takes 70 % of full health before defence, so a whole bloater would survive it; with
    // 500 left of 1000, a blow of 700 leaves a wide margin.
    second.hp = second.MaxHP() * 0.5f;
    second.DoFreeze(true);  // they stand where they are put
    far.DoFreeze(true);
    first.OnHit(Blow(1e6f, first.Owner().Position()));
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(deaths.empty()) << "the death completes at the blast, after its clip";
    ASSERT_TRUE(StepUntil([&] { return first.Burst(); }, 5));
    EXPECT_LT(hero.hp, hero.maxHP) << "the player within 3 m is hurt";
    EXPECT_FALSE(far.IsDead()) << "3.5 m off is out of reach";
    EXPECT_FLOAT_EQ(far.MaxHP(), far.HP());
    // 70 % of the other bloater's health before its defence: with half of it gone already, it dies and bursts
    // in its turn after its own clip, reaching the walker the first blast did not.
    EXPECT_TRUE(second.IsDead());
    ASSERT_TRUE(StepUntil([&] { return second.Burst(); }, 5));
    EXPECT_LT(far.HP(), far.MaxHP());
    EXPECT_FALSE(far.IsDead()) << "70 % of a walker's health is not all of it";
    // Extra steps give a late or doubled report time to arrive before the count is read.
    Step(10);
    ASSERT_EQ(2u, deaths.size()) << "each bloater reports its death once";
    // Neither a repeated death nor a repeated blast may add a third report.
    first.OnDead(false);
    first.DoBomb();
    Step(10);
    EXPECT_EQ(2u, deaths.size());
}

TEST_F(BlastKindsTest, ARecycledBloaterStillBurstsAndReportsARecycle) {
    AddPlayer({0, 0, 10});
    auto& bloater =
        static_cast<EnemyBomberNormal&>(AddEnemy({0, 0, 0}, EnemyType::E_BOMBER_NORMAL, BaseEnemy::IDLE_STATE));
    // A recycle takes the same road as a kill: the burst still comes first, and the report that
    // follows carries the recycle flag.
    bloater.OnDead(true);
    ASSERT_TRUE(StepUntil([&] { return bloater.Burst(); }, 5));
    Step(2);
    ASSERT_EQ(1u, deaths.size());
    EXPECT_TRUE(deaths.front().isRecycle);
}

TEST_F(BlastKindsTest, AThrownBomberFallsWalksAndBurstsOnThePlayerAloneOnce) {
    Player& hero = AddPlayer({0, 0, 2});
    // It stands nearer to the bomber than the player does, so distance cannot be what spares it.
    BaseEnemy& neighbour = AddEnemy({1, 0, 0}, EnemyType::E_MAN1, BaseEnemy::IDLE_STATE);
    SceneObject& body = world.CreateObject("Bomber");
    SceneObject& model = body.AddChild("Model");
    auto& bomber = body.AddComponent<EnemyBomber>();
    bomber.aniAnchor = &model;
    bomber.SetName(scene->GetEnemyName());
    int reports = 0;
    bomber.SetDeadCallback(Action<BaseEnemy&, bool>::Static([&](BaseEnemy&, bool) { ++reports; }));
    // The height is split in two: the body goes to the ground and the model keeps the 2 m, which
    // the appear state then lets fall.
    bomber.SetPosition({0, 2, 0});
    EXPECT_NEAR(0, body.Position().y, 0.05f) << "it stands on the ground under the throw";
    EXPECT_NEAR(2, model.Position().y, 0.05f) << "its body starts where it was thrown";
    bomber.InitAppearSpeed(4, 0);
    // The second round reuses the same object as a pool would, so the burst and report counts must
    // each grow by exactly one per life.
    for (int life = 0; life < 2; ++life) {
        bomber.Init(EnemyType::E_BOMBER, BaseEnemy::APPEAR_STATE, 0, {});
        EXPECT_EQ(BaseEnemy::APPEAR_STATE, bomber.State()) << "a bomber from the pool appears again, life " << life;
        for (int i = 0; i < 30; ++i) bomber.DoLogic(kFrame);
        EXPECT_FLOAT_EQ(0, model.LocalPosition().y) << "it has fallen to the ground";
        const float before = hero.hp;
        bomber.DoBomb();
        // The blast has already ended this life, so the recycle that follows must add neither a
        // burst nor a report.
        bomber.OnDead(true);
        EXPECT_LT(hero.hp, before);
        EXPECT_FLOAT_EQ(neighbour.MaxHP(), neighbour.HP()) << "its burst hurts no enemy";
        EXPECT_EQ(life + 1, bomber.Bursts());
        EXPECT_EQ(life + 1, reports);
        // Puts back what the first life changed: the body is active, the model is up in the air
        // again, and the player can be hurt, without which the next health check would fail.
        body.SetActive(true);
        model.SetLocalPosition({0, 2, 0});
        hero.invincibleTime = 0;
    }
}

class OilDrumTest : public KindsStage {
protected:
    // Builds a drum by hand from two branches: the shootable part hangs under the anchor and sinks
    // with it, while the contact box belongs to the body and stays at floor height, spanning 0 to
    // 0.8. The drum and its triggers refer to each other, so both directions have to be set.
    OilDrum& AddDrum(const Vec3& at) {
        SceneObject& body = world.CreateObject("OilDrum");
        body.SetPosition(at);
        SceneObject& anchor = body.AddChild("Anchor");
        anchor.SetLocalPosition({0, 1, 0});
        SceneObject& shootable = anchor.AddChild("Shootable");
        auto& part = shootable.AddComponent<OilDrumPlayerTrigger>();
        SceneObject& contact = body.AddChild("Contact");
        auto& box = contact.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {0.8f, 0.8f, 0.8f};
        box.center = {0, 0.4f, 0};
        auto& drum = body.AddComponent<OilDrum>();
        drum.anchor = &anchor;
        drum.playerTrigger = &part;
        drum.damage2Player = 0.3f;
        part.oilDrum = &drum;
        contact.AddComponent<OilDrumTrigger>().drum = &drum;
        return drum;
    }
};

TEST_F(OilDrumTest, ADrumRollsSinksTakesShotsAfterASecondAndBurstsOnce) {
    Player& hero = AddPlayer({30, 0, 0});
    OilDrum& drum = AddDrum({0, 0, 0});
    SceneObject& anchor = *drum.anchor;
    drum.SetToFloor();
    drum.DoActive({0, 0, 1});
    EXPECT_TRUE(drum.IsActive());
    // In half a second the drum rolls 2.5 m at 5 m a second, and the anchor sinks its whole 1 m at
    // 2 m a second.
    Step(22);  // about half a second
    EXPECT_NEAR(2.5f, drum.Owner().Position().z, 0.2f) << "5 m a second";
    EXPECT_NEAR(0, anchor.LocalPosition().y, 0.05f) << "the body sank 2 m a second, and no lower than the floor";
    DamageInfo shot = Blow(40, drum.Owner().Position());
    drum.playerTrigger->OnHit(shot);
    EXPECT_FLOAT_EQ(100, drum.hp) << "in its first second a shot does nothing";
    // Together with the first 22 steps this passes the one second in which shots are ignored.
    Step(30);
    drum.playerTrigger->OnHit(shot);
    EXPECT_FLOAT_EQ(60, drum.hp);
    EXPECT_FALSE(drum.playerTrigger->CanKill(50, *drum.playerTrigger));
    // The limit is inclusive: damage equal to the remaining 60 kills, while 50 does not.
    EXPECT_TRUE(drum.playerTrigger->CanKill(60, *drum.playerTrigger));
    // Everyone is placed around the drum's present position, since it has rolled away from where
    // it was added.
    BaseEnemy& near = AddEnemy(drum.Owner().Position() + Vec3(2, 0, 0), EnemyType::E_MAN1, BaseEnemy::IDLE_STATE);
    BaseEnemy& elite = AddEnemy(drum.Owner().Position() + Vec3(-4, 0, 0), EnemyType::E_SWAT, BaseEnemy::IDLE_STATE);
    BaseEnemy& out = AddEnemy(drum.Owner().Position() + Vec3(0, 0, 5.2f), EnemyType::E_MAN1, BaseEnemy::IDLE_STATE);
    hero.Owner().SetPosition(drum.Owner().Position() + Vec3(0, 0, -5));
    drum.playerTrigger->OnHit(shot);
    // Two more shots of 40 take the drum from 60 to 20 and then below zero, so the second one sets
    // it off.
    drum.playerTrigger->OnHit(shot);
    EXPECT_TRUE(drum.Exploded());
    EXPECT_TRUE(near.IsDead()) << "an ordinary enemy within reach dies";
    EXPECT_FALSE(elite.IsDead());
    EXPECT_LT(elite.HP(), elite.MaxHP()) << "an elite loses a share of its health";
    EXPECT_NEAR(elite.Owner().Position().x, elite.LastDamage().hurtPos.x, 0.01f) << "the blow lands on the enemy";
    EXPECT_FLOAT_EQ(out.MaxHP(), out.HP());
    // The player starts with 1000 health, and 1000 x (1 - 0.3) leaves 700.
    EXPECT_FLOAT_EQ(700, hero.hp) << "the player 5 m off loses 0.3 of its health";
    // Clears the protection left by the first blast, which could otherwise hide a second one.
    hero.invincibleTime = 0;
    drum.DoBomb();
    EXPECT_FLOAT_EQ(700, hero.hp) << "a drum bursts once";
}

TEST_F(OilDrumTest, ARollingDrumBurstsAgainstAWallButACarriedOneDoesNot) {
    AddPlayer({30, 0, 0});
    OilDrum& carried = AddDrum({0, 0, 3});
    // The wall is placed right on the carried drum, so they touch from the start and only the
    // missing DoActive keeps it whole.
    AddWall({0, 0, 3}, {4, 2, 0.4f});
    Step(5);
    EXPECT_FALSE(carried.Exploded()) << "a drum not yet rolling is inert";
    OilDrum& rolling = AddDrum({4, 0, 0});
    AddWall({4, 0, 3}, {2, 2, 0.4f});
    rolling.SetToFloor();
    rolling.DoActive({0, 0, 1});
    // The wall is 3 m ahead, about 0.6 s at 5 m a second, so 2 seconds leave ample room.
    EXPECT_TRUE(StepUntil([&] { return rolling.Exploded(); }, 2));
}

TEST_F(OilDrumTest, TheDrumTemplateRollsFromTheHandAndBurstsAgainstThePlayer) {
    Player& hero = AddPlayer({0, 0, 6});
    SceneObject& hand = world.CreateObject("Hand");
    hand.SetPosition({0, 1.4f, 0});
    std::vector<std::string> errors;
    SceneObject* made = Template::Instantiate("Prefabs/ProcessObject/OilDrum", &hand, &errors);
    ASSERT_TRUE(made && errors.empty()) << (errors.empty() ? "" : errors.front());
    auto* drum = made->GetComponent<OilDrum>();
    ASSERT_TRUE(drum);
    Step(1);
    // Must come before DoActive: it frees the drum from the hand and sets the root on the floor,
    // while the anchor keeps its height and sinks later during the roll.
    drum->SetToFloor();
    EXPECT_EQ(nullptr, made->Parent()) << "it leaves the hand";
    EXPECT_NEAR(1.4f, drum->anchor->Position().y, 0.05f) << "the body stays where it was carried";
    drum->DoActive({0, 0, 1});
    // The player is 6 m away, at most 1.2 s of rolling, well inside the limit.
    ASSERT_TRUE(StepUntil([&] { return drum->Exploded(); }, 3));
    // With the template's share of 0.08, a player with 1000 health is left with 920.
    EXPECT_FLOAT_EQ(hero.maxHP * (1 - drum->damage2Player), hero.hp);
    EXPECT_FLOAT_EQ(0.08f, drum->damage2Player) << "the template's share of the player's health";
}

}  // namespace
}  // namespace mortwake::testing
