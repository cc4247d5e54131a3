/*
 * Builds a small battle by hand and lets tests advance it in fixed steps. SetUp creates the root,
 * the player and the camera rig in one world and links them before switching the scene to playing.
 * Tests then place boxes or targets, call Step, and read the hits that each target has stored. The
 * raw pointers are borrowed from the world and are valid only after SetUp has succeeded.
 */
#pragma once
// A battle without a stage: the root, a stand-in player with its input, the real camera rig, walls and targets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/i_player_hit_able.h"
#include "battle/i_weapon_owner.h"
#include "battle/player.h"
#include "battle/tps_input_controller.h"
#include "battle/tps_simple_camera_script.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake::testing {

/// A body part that records its hits.
class TargetPart : public Component, public IPlayerHitAble {
public:
    std::string targetName;
    int bone = 0;
    EnemyType type = EnemyType::E_MAN1;
    bool valid = true;
    // Kept in order of arrival and never cleared here, so a test can check both the count and the
    // sequence.
    std::vector<DamageInfo> hits;

    bool Valid() const override { return valid; }
    void OnHit(const DamageInfo& info) override { hits.push_back(info); }
    int GetBone() const override { return bone; }
    std::string GetName() const override { return targetName; }
    EnemyType GetEnemyType() const override { return type; }
    SceneObject* GetMissionObject() const override { return nullptr; }
    // Always false, so no hit is foretold as a kill, whatever its damage.
    bool CanKill(float, IPlayerHitAble&) const override { return false; }
    float GetMaxHp() const override { return 100; }
    float GetDefenPercent() const override { return 0; }
    void SetAimedByPlayer(bool) override {}
    SceneObject* CombinedObject() override { return &Owner(); }
};

/// The player as a gun's owner.
class StandInOwner : public IWeaponOwner {
public:
    WeaponOwnerType ownerType = WeaponOwnerType::Player;
    WeaponDmgAddition bonus;
    BodyType GetBodyType() const override { return BodyType::Medium; }
    WeaponOwnerType GetOwnerType() const override { return ownerType; }
    const WeaponDmgAddition& GetWeaponDmgAddition() const override { return bonus; }
};

class BattleFixture : public ::testing::Test {
protected:
    // About 0.022 s, so 45 steps make one second of battle time.
    static constexpr float kFrame = 1.0f / 45;

    void SetUp() override {
        Application::SetScreenSize({1280, 720});
        store = Preferences::Open(folder.Path());  // the weapon rows read their saved levels
        SceneObject& root = world.CreateObject("GameScene");
        scene = &root.AddComponent<GameScene>();
        SceneObject& body = world.CreateObject("Player");
        player = &body.AddComponent<Player>();
        input = &body.AddComponent<TPSInputController>();
        // The player's controllers and the scene's player are linked by hand, before any frame
        // runs.
        player->inputController = input;
        driver = &body.AddComponent<ActionController>();
        player->actionController = driver;
        scene->player = player;
        std::vector<std::string> errors;
        SceneObject* rig = Template::Instantiate("MainCamera", nullptr, &errors);
        // The null check comes first because the rig is used below. The message's errors.front()
        // is evaluated only when the list is not empty, as the assertion streams it only on
        // failure.
        ASSERT_TRUE(rig);
        ASSERT_TRUE(errors.empty()) << errors.front();
        camera = rig->GetComponent<TPSSimpleCameraScript>();
        ASSERT_TRUE(camera);
        scene->mainCamera = camera;
        // The camera needs the body it follows, so it is initialised after the player exists and
        // before the scene enters play.
        camera->Init(&body, GameMode::PlayerMode);
        scene->ChangeGameMode(GameMode::PlayerMode);
        scene->SetPlayingState(GamePlayingState::Playing);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    SceneObject& Box(const char* name, Vec3 position, Vec3 size, int layer) {
        SceneObject& box = world.CreateObject(name);
        box.SetLayer(layer);
        box.AddComponent<BoxCollider>().size = size;
        box.SetPosition(position);  // after the size, so that the next cast takes the shape up
        return box;
    }

    // A box of 0.6 by 1.8 by 0.3 on layer 9. The returned part belongs to the world, so the
    // reference lasts only as long as its object.
    TargetPart& Target(const char* name, Vec3 position, std::string targetName = "", int bone = 0) {
        SceneObject& box = Box(name, position, Vec3(0.6f, 1.8f, 0.3f), 9);
        auto& part = box.AddComponent<TargetPart>();
        part.targetName = std::move(targetName);
        part.bone = bone;
        return part;
    }

    Camera& View() const { return *camera->MainCamera(); }

    // Members are destroyed in reverse order: the world goes first, then the preferences, and the
    // folder they were opened in goes last. Keep this order when adding members.
    TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    GameScene* scene = nullptr;
    Player* player = nullptr;
    InputController* input = nullptr;
    ActionController* driver = nullptr;
    TPSSimpleCameraScript* camera = nullptr;
};

}  // namespace mortwake::testing
