#pragma once
// A small battle for the enemies' tests: a floor with a navigation surface, the battle root with its pools, a
// target that records the blows it takes, and daroves made from their real templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/game_scene.h"
#include "battle/i_enemy_hit_able.h"
#include "battle/player_dot.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/core/fault.h"
#include "engine/core/types.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake::testing {

/// Whatever the daroves go for in these tests: it stands where it is put and records every blow and dot.
class EnemyTestTarget : public Component, public IEnemyHitAble {
public:
    float hp = 100;
    float disturbRadius = 0;
    struct Blow {
        float damage;
        PlayerHurtType type;
        Vec3 origin;
    };
    std::vector<Blow> blows;
    std::vector<std::shared_ptr<PlayerDot>> dots;

    float GetDisturbRadius() const override { return disturbRadius; }
    SceneObject* GetTransform() override { return &Owner(); }
    void OnHit(float damage, PlayerHurtType type, const Vec3& origin, HurtEffect) override {
        blows.push_back({damage, type, origin});
        hp -= damage;
    }
    bool IsDead() const override { return hp <= 0; }
    void OnGetDot(std::shared_ptr<PlayerDot> dot) override { dots.push_back(std::move(dot)); }
    float GetMaxHP() const override { return 100; }
    void OnGetDotArea(bool) override {}
    SceneObject* GetAimPoint() override { return &Owner(); }
};

class EnemyStage : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 45;

    void SetUp() override {
        store = Preferences::Open(folder.Path());
        Time::SetScale(1);
        faults = fault::Count();
        level = &world.CreateObject("Level");
        level->AddComponent<NavSurface>();
        SceneObject& floor = level->AddChild("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.SetLayer(kFloorLayer);
        floor.AddComponent<BoxCollider>().size = {40, 1, 40};
        scene = &world.CreateObject("GameScene").AddComponent<GameScene>();
        scene->gameState = GamePlayingState::Playing;
        Step(1);
    }
    void TearDown() override { EXPECT_EQ(0, fault::Count() - faults) << "faults during the test"; }

    /// A target on the player's layer at `at`, registered with the battle.
    EnemyTestTarget& AddTarget(const Vec3& at) {
        SceneObject& body = world.CreateObject("Target");
        body.SetPosition(at);
        body.SetLayer(kPlayerLayer);
        body.SetTag("Player");
        auto& capsule = body.AddComponent<CapsuleCollider>();
        capsule.isTrigger = true;
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        auto& target = body.AddComponent<EnemyTestTarget>();
        scene->RegistEnemyTarget(target, true);
        return target;
    }

    /// A darove of `kind` from its template, set up as a spawn point sets it up, in state `first`.
    BaseEnemy& AddEnemy(const Vec3& at, EnemyType kind = EnemyType::E_MAN1, EnemyState* first = nullptr,
                        EnemySpawnInfo info = {}) {
        info.level = std::max(info.level, 0);
        std::vector<std::string> errors;
        const std::string name = "Prefabs/Daroves/" + std::string(KindName(kind));
        SceneObject* made = Template::Instantiate(name, nullptr, &errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(made);
        made->SetPosition(at);
        BaseEnemy& enemy = *made->GetComponent<BaseEnemy>();
        enemy.SetName(scene->GetEnemyName());
        enemy.SetDeadCallback(Action<BaseEnemy&, bool>::Static([this](BaseEnemy& dead, bool isRecycle) {
            deaths.push_back({&dead, isRecycle});
            scene->OnEnemyDie(dead, isRecycle);
        }));
        enemy.Init(kind, first ? first : BaseEnemy::MOVE_STATE, 0, info);
        scene->OnEnemyCreated(enemy);
        return enemy;
    }

    static EnemySpawnInfo MakeInfo(int level = 0) {
        EnemySpawnInfo info;
        info.level = level;
        return info;
    }
    static std::string KindName(EnemyType kind) {
        const std::string* name = Types::EnumOf<EnemyType>()->NameOf(static_cast<int>(kind));
        return name ? *name : std::string();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    /// Steps until `done` holds, at most `seconds` of game time; whether it came.
    template <typename Done>
    bool StepUntil(Done done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    struct Death {
        BaseEnemy* enemy;
        bool isRecycle;
    };
    static constexpr int kPlayerLayer = 8;
    static constexpr int kFloorLayer = 29;

    TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    GameScene* scene = nullptr;
    SceneObject* level = nullptr;
    std::vector<Death> deaths;
    int faults = 0;
};

}  // namespace mortwake::testing
