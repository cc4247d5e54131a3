/*
 * Follows a weak point on the screen and writes its distance from the battle camera. A missing
 * camera or label stops only the text, since the marker has moved by then.
 */
#include "battle_ui/boss_weakness_point.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(BossWeaknessPoint, UIWorldFollower, FIELDS(offset, targetImg, distanceTxt));

void BossWeaknessPoint::Init(Ref<SceneObject> tran) {
    target = std::move(tran);
}

void BossWeaknessPoint::OnUpdate() {
    SceneObject* point = target.TryGet();
    if (!point) return;
    Follow();
    Camera* camera = BattleCamera();
    Label* label = distanceTxt.TryGet();
    if (!camera || !label) return;
    float metres = glm::length(point->Position() - camera->Owner().Position());
    // The cast drops the fraction: 12.9 metres reads 12m.
    label->text = std::to_string(static_cast<int>(metres)) + "m";
}

}  // namespace mortwake
