#include "battle_ui/ui_target_point.h"

#include <cmath>
#include <string>

#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(UITargetPoint, UIWorldFollower, FIELDS(distanceTxt));

void UITargetPoint::Init(TaskType type, Ref<SceneObject> point) {
    (void)type;
    target = std::move(point);
    OnUpdate();
}

void UITargetPoint::OnUpdate() {
    Follow();
    ClampToScreen(kScreenMargin);
    Label* label = distanceTxt.TryGet();
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    if (!label || !player) return;
    float metres = glm::length(FollowedPoint() - player->Owner().Position());
    label->text = std::to_string(static_cast<int>(metres)) + "m";
}

}  // namespace mortwake
