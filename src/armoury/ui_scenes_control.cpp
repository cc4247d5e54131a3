#include "armoury/ui_scenes_control.h"

#include "armoury/ui_gun_scene.h"
#include "armoury/ui_main_scene.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(UIScenesType, None, Main, Role, Gun, Map, Box, GoldBox);
DESCRIBE(UIScenesControl, Component, FIELDS(mainScenes, gunScene));

void UIScenesControl::OnWake() {
    instance_ = this;
    if (UIGunScene* guns = gunScene.TryGet()) guns->Init();
}

void UIScenesControl::OnDestroy() {
    if (instance_.TryGet() == this) instance_.Reset();
}

void UIScenesControl::SetScenes(UIScenesType type) {
    sceneType = type;
    if (UIGunScene* guns = gunScene.TryGet()) guns->Show(type == UIScenesType::Gun);
    // TODO: the chapter map shows itself for Map once its backdrop is in.
    if (UIMainScene* roles = mainScenes.TryGet()) roles->Show(type);
}

}  // namespace mortwake
