#pragma once
// A battle root without a stage, whose enemy pools make the test darove below, and a walker to enter boxes with.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/async_pool.h"
#include "battle/game_scene.h"
#include "data/stages/enemy_data_system.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/enemy_spawn_base.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/files.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {

/// A darove that remembers how its point set it up and how often it was woken.
class SpawnTestDarove : public BaseEnemy {
public:
    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override {
        BaseEnemy::Init(type, first, actionID, info);
        startState = first;
        startAction = actionID;
        ++lives;
    }
    void DoWakeUp() override { ++wakes; }
    void DoLogic(float) override {}
    // The bench has neither the enemy table nor the data hub's tables.
    EnemySingleData ReadData(EnemyType, int) override { return {.hp = 100, .damage = 5}; }
    void ReportKill(const DamageInfo&, EnemyCategory) override {}

    EnemyState* startState = nullptr;
    int startAction = -1;
    int lives = 0;
    int wakes = 0;
};

namespace testing {

/// Three kinds of test darove, a battle root and a walker; steps of a twentieth of a second.
class SpawnBench {
public:
    static constexpr float kStep = 0.05f;

    SpawnBench() {
        // The tables come along: an enemy reads its row when it is set up, and a kill feeds the data hub.
        std::vector<std::pair<std::string, std::string>> tables;
        if (auto any = Resources::Locate("DataConfig/XML/EnemyData", {".xml"})) {
            for (const auto& entry : std::filesystem::directory_iterator(any->parent_path())) {
                if (auto text = Files::Read(entry.path())) tables.emplace_back(entry.path().filename().string(), *text);
            }
        }
        Files::SetResourceBase(folder.Path());
        for (const auto& [name, text] : tables) folder.Write("Resources/DataConfig/XML/" + name, text);
        for (const char* kind : {"E_MAN1", "E_MAN2", "E_WOMAN1"})
            folder.Write(std::string("Resources/Prefabs/Daroves/") + kind + ".json", R"({"SpawnTestDarove": {}})");
        scene = &world.CreateObject("GameScene").AddComponent<GameScene>();
        // Templates read now, so that enemies come at once rather than after a background load's frames.
        for (EnemyType kind : {EnemyType::E_MAN1, EnemyType::E_MAN2, EnemyType::E_WOMAN1})
            scene->GetEnemyPool(kind)->InitPool(1);
        walker = &world.CreateObject("Walker");
        walker->SetLayer(8);
        walker->AddComponent<BoxCollider>().size = Vec3(0.5f, 1.8f, 0.5f);
        walker->SetPosition(Vec3(0, 0, -100));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kStep);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }
    /// Moves the walker into the box and steps until its entry is heard.
    void Enter(const BoxCollider& box) {
        walker->SetPosition(box.Owner().Position());
        Step(2);
        walker->SetPosition(Vec3(0, 0, -100));
        Step(2);
    }
    std::vector<SpawnTestDarove*> Living() const {
        std::vector<SpawnTestDarove*> living;
        for (const Ref<BaseEnemy>& enemy : scene->GetEnemys())
            living.push_back(dynamic_cast<SpawnTestDarove*>(&*enemy));
        return living;
    }
    /// Kills every living enemy of the battle, last first.
    void KillAll() {
        std::vector<SpawnTestDarove*> living = Living();
        for (auto it = living.rbegin(); it != living.rend(); ++it) (*it)->OnDead(false);
    }

    TempFolder folder;
    World world;
    GameScene* scene = nullptr;
    SceneObject* walker = nullptr;
};

/// A wave record with a place at each given z and the waves given as {num, interval, delay, break}.
struct WaveSpec {
    int num = 1;
    float interval = 0;
    float delay = 0;
    bool needBreak = false;
};

inline std::shared_ptr<WaveSpawnInfo> Kind(EnemyType type, float weight) {
    auto info = std::make_shared<WaveSpawnInfo>();
    info->type = type;
    info->weight = weight;
    return info;
}

inline BoxColliderInfo BoxAt(const Vec3& position, const Vec3& size = Vec3(4, 3, 2)) {
    BoxColliderInfo box;
    box.rootTrans.position = position;
    box.size = size;
    return box;
}

inline WaveSpawnAsset WaveRecord(std::string name, const std::vector<WaveSpec>& waves) {
    WaveSpawnAsset asset;
    asset.name = std::move(name);
    asset.createSpawnCollider = true;
    asset.spawnCollider = BoxAt(Vec3(0, 1, 10));
    auto place = std::make_shared<WavePoint>();
    place->info.position = Vec3(0, 0, 20);
    asset.spawnPoints.push_back(place);
    for (const WaveSpec& spec : waves) {
        auto wave = std::make_shared<WaveInfo>();
        wave->num = spec.num;
        wave->interval = spec.interval;
        wave->waveDelay = spec.delay;
        wave->needBreak = spec.needBreak;
        wave->waveInfos.push_back(Kind(EnemyType::E_MAN1, 1));
        asset.spawnInfo.push_back(wave);
    }
    return asset;
}

}  // namespace testing
}  // namespace mortwake
