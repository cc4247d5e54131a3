/*
 * Moves the player's box into trigger volumes and checks what camera areas and gun pick-ups do on
 * entry; a climb's colliders are switched by direct calls instead. Volume builds a trigger with
 * the component under test, the test sets its fields, and WalkInto brings the player in from
 * outside. The fields must be set before the next step, as that is when contact can be noticed.
 */
#include <gtest/gtest.h>

#include "battle/player_camera_param.h"
#include "battle/player_climb.h"
#include "battle/player_gun_changer.h"
#include "battle/weapon_base.h"
#include "battle_fixture.h"

namespace mortwake::testing {
namespace {

/// The street's trigger volumes, walked into by the player's body.
class SceneTriggerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        player->Owner().SetTag("Player");
        player->Owner().AddComponent<BoxCollider>().size = Vec3(0.6f, 1.8f, 0.6f);
        // Not reloading, since a reload holds off the gun pick-up.
        player->upperState = StateKey::IDLE;
    }

    template <typename T>
    T& Volume(const char* name, Vec3 at) {
        // The box reaches 1 m to each side of `at`, so volumes 10 m apart never overlap.
        SceneObject& volume = world.CreateObject(name);
        auto& box = volume.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = Vec3(2);
        volume.SetPosition(at);
        return volume.AddComponent<T>();
    }

    /// Walks the player out of every volume and then into the one at `at`.
    void WalkInto(Vec3 at) {
        // Without this way out, a second walk to the same place would start inside the volume and
        // count as no new entry.
        player->Owner().SetPosition({0, 0, -50});
        Step(2);
        player->Owner().SetPosition(at);
        Step(2);
    }
};

TEST_F(SceneTriggerTest, ACameraAreaSetsTheCameraOnceUnlessItRepeats) {
    for (bool repeat : {false, true}) {
        SCOPED_TRACE(repeat);
        Vec3 at{repeat ? 20.0f : 10.0f, 0, 0};
        auto& area = Volume<PlayerCameraParam>("CameraArea", at);
        area.repeat = repeat;
        area.param.CAMERA_NORMAL_FOV = 50;
        WalkInto(at);
        EXPECT_EQ(50, camera->CAMERA_NORMAL_FOV);
        // Set by hand so that a second entry shows: a repeating area brings back 50, a single-use
        // one leaves 60.
        camera->CAMERA_NORMAL_FOV = 60;
        WalkInto(at);
        EXPECT_EQ(repeat ? 50 : 60, camera->CAMERA_NORMAL_FOV);
        // A single-use area switches its collider off after the first entry.
        EXPECT_EQ(repeat, area.Owner().GetComponent<BoxCollider>()->Enabled());
        // The repeating area has just left 50, and the check on the stranger below expects 60.
        camera->CAMERA_NORMAL_FOV = 60;
    }

    // Only the battle's player counts.
    auto& area = Volume<PlayerCameraParam>("OtherArea", {30, 0, 0});
    area.param.CAMERA_NORMAL_FOV = 40;
    SceneObject& stranger = Box("Stranger", {0, 0, -60}, Vec3(0.5f), 0);
    // The tag is the same as the player's, so the tag alone must not set off the area.
    stranger.SetTag("Player");
    Step(2);
    stranger.SetPosition({30, 0, 0});
    Step(2);
    EXPECT_EQ(60, camera->CAMERA_NORMAL_FOV);
}

TEST_F(SceneTriggerTest, ACameraAreaChangesTheCarriedGunsRangeUnlessItsFactorIsOne) {
    SceneObject* made = Template::Instantiate("Prefabs/Weapon/Gun_AK47", &player->Owner());
    ASSERT_TRUE(made);
    WeaponBase* gun = made->GetComponent<WeaponBase>();
    gun->shootDistances = 40;
    // The gun is only put in a slot here, not made the current weapon: the area must reach the
    // guns that are carried.
    player->equipWeapon[0] = gun;
    auto& same = Volume<PlayerCameraParam>("SameRange", {10, 0, 0});
    same.param.CAMERA_NORMAL_FOV = 60;
    WalkInto({10, 0, 0});
    EXPECT_EQ(40, gun->shootDistances);
    auto& longer = Volume<PlayerCameraParam>("LongerRange", {20, 0, 0});
    // 40 m times 1.5 gives the 60 m expected below. The first area kept its default factor and
    // left the 40 alone.
    longer.weaponRange = 1.5f;
    longer.param.CAMERA_NORMAL_FOV = 60;
    WalkInto({20, 0, 0});
    EXPECT_EQ(60, gun->shootDistances);
}

TEST_F(SceneTriggerTest, AGunPickUpWaitsForTheReloadToEnd) {
    auto& pickUp = Volume<PlayerGunChanger>("GunPickUp", {10, 0, 0});
    pickUp.gunName = "Gun_AK47";
    player->upperState = StateKey::RELOAD;
    WalkInto({10, 0, 0});
    EXPECT_TRUE(pickUp.Owner().ActiveSelf());
    EXPECT_LE(player->invincibleTime, 0);  // counts down from 0 once, as every frame does

    player->upperState = StateKey::IDLE;
    // The refused pick-up stayed active, so walking out and in again takes it.
    WalkInto({10, 0, 0});
    EXPECT_FALSE(pickUp.Owner().ActiveSelf());  // used up
    EXPECT_FALSE(pickUp.Owner().GetComponent<BoxCollider>()->Enabled());
    EXPECT_GT(player->invincibleTime, 0);
    // Frames have passed since the pick-up, so the time has begun to run down and only its bounds
    // are checked.
    EXPECT_LE(player->invincibleTime, PlayerGunChanger::kInvincibleSeconds);
}

TEST_F(SceneTriggerTest, AClimbSwitchesItsCollidersWithThePlots) {
    SceneObject& wall = world.CreateObject("Climb");
    auto& climb = wall.AddComponent<PlayerClimb>();
    for (const char* name : {"Up", "Down"}) {
        SceneObject& trigger = wall.AddChild(name);
        climb.allColliders.push_back(&trigger.AddComponent<BoxCollider>());
    }
    climb.DoDisable();
    for (const auto& collider : climb.allColliders) EXPECT_FALSE(collider->Enabled());
    climb.DoEnable();
    for (const auto& collider : climb.allColliders) EXPECT_TRUE(collider->Enabled());
}

}  // namespace
}  // namespace mortwake::testing
