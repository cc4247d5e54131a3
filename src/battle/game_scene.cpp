#include "battle/game_scene.h"

#include "battle/base_camera_script.h"
#include "battle/fire_line.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(GameScene, Component, FIELDS(mainCamera, player, stagePlayType));

GameScene* GameScene::Self() {
    return self_.TryGet();
}

void GameScene::OnWake() {
    self_ = this;
}

void GameScene::OnDestroy() {
    if (self_.TryGet() == this) self_.Reset();
}

void GameScene::ChangeGameMode(GameMode mode) {
    GameMode previous = gameMode_;
    gameMode_ = mode;
    if (BaseCameraScript* camera = mainCamera.TryGet()) {
        camera->ChangeCameraControl(false);
        if (previous == GameMode::Animation && mode != GameMode::Animation) camera->ResetAnimation();
    }
}

SceneObject* GameScene::TakeFromPool(std::vector<Ref<SceneObject>>& pool, const char* path) {
    for (auto& entry : pool) {
        if (!entry) continue;
        if (!entry->ActiveSelf()) return entry.Get();
        // A hit effect whose particles have all died is free again.
        auto* particles = entry->GetComponentInChildren<ParticleSystem>();
        if (particles && !particles->IsBusy()) return entry.Get();
    }
    SceneObject* made = Template::Instantiate(path, &Owner());
    if (!made) {
        log::Error("{}: cannot make {}", Path(), path);
        return nullptr;
    }
    made->SetActive(false);
    pool.emplace_back(made);
    return made;
}

FireLine* GameScene::GetFireLine() {
    SceneObject* line = TakeFromPool(fireLines_, "Prefabs/Effects/FireLine");
    return line ? line->GetComponent<FireLine>() : nullptr;
}

void GameScene::PlaceEffect(std::vector<Ref<SceneObject>>& pool, const char* path, const Vec3& point,
                            const Vec3& normal) {
    SceneObject* effect = TakeFromPool(pool, path);
    if (!effect) return;
    effect->SetPose(point, math::LookRotation(glm::length(normal) > 0 ? normal : -math::kForward));
    effect->SetActive(true);
    for (ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>()) particles->Play(false);
}

void GameScene::CreateHitWall(const Vec3& point, const Vec3& normal) {
    PlaceEffect(hitWalls_, "Prefabs/Effects/HitWall", point, normal);
}

void GameScene::CreateHitMetal(const Vec3& point, const Vec3& normal) {
    PlaceEffect(hitMetals_, "Prefabs/Effects/HitMetal", point, normal);
}

}  // namespace mortwake
