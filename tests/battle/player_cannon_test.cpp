/*
 * Drives a real cannon prefab frame by frame and checks its aim, its heat and its shots. The
 * fixture loads the prefab for every test and records what the cannon reports to its energy
 * display, so a test can compare the display with the cannon's own fields. Shots come either from
 * the held button, which runs the animator's firing loop, or from a direct call to OnCannonFire
 * for a single shot. Boxes placed along +z serve as targets and as a wall.
 */
#include "battle/player_cannon.h"

#include <gtest/gtest.h>

#include "app/async_pool.h"
#include "battle/fire_line.h"
#include "battle_fixture.h"
#include "engine/anim/animator.h"

namespace mortwake {
namespace {

using testing::BattleFixture;
using testing::TargetPart;

void ExpectNear(const Vec3& expected, const Vec3& actual, float tolerance = 0.01f) {
    EXPECT_LT(glm::distance(expected, actual), tolerance)
        << "expected " << expected.x << ", " << expected.y << ", " << expected.z << " got " << actual.x << ", "
        << actual.y << ", " << actual.z;
}

/// A target whose health and defence a test sets.
class CannonTestPart : public TargetPart {
public:
    float maxHp = 1000;
    float defence = 0;
    float GetMaxHp() const override { return maxHp; }
    float GetDefenPercent() const override { return defence; }
};

class PlayerCannonTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate("Prefabs/Player/PlayerCannon", nullptr, &errors);
        // A fatal failure in SetUp keeps the test body from running, so the tests use cannon
        // without checking it for null.
        ASSERT_TRUE(made);
        // The message after a check is built only when the check fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(errors.empty()) << errors.front();
        cannon = made->GetComponent<PlayerCannon>();
        ASSERT_TRUE(cannon);
        cannon->BindDisplayEnergyAction([this](float value, bool hot) { shown = {value, hot}; });
    }
    Vec3 Aim() const { return cannon->cameraAnchor->Forward(); }
    /// The cannon's tracers drawn now, as (start, end).
    std::vector<std::pair<Vec3, Vec3>> Tracers() const {
        std::vector<std::pair<Vec3, Vec3>> drawn;
        // Inactive children are not being drawn, so only active ones that hold a FireLine count.
        for (const auto& child : scene->fireLineCannon->Owner().Children()) {
            const FireLine* line = child->GetComponent<FireLine>();
            if (child->ActiveSelf() && line) drawn.emplace_back(line->startPos, line->endPos);
        }
        return drawn;
    }
    CannonTestPart& Enemy(Vec3 at, float maxHp, float defence, EnemyType type = EnemyType::E_MAN1) {
        SceneObject& box = Box("Enemy", at, Vec3(1, 2, 1), 9);
        auto& part = box.AddComponent<CannonTestPart>();
        part.maxHp = maxHp;
        part.defence = defence;
        part.type = type;
        return part;
    }

    PlayerCannon* cannon = nullptr;
    // Last report to the energy display: the value, then the hot flag. The value is -1 until the
    // first report arrives.
    std::pair<float, bool> shown{-1, false};
};

TEST_F(PlayerCannonTest, TurnsOnlyOnceTakenOverAndOnlyWithinTheStationsLimits) {
    cannon->Init(0, 0);
    ExpectNear(math::kForward, Aim());
    cannon->SetRotation(50, 50);
    Step(30);
    ExpectNear(math::kForward, Aim());  // nobody works it yet

    cannon->DoActive(PlayerType::Player2, -30, 30, -10, 15);
    EXPECT_FALSE(cannon->playerMesh.at(0)->ActiveSelf());
    EXPECT_TRUE(cannon->playerMesh.at(1)->ActiveSelf());
    EXPECT_FALSE(cannon->playerMesh.at(2)->ActiveSelf());
    // The division is cut to whole frames, so two more are added to get past the end of the
    // take-over.
    Step(static_cast<int>(PlayerCannon::kTakeOverSeconds / kFrame) + 2);
    EXPECT_TRUE(cannon->canControl);
    cannon->SetRotation(10, 5);
    // Input is scaled by 0.8 here: 10 becomes 8 and 5 becomes 4. The sum is then clamped, so 1000
    // adds 800 and stops at 30 and 15. These fields change at once, while the barrel needs frames
    // to follow.
    EXPECT_FLOAT_EQ(8, cannon->rH);
    EXPECT_FLOAT_EQ(4, cannon->rV);
    cannon->SetRotation(1000, 1000);
    EXPECT_FLOAT_EQ(30, cannon->rH);
    EXPECT_FLOAT_EQ(15, cannon->rV);
    cannon->SetRotation(-5000, -5000);
    EXPECT_FLOAT_EQ(-30, cannon->rH);
    EXPECT_FLOAT_EQ(-10, cannon->rV);
    cannon->SetRotation(3000, 3000);  // right and down: the turret and the guns follow, the shield with them
    Step(90);
    const Vec3 aim = Aim();
    // Heading is measured from +z towards +x. A positive rV tips the barrel down, hence the
    // negative pitch.
    EXPECT_NEAR(30, glm::degrees(std::atan2(aim.x, aim.z)), 0.5f);
    EXPECT_NEAR(-15, glm::degrees(std::asin(aim.y)), 0.5f);
    const Vec3 shield = cannon->verticalAxisCopy->Children().at(0)->Forward();
    EXPECT_NEAR(-15, glm::degrees(std::asin(shield.y)), 0.5f);

    cannon->DoInactive();
    for (const Ref<SceneObject>& mesh : cannon->playerMesh) EXPECT_FALSE(mesh->ActiveSelf());
    EXPECT_TRUE(cannon->canControl);
}

TEST_F(PlayerCannonTest, HeldFireOverheatsAtAFullMeterAndResumesOnceCooledToTheLimit) {
    auto loopRuns = [this] { return cannon->animator->GetBool("IsShooting"); };
    cannon->DoShoot(true);
    EXPECT_TRUE(loopRuns());
    float peak = 0;
    bool sawOverheat = false, resumed = false;
    // Forty seconds at 45 frames each is only a cap; the loop ends as soon as firing has resumed.
    for (int frame = 0; frame < 45 * 40 && !resumed; ++frame) {
        // Read before the step to show that firing resumes on the very frame that crosses the
        // limit: above it before, not above it after.
        const float before = cannon->curEnergy;
        Step();
        peak = std::max(peak, shown.first * cannon->maxEnergy);  // the meter, clamped each frame
        if (cannon->overHeat && !sawOverheat) {
            sawOverheat = true;
            EXPECT_FLOAT_EQ(cannon->maxEnergy, cannon->curEnergy);
            EXPECT_FALSE(loopRuns());
            EXPECT_TRUE(shown.second);
            EXPECT_FLOAT_EQ(1, shown.first);
            // Letting go and pressing again during the overheat changes nothing.
            cannon->DoShoot(false);
            cannon->DoShoot(true);
            EXPECT_FALSE(loopRuns());
        } else if (sawOverheat && !cannon->overHeat) {
            resumed = true;
            EXPECT_LE(cannon->curEnergy, cannon->limitEnergy);
            EXPECT_GT(before, cannon->limitEnergy);
            EXPECT_TRUE(loopRuns());  // the button is still held
        }
    }
    EXPECT_TRUE(sawOverheat);
    EXPECT_TRUE(resumed);
    EXPECT_FLOAT_EQ(cannon->maxEnergy, peak);

    cannon->DoShoot(false);
    Step(45 * 11);
    EXPECT_FLOAT_EQ(0, cannon->curEnergy);  // cooled down, never below zero
    EXPECT_FLOAT_EQ(0, shown.first);
}

TEST_F(PlayerCannonTest, LeavingTheStationWithFireHeldStopsTheFiringLoop) {
    cannon->DoShoot(true);
    Step(10);
    cannon->DoInactive();
    EXPECT_FALSE(cannon->isShooting);
    EXPECT_FALSE(cannon->animator->GetBool("IsShooting"));
    const float heat = cannon->curEnergy;
    Step(20);
    EXPECT_LT(cannon->curEnergy, heat);  // no more shots, only cooling
}

TEST_F(PlayerCannonTest, AShotTakesAShareOfTheTargetsHealthLessItsDefenceAtMostEightyPercent) {
    cannon->Init(0, 0);
    struct Case {
        float defence;
        EnemyType type;
        float share;
    };
    // The expected share is the type's base times one minus the defence, and defence counts for at
    // most 0.8. For 0.9 the plain product would be 0.3 * 0.1 = 0.03, but the cap gives 0.3 * 0.2 =
    // 0.06.
    for (Case c :
         {Case{0, EnemyType::E_MAN1, 0.3f}, Case{0.5f, EnemyType::E_MAN1, 0.15f}, Case{0.9f, EnemyType::E_MAN1, 0.06f},
          Case{0, EnemyType::E_HUGE, 0.004332f}, Case{0.9f, EnemyType::E_BIGSWAHARD, 0.004332f * 0.2f}}) {
        CannonTestPart& enemy = Enemy({0, 1.6f, 30}, 1000, c.defence, c.type);
        Step();
        cannon->OnCannonFire();
        ASSERT_EQ(1u, enemy.hits.size());
        const DamageInfo& hit = enemy.hits.front();
        // Damage varies from 0.95 to 1.1 of the share, so a 0.3 share of 1000 health lands between
        // 285 and 330. The last factor only allows for float rounding.
        EXPECT_GE(hit.damage, 0.95f * 1000 * c.share * 0.999f);
        EXPECT_LE(hit.damage, 1.1f * 1000 * c.share * 1.001f);
        EXPECT_EQ(WeaponType::Cannon, hit.weapon);
        EXPECT_FLOAT_EQ(cannon->hitForce, hit.hitForce);
        EXPECT_TRUE(player->hasShootedEnemy);
        player->hasShootedEnemy = false;
        // The box has to go before the next case, which places its own at the same spot.
        world.Destroy(enemy.Owner());
        Step();
    }
}

TEST_F(PlayerCannonTest, AMissDrawsAThousandMetreTracerDownTheBarrelAndNearHitsDrawNone) {
    cannon->Init(0, 0);
    Step();
    CannonTestPart& far = Enemy({0, 1.6f, 120}, 1000, 0);  // beyond the 100 m reach
    Step();
    cannon->OnCannonFire();
    EXPECT_TRUE(far.hits.empty());
    auto drawn = Tracers();
    ASSERT_EQ(1u, drawn.size());
    EXPECT_GT(glm::distance(drawn[0].first, drawn[0].second), 990);
    ExpectNear(math::kForward, glm::normalize(drawn[0].second - drawn[0].first));

    for (int i = 0; i < 60; ++i) Step();  // the tracer ends
    Box("Wall", {0, 1.6f, 4}, Vec3(4, 4, 0.2f), 28);
    Step();
    cannon->OnCannonFire();
    EXPECT_TRUE(Tracers().empty()) << "a wall a few metres off the muzzle";
}

}  // namespace
}  // namespace mortwake
