/*
 * Keeps a screen marker over a followed object by projecting a world point through the battle
 * camera onto the root canvas. Init sets the object, and the update manager repeats UpdateFlag
 * while the component is enabled.
 */
#include "enemies/enemy_flag_effect.h"

#include "app/ui_update_manager.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(EnemyFlagEffect, Component, FIELDS(curTran, offset, controlOffset));

void EnemyFlagEffect::Init(SceneObject& followed) {
    curTran = &followed;
    // Placing it at once spares the marker from showing at its old position until the manager's
    // next update.
    UpdateFlag();
}

void EnemyFlagEffect::OnEnable() {
    if (UIUpdateManager* updates = UIUpdateManager::Instance())
        updates->CreateUpdate({this, &EnemyFlagEffect::UpdateFlag});
}

void EnemyFlagEffect::OnDisable() {
    // The same object and method pair as in OnEnable has to be given, since that pair identifies
    // the entry to remove.
    if (UIUpdateManager* updates = UIUpdateManager::Instance())
        updates->ReduceUpdate({this, &EnemyFlagEffect::UpdateFlag});
}

void EnemyFlagEffect::UpdateFlag() {
    SceneObject* followed = curTran.TryGet();
    GameScene* scene = GameScene::Self();
    BaseCameraScript* rig = scene ? scene->mainCamera.TryGet() : nullptr;
    Camera* camera = rig ? rig->MainCamera() : nullptr;
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    auto* placement = GetComponent<Placement>();
    if (!followed || !camera || !canvas || !placement) return;
    // The offset is added in world space before projection, so the gap on screen shrinks with
    // distance.
    const Vec3 point = canvas->RootCanvas().WorldToCanvas(camera->View(), followed->Position() + controlOffset);
    // Behind the camera the marker has no place on the screen.
    if (point.z <= 0) return;
    placement->offset = Vec2(point.x, point.y);
}

void EnemyFlagEffect::DoHide() {
    curTran = nullptr;
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
}

}  // namespace mortwake
