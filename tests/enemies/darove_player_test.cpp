// A darove against the real player in a battle of its own: it chases, strikes through the player's hit volumes,
// and the player's health drops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_stage.h"
#include "battle/player.h"
#include "battle/weapon_base.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/template.h"

namespace mortwake::testing {
namespace {

// Simulated seconds per step: 20 steps advance the battle by about 0.44 s, and the 15 s limit on
// the chase below allows about 675 of them.
constexpr float kFrame = 1.0f / 45;

TEST(DaroveAgainstPlayer, ADaroveChasesThePlayerAndItsBlowsCostThePlayerHealth) {
    Input::Reset();
    Application::SetScreenSize({1280, 720});
    LevelInfoAsset level;
    level.playerSpawnPoint.paths = {MakePath(0, {0, 0, 0}, {0, 0, 0.1f})};
    level.playerSpawnPoint.paths[0]->recoverControl = 0.3f;
    level.playerSpawnPoint.forceWeapon1 = "Gun_AK47";
    BattleStage stage(std::move(level));
    SceneObject& ground = stage.world.CreateObject("Ground");
    ground.AddComponent<NavSurface>();
    SceneObject& floor = ground.AddChild("Floor");
    // Layer 29 is one of the bits in the enemy gun mask of the next test, so enemy shots would
    // stop here. The box is 1 m thick and centred at -0.5, which puts its top at y = 0, the height
    // of the spawn path.
    floor.SetLayer(29);
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {30, 1, 30};
    stage.Start();
    for (int i = 0; i < 20; ++i) stage.world.Step(kFrame);
    ASSERT_TRUE(stage.scene->player);
    Player& player = *stage.scene->player;
    ASSERT_EQ(GamePlayingState::Playing, stage.scene->GameState());
    // Read before the darove exists, so that a later drop can be put down to its blows.
    const float full = player.HP();
    ASSERT_GT(full, 0);

    std::vector<std::string> errors;
    SceneObject* made = Template::Instantiate("Prefabs/Daroves/E_MAN1", nullptr, &errors);
    ASSERT_TRUE(made && errors.empty()) << (errors.empty() ? "" : errors.front());
    made->SetPosition(player.Owner().Position() + Vec3(0, 0, 5));
    BaseEnemy& enemy = *made->GetComponent<BaseEnemy>();
    EnemySpawnInfo info;
    info.level = 0;
    enemy.Init(EnemyType::E_MAN1, BaseEnemy::MOVE_STATE, 0, info);
    // The battle is told of the darove by hand once Init has run. The target check below follows
    // without a step in between, so the player must be picked by then.
    stage.scene->OnEnemyCreated(enemy);
    EXPECT_EQ(&player, enemy.Target());

    // Ends on the first step that costs the player health. That is why the darove must still be in
    // its attack state afterwards: the blow that landed is not over yet.
    for (float t = 0; t < 15 && player.HP() >= full; t += kFrame) stage.world.Step(kFrame);
    EXPECT_LT(player.HP(), full);
    EXPECT_EQ(BaseEnemy::ATTACK_STATE, enemy.State());
    EXPECT_EQ(0, stage.NewFaults());
}

TEST(DaroveAgainstPlayer, ShotsOfThePlayersSidePassThroughThePlayerWhileEnemyShotsStrikeIt) {
    Input::Reset();
    Application::SetScreenSize({1280, 720});
    LevelInfoAsset level;
    level.playerSpawnPoint.paths = {MakePath(0, {0, 0, 0}, {0, 0, 0.1f})};
    level.playerSpawnPoint.forceWeapon1 = "Gun_AK47";
    BattleStage stage(std::move(level));
    stage.Start();
    for (int i = 0; i < 20; ++i) stage.world.Step(kFrame);
    ASSERT_TRUE(stage.scene->player);
    SceneObject& player = stage.scene->player->Owner();
    // A shot across the chest and one across the head, from the side, as an ally's or the player's own gun casts
    // it (enemy parts, walls, floors) and as an enemy's gun does (the player, walls, floors).
    constexpr uint32_t kEnemyGunMask = (1u << 8) | (1u << 28) | (1u << 29);
    for (float height : {1.2f, 1.6f}) {
        // Starts 3 m to one side and casts 6 m, so the ray crosses the whole body and ends 3 m
        // beyond it.
        const Vec3 from = player.Position() + Vec3(-3, height, 0);
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(from, {1, 0, 0}, hit, 6, WeaponBase::kShotMask))
            << "at " << height << " m the ray stops at " << (hit.collider ? hit.collider->Owner().Path() : "");
        // The same line must hit with the enemy mask. Without this, the miss above could simply
        // mean that the ray ran past the body.
        ASSERT_TRUE(Physics::Raycast(from, {1, 0, 0}, hit, 6, kEnemyGunMask)) << height;
        EXPECT_EQ(stage.scene->player.TryGet(), hit.collider->Owner().GetComponentInParent<Player>());
    }
}

}  // namespace
}  // namespace mortwake::testing
