/*
 * Hands one backdrop type to each backdrop the menu scene holds. The gun and map backdrops get a
 * plain yes or no, while the other three get the type itself and decide from it.
 */
#include "armoury/ui_scenes_control.h"

#include "armoury/ui_gun_scene.h"
#include "armoury/ui_main_scene.h"
#include "engine/core/describe.h"
#include "menu/map/ui_map_scene.h"
#include "menu/store/box_scene.h"
#include "menu/store/gold_box_scene.h"

namespace mortwake {

DESCRIBE_ENUM(UIScenesType, None, Main, Role, Gun, Map, Box, GoldBox);
DESCRIBE(UIScenesControl, Component, FIELDS(mainScenes, gunScene, mapScenes, boxScenes, goldBoxScene));

void UIScenesControl::OnWake() {
    instance_ = this;
    if (UIGunScene* guns = gunScene.TryGet()) guns->Init();
}

void UIScenesControl::OnDestroy() {
    // Clears the registration only while it still names this controller, so one that woke later
    // keeps its own.
    if (instance_.TryGet() == this) instance_.Reset();
}

void UIScenesControl::SetScenes(UIScenesType type) {
    sceneType = type;
    if (UIGunScene* guns = gunScene.TryGet()) guns->Show(type == UIScenesType::Gun);
    if (UIMapScene* map = mapScenes.TryGet()) map->Show(type == UIScenesType::Map);
    if (UIMainScene* roles = mainScenes.TryGet()) roles->Show(type);
    if (BoxScene* box = boxScenes.TryGet()) box->Show(type);
    if (GoldBoxScene* gold = goldBoxScene.TryGet()) gold->Show(type);
}

}  // namespace mortwake
