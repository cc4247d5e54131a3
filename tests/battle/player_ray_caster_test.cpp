/*
 * Puts a PlayerRayCaster on the fixture's player, hands it a rifle with a range of 20 m, and
 * checks what it makes of boxes set along the camera's line. The helpers place things relative to
 * that line, so they need the camera settled, which the last step of SetUp sees to. A test then
 * runs Probe and reads the aim state, the mark on a body part or the camera's assist target. Boxes
 * on layer 9 can be aimed at and boxes on layer 28 hide what is behind them.
 */
#include "battle/player_ray_caster.h"

#include <gtest/gtest.h>

#include "app/global_message.h"
#include "battle/assault_rifle.h"
#include "battle/player_camera_param.h"
#include "battle/player_gun_changer.h"
#include "battle_fixture.h"
#include "enemies/base_enemy.h"
#include "engine/physics/sphere_collider.h"

namespace mortwake::testing {
namespace {

// In metres. The range test multiplies it into distances of 20, 30 and 42 m.
constexpr float kRange = 20;

/// Hears the climb button's messages.
class ClimbMessageLog : public Component, public IMessageHandler {
public:
    void HandleMessage(GameMessageType type) override { heard.push_back(type); }
    std::vector<GameMessageType> heard;
};

/// A body part that remembers whether it is marked as aimed at.
class MarkedPart : public TargetPart {
public:
    void SetAimedByPlayer(bool aimed) override { marked = aimed; }
    bool marked = false;
};

class AimProbeTest : public BattleFixture {
protected:
    // The range is written after Init, so the 20 m stand whatever Init does with the field. The
    // gun must also be the player's current weapon, since a probe without one reports a miss.
    void SetUp() override {
        BattleFixture::SetUp();
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate("Prefabs/Weapon/Gun_AK47", &player->Owner(), &errors);
        ASSERT_TRUE(made);
        gun = made->GetComponent<AssaultRifle>();
        gun->Init(&owner, "Gun_AK47");
        gun->shootDistances = kRange;
        player->curWeapon = gun;
        probe = &player->Owner().AddComponent<PlayerRayCaster>();
        scene->SetHaveOpen(true);
        Step();  // the camera settles behind the player, looking along +z
    }

    /// The point `metres` along the probe's line, shifted `aside` metres to the camera's right.
    Vec3 OnLine(float metres, float aside = 0) const {
        // Distances count from the camera's anchor and not from the eye; the eye only gives the
        // directions. The pose is read at each call, so a point taken before the camera moves is
        // off the line afterwards.
        const SceneObject& eye = View().Owner();
        return camera->Anchor() + eye.Forward() * metres + eye.Right() * aside;
    }

    // The box is 0.3 m deep, so its near face lies 0.15 m before `position`.
    MarkedPart& Part(const char* name, Vec3 position) {
        SceneObject& box = Box(name, position, Vec3(0.6f, 0.6f, 0.3f), 9);
        return box.AddComponent<MarkedPart>();
    }

    /// An enemy whose body part stands `aside` metres off the line, `metres` along it.
    BaseEnemy& EnemyBeside(float metres, float aside, EnemyType type = EnemyType::E_MAN1, float hp = 100) {
        // The body stays at the origin and only its arm has a collider, so moving the body later
        // shifts the arm by the same vector.
        SceneObject& body = world.CreateObject("Enemy");
        auto& enemy = body.AddComponent<BaseEnemy>();
        enemy.eType = type;
        enemy.hp = hp;
        SceneObject& part = Box("Arm", OnLine(metres, aside), Vec3(0.3f, 0.3f, 0.3f), 9);
        part.SetParent(&body, true);
        return enemy;
    }

    AimState Probe() {
        probe->DoRaycast(1);  // past the interval: probes now
        return probe->aimState;
    }

    StandInOwner owner;
    AssaultRifle* gun = nullptr;
    PlayerRayCaster* probe = nullptr;
};

// The limits are 20 m and twice that, 40 m: a face at 20 m is still aimed at, 30 m is out of range
// and 42 m is a miss.
TEST_F(AimProbeTest, AnEnemyUnderTheReticleIsAimedWithinRangeAndOutOfRangeUpToTwice) {
    struct Case {
        float metres;
        AimState state;
    };
    for (Case c : {Case{kRange, AimState::Aimed}, Case{1.5f * kRange, AimState::OutRange},
                   Case{2.1f * kRange, AimState::Missed}}) {
        SCOPED_TRACE(c.metres);
        // The part's near face stands at the distance asked.
        MarkedPart& part = Part("Target", OnLine(c.metres + 0.15f));
        EXPECT_EQ(c.state, Probe());
        // The mark follows the hit and not the range: at 30 m the part is marked although the gun
        // can't reach it.
        EXPECT_EQ(c.state != AimState::Missed, part.marked);
        EXPECT_EQ(c.state, player->aimState);
        // Left standing, the part at 20 m would hide the next one at 30 m.
        world.DestroyImmediate(part.Owner());
    }
}

TEST_F(AimProbeTest, WallsHideWhatIsBehindThemAndTheMarkMovesWithTheAim) {
    MarkedPart& first = Part("First", OnLine(10));
    EXPECT_EQ(AimState::Aimed, Probe());
    EXPECT_TRUE(first.marked);
    // The wall at 5 m covers the line to the part at 10 m, so the probe must also take back the
    // mark it set before.
    SceneObject& wall = Box("Wall", OnLine(5), Vec3(4, 4, 0.2f), 28);
    EXPECT_EQ(AimState::Missed, Probe());
    EXPECT_FALSE(first.marked);
    world.DestroyImmediate(wall);

    // A collider on the enemy layer that takes no hits is aimed at with nothing marked.
    Box("Crate", OnLine(4), Vec3(1, 1, 0.2f), 9);
    EXPECT_EQ(AimState::Aimed, Probe());
    EXPECT_FALSE(first.marked);
    EXPECT_FALSE(probe->raycastTarget);
}

// The interval is 0.2 s. The calls of 0.1 and 0.11 s add up to 0.21, so only the second one
// notices that the target is gone.
TEST_F(AimProbeTest, ProbesFiveTimesASecondAndNotAtAllWhileStopped) {
    MarkedPart& part = Part("Target", OnLine(10));
    probe->DoRaycast(kFrame);  // the first frame probes at once
    EXPECT_EQ(AimState::Aimed, probe->aimState);
    world.DestroyImmediate(part.Owner());
    probe->DoRaycast(0.1f);
    EXPECT_EQ(AimState::Aimed, probe->aimState);  // not yet
    probe->DoRaycast(0.11f);
    EXPECT_EQ(AimState::Missed, probe->aimState);

    // With a target back on the line a working probe would answer Aimed, so the Missed after a
    // whole second shows that none ran.
    Part("Again", OnLine(10));
    probe->DoStop(true);
    probe->DoRaycast(1);
    EXPECT_EQ(AimState::Missed, probe->aimState);  // silent; the last result stands
    probe->DoStop(false);
    EXPECT_EQ(AimState::Aimed, Probe());
}

TEST_F(AimProbeTest, MissesWithoutAGunOutsideTheWalkingModeOrWhileRunning) {
    MarkedPart& part = Part("Target", OnLine(10));
    EXPECT_EQ(AimState::Aimed, Probe());
    struct Case {
        const char* name;
        std::function<void()> change, undo;
    };
    // Each entry breaks one condition and then restores it.
    std::vector<Case> cases = {
        {"no gun", [&] { player->curWeapon = nullptr; }, [&] { player->curWeapon = gun; }},
        {"paused", [&] { scene->SetPlayingState(GamePlayingState::Paused); },
         [&] { scene->SetPlayingState(GamePlayingState::Playing); }},
        {"sniping", [&] { scene->gameMode = GameMode::SnipeMode; }, [&] { scene->gameMode = GameMode::PlayerMode; }},
        {"running", [&] { player->lowerState = StateKey::DOWN_RUN; },
         [&] { player->lowerState = StateKey::DOWN_IDLE; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(AimState::Missed, Probe());
        EXPECT_TRUE(part.marked);  // the mark is left as it was
        c.undo();
        // Aimed again shows that the undo worked, so the next miss comes from the next change
        // alone.
        EXPECT_EQ(AimState::Aimed, Probe());
    }
}

TEST_F(AimProbeTest, TheAssistTurnsToALivingEnemyNearTheLineButNeverToTheDeadOrTheBigSaws) {
    struct Case {
        const char* name;
        EnemyType type;
        float hp;
        bool turns;
    };
    // The arm is 0.3 m wide and centred 0.7 m aside, so its edge is 0.55 m from the line: the
    // probe itself misses in all four cases, and only the camera's target tells them apart.
    for (Case c : {Case{"living", EnemyType::E_MAN1, 100, true}, Case{"dead", EnemyType::E_MAN1, 0, false},
                   Case{"big saw", EnemyType::E_BIGSWA, 100, false},
                   Case{"hard big saw", EnemyType::E_BIGSWAHARD, 100, false}}) {
        SCOPED_TRACE(c.name);
        camera->testTarget = nullptr;
        BaseEnemy& enemy = EnemyBeside(10, 0.7f, c.type, c.hp);
        EXPECT_EQ(AimState::Missed, Probe());
        EXPECT_EQ(c.turns, camera->testTarget.TryGet() != nullptr);
        world.DestroyImmediate(enemy.Owner());
    }

    // Found once, it stays the camera's target while the gun fires; a probe that finds nothing lets it go.
    BaseEnemy& enemy = EnemyBeside(10, 0.7f);
    Probe();
    ASSERT_TRUE(camera->testTarget);
    // The difference carries the arm from 10 m ahead and 0.7 m aside to 0 m ahead and 30 m aside,
    // too far for the assist to find it anew.
    enemy.Owner().SetPosition(OnLine(0, 30) - OnLine(10, 0.7f));  // far to the side
    gun->DoShootState(true);
    Probe();
    EXPECT_TRUE(camera->testTarget);
    gun->ClearShootState();
    Probe();
    EXPECT_FALSE(camera->testTarget);
}

TEST_F(AimProbeTest, TheClimbSwitchTellsTheInterface) {
    auto& log = world.CreateObject("Log").AddComponent<ClimbMessageLog>();
    GlobalMessage::Instance()->RegisterMessageHandler(log);
    probe->SetCanCheckClimbAble(true);
    EXPECT_TRUE(probe->canClimb);
    probe->SetCanCheckClimbAble(false);
    EXPECT_FALSE(probe->CanCheckClimbAble());
    EXPECT_EQ((std::vector{GameMessageType::Climb_OPEN, GameMessageType::Climb_CLOSE}), log.heard);
    // The log belongs to this test's world, so it is taken off the shared message list before that
    // world goes.
    GlobalMessage::Instance()->RemoveMessageHandler(log);
}

TEST_F(AimProbeTest, LooksAtAColliderThroughWhateverStandsInFront) {
    SceneObject& door = Box("Door", OnLine(12), Vec3(2, 2, 0.2f), 0);
    // The fence is on the layer that hides enemies from the aim probe, yet this check must reach
    // the door behind it.
    Box("Fence", OnLine(6), Vec3(2, 2, 0.2f), 28);
    SceneObject& aside = Box("Aside", OnLine(12, 5), Vec3(1, 1, 0.2f), 0);
    EXPECT_TRUE(probe->DoCheckColliderAble({door.GetComponent<Collider>()}));
    EXPECT_FALSE(probe->DoCheckColliderAble({aside.GetComponent<Collider>()}));
    EXPECT_FALSE(probe->DoCheckColliderAble({}));
}

}  // namespace
}  // namespace mortwake::testing
