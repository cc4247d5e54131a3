/*
 * Holds the level's cover points and lends them to soldiers. CreatFromAsset copies the stored
 * points and gives each an object; UpdatePoints then refreshes their hidden flags by casting lines
 * to the player, and GetHidePoint reserves a point that passes its tests. The authoring methods go
 * the other way, from scene objects back into the asset.
 */
#include "enemies/enemy_hide_points.h"

#include <string>

#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/level_info_asset.h"

namespace mortwake {

DESCRIBE(HidePoint, void, FIELDS(position, rot));
DESCRIBE(EnemyHidePoints, Component, FIELDS(pointsUpdateInterval));

namespace {

constexpr uint32_t kWallMask = 1u << 28;
constexpr int kWalkableMask = 1;

/// Where the player stands, or nullptr without one.
SceneObject* PlayerBody() {
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    return player ? &player->Owner() : nullptr;
}

}  // namespace

void HidePoint::Init(SceneObject& root, int index) {
    SceneObject& object = root.GetWorld().CreateObject("HidePoint" + std::to_string(index), &root);
    object.SetPose(position, math::FromEuler(rot));
    trans = &object;
}

// Flags, callback and object stay behind, so a copy starts free and unchecked, and play never
// writes to the asset's own points.
std::shared_ptr<HidePoint> HidePoint::Copy() const {
    auto copy = std::make_shared<HidePoint>();
    copy->position = position;
    copy->rot = rot;
    return copy;
}

void HidePoint::OnExpose() {
    if (onPointExpose) onPointExpose();
}

EnemyHidePoints& EnemyHidePoints::CreatFromAsset(const std::vector<std::shared_ptr<HidePoint>>& points) {
    EnemyHidePoints& made = World::Current().CreateObject("EnemyHidePoints").AddComponent<EnemyHidePoints>();
    for (const auto& point : points) {
        // Null entries are dropped here, which lets the other methods dereference each point
        // without a test.
        if (point) made.scenePoints.push_back(point->Copy());
    }
    made.Init();
    return made;
}

void EnemyHidePoints::Init() {
    for (std::size_t i = 0; i < scenePoints.size(); ++i) scenePoints[i]->Init(Owner(), static_cast<int>(i));
}

void EnemyHidePoints::OnFrame() {
    UpdatePoints(Time::Delta());
}

void EnemyHidePoints::UpdatePoints(float dt) {
    pointsUpdateInterval -= dt;
    if (pointsUpdateInterval > 0) return;
    // Set before the player test, so a missing player costs a full interval before the next try.
    // Overrun is discarded: a frame that ends at -0.3 still waits 1 second.
    pointsUpdateInterval = kCheckInterval;
    SceneObject* player = PlayerBody();
    if (!player) return;
    const Vec3 seen = player->Position();
    // An exposure callback may free its point or take another: walk a copy of the list.
    const auto points = scenePoints;
    for (const auto& point : points) {
        RaycastHit hit;
        const bool hidden = Physics::Linecast(point->position, seen, hit, kWallMask);
        const bool wasHidden = point->valid;
        // The new flag is stored before the callback, so a soldier asking for another point from
        // inside it is not handed this exposed one.
        point->valid = hidden;
        if (point->placeHolder && wasHidden && !hidden) point->OnExpose();
    }
}

std::shared_ptr<HidePoint> EnemyHidePoints::GetHidePoint(const Vec3& from, const Vec3& to, float sqrtRadius) {
    const Vec3 ahead = to - from;
    // The list order decides, not the distance. For a 10 m reach pass 100; a point exactly 10 m
    // away is refused, and one exactly sideways, with a dot product of 0, is accepted.
    for (const auto& point : scenePoints) {
        if (!point->valid || point->placeHolder) continue;
        const SceneObject* object = point->trans.TryGet();
        const float height = object ? object->Position().y : point->position.y;
        if (std::abs(height - from.y) >= kSameFloor) continue;
        const Vec3 toPoint = point->position - from;
        if (glm::dot(toPoint, toPoint) >= sqrtRadius) continue;
        if (glm::dot(ahead, toPoint) < 0) continue;
        point->placeHolder = true;
        return point;
    }
    return nullptr;
}

void EnemyHidePoints::RefreshSerializeInfo() {
    for (const auto& point : scenePoints) {
        SceneObject* object = point->trans.TryGet();
        if (!object) continue;
        point->position = object->Position();
        point->rot = math::ToEuler(object->Rotation());
        NavHit floor;
        if (Navigation::FindNearest(point->position, kFloorSearch, kWalkableMask, floor)) {
            // Only the height comes from the walkable surface, so the point keeps its authored x
            // and z. Without a surface in range the object's own height stands.
            point->position.y = floor.position.y;
            object->SetPosition(point->position);
        }
    }
}

void EnemyHidePoints::CopyToAsset(LevelInfoAsset& asset) {
    RefreshSerializeInfo();
    // Points are appended to whatever list the asset already holds.
    for (const auto& point : scenePoints) asset.hidePointInfo.push_back(point->Copy());
}

// The new point starts at the container's own pose for the author to move. The list owns it, so
// the returned reference lasts as long as its entry.
HidePoint& EnemyHidePoints::AddPoint() {
    auto point = std::make_shared<HidePoint>();
    SceneObject& object = GetWorld().CreateObject("HidePoint" + std::to_string(scenePoints.size()), &Owner());
    object.SetPose(Owner().Position(), Owner().Rotation());
    point->position = object.Position();
    point->rot = math::ToEuler(object.Rotation());
    point->trans = &object;
    scenePoints.push_back(point);
    return *point;
}

}  // namespace mortwake
