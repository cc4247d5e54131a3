#include "enemies/enemy_hide_points.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(HidePoint, void, FIELDS(position, rot));
DESCRIBE(EnemyHidePoints, Component, FIELDS(pointsUpdateInterval));

void HidePoint::Init(SceneObject& root, int index) {
    SceneObject& object = root.GetWorld().CreateObject("HidePoint" + std::to_string(index), &root);
    object.SetPose(position, math::FromEuler(rot));
    trans = &object;
}

std::shared_ptr<HidePoint> HidePoint::Copy() const {
    auto copy = std::make_shared<HidePoint>();
    copy->position = position;
    copy->rot = rot;
    return copy;
}

EnemyHidePoints& EnemyHidePoints::CreatFromAsset(const std::vector<std::shared_ptr<HidePoint>>& points) {
    EnemyHidePoints& made = World::Current().CreateObject("EnemyHidePoints").AddComponent<EnemyHidePoints>();
    for (const auto& point : points) {
        if (point) made.scenePoints.push_back(point->Copy());
    }
    made.Init();
    return made;
}

void EnemyHidePoints::Init() {
    for (std::size_t i = 0; i < scenePoints.size(); ++i) scenePoints[i]->Init(Owner(), static_cast<int>(i));
}

}  // namespace mortwake
