#include "battle_ui/boss_weakness_point.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(BossWeaknessPoint, UIWorldFollower);

void BossWeaknessPoint::Init(Ref<SceneObject> point) {
    target = std::move(point);
    Follow();
}

void BossWeaknessPoint::OnUpdate() {
    if (!target || !target->ActiveInHierarchy()) {
        Owner().SetActive(false);
        return;
    }
    Follow();
}

}  // namespace mortwake
