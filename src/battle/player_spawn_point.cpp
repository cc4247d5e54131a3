/*
 * Turns a stage's spawn record into scene objects and answers where the player and camera belong
 * and which game mode applies on the current path. CreatePlayerSpawnPoint makes the child points;
 * Init needs them in place, since it sets the cannons at the start points, and it also builds the
 * containers and applies the fog. DoChangePlayerPoint sets pathIndex, which the queries read
 * through PathAt. When a path or one of its points is absent, the point queries fall back to the
 * start point and finally to the spawn point's own object.
 */
#include "battle/player_spawn_point.h"

#include <string>

#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_cannon.h"
#include "battle/player_container.h"
#include "engine/anim/spline_path.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/nav/navigation.h"
#include "engine/render/environment.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(PlayerSpawnPointAssets, void,
         FIELDS(forceWeapon1, forceWeapon2, defineFog, fogColor, fogStart, fogEnd, root, paths));
DESCRIBE_ENUM(FogMode, None, Linear, Exponential, ExponentialSquared);
DESCRIBE(PlayerSpawnPoint, Component,
         FIELDS(pathIndex, forceWeapon1, forceWeapon2, defineFog, fogMode, fogColor, fogStart, fogEnd, density));

namespace {

constexpr int kWalkableArea = 0;  ///< The navigation area of plain ground.

SceneObject& MakePoint(SceneObject& parent, const std::string& name, const TransInfo& pose) {
    SceneObject& point = parent.AddChild(name);
    point.SetPose(pose.position, math::FromEuler(pose.rotation));
    return point;
}

void Snap(SceneObject& point) {
    // The mask 1u << 0 is 1, so only area 0 is searched. With no such ground within 3 m the point
    // stays where it is.
    NavHit hit;
    if (Navigation::FindNearest(point.Position(), PlayerSpawnPoint::kSnapDistance, 1u << kWalkableArea, hit)) {
        point.SetPosition(hit.position);
    }
}

}  // namespace

PlayerSpawnPoint& PlayerSpawnPoint::CreatePlayerSpawnPoint(const PlayerSpawnPointAssets& asset) {
    SceneObject& object = World::Current().CreateObject("PlayerSpawnPoint");
    object.SetPose(asset.root.position, math::FromEuler(asset.root.rotation));
    auto& point = object.AddComponent<PlayerSpawnPoint>();
    // This copies the pointers, not the paths: the points set below and the cannons made by Init
    // are written into the same SnipeModePath objects the record holds.
    point.paths = asset.paths;
    point.forceWeapon1 = asset.forceWeapon1;
    point.forceWeapon2 = asset.forceWeapon2;
    point.defineFog = asset.defineFog;
    point.fogColor = asset.fogColor;
    point.fogStart = asset.fogStart;
    point.fogEnd = asset.fogEnd;
    for (size_t i = 0; i < point.paths.size(); ++i) {
        SnipeModePath& path = *point.paths[i];
        // The number is the position in the list, not the path's own index field: the third path
        // gives Point_2_Start and, unless onlyStart is set, Point_2_End.
        const std::string number = std::to_string(i);
        path.startTrans = &MakePoint(object, "Point_" + number + "_Start", path.startPoint);
        if (path.snipeMode) path.cameraTrans = &MakePoint(object, "Camera_" + number, path.camerAnchor);
        if (!path.onlyStart) path.endTrans = &MakePoint(object, "Point_" + number + "_End", path.endPoint);
    }
    return point;
}

void PlayerSpawnPoint::Init() {
    for (const auto& entry : paths) {
        SnipeModePath& path = *entry;
        if (path.cannonMode) MakeCannon(path);
        if (path.inContainer) MakeContainer(path);
        // Either maker can fail, so the cannon is attached only after both have run and both
        // results exist.
        if (path.playerCannon && path.playerContainer)
            path.playerCannon->SetContainer(path.playerContainer->playerRoot.TryGet());
    }
    if (defineFog) ApplyFog();
}

void PlayerSpawnPoint::MakeCannon(SnipeModePath& path) {
    SceneObject* made = Template::Instantiate(kCannonTemplate);
    PlayerCannon* cannon = made ? made->GetComponent<PlayerCannon>() : nullptr;
    if (!cannon) {
        log::Error("{}: '{}' makes no cannon", Path(), kCannonTemplate);
        if (made) Destroy(*made);
        return;
    }
    // The start point has to be made before this runs, as CreatePlayerSpawnPoint does for each
    // path; the cannon takes its pose from it.
    made->SetPose(path.startTrans->Position(), path.startTrans->Rotation());
    cannon->Init(path.startAngelH, path.startAngelV);
    path.playerCannon = cannon;
}

void PlayerSpawnPoint::MakeContainer(SnipeModePath& path) {
    // A station whose route or vehicle is missing keeps the player on foot rather than failing the stage.
    SceneObject* route = Template::Instantiate(std::string(kProcessObjectFolder) + path.pathName);
    SplinePath* spline = route ? route->GetComponent<SplinePath>() : nullptr;
    const char* kind = path.containerType == PlayerContainerType::Copter ? "Copter" : "Truck";
    SceneObject* vehicle = Template::Instantiate(std::string(kProcessObjectFolder) + kind);
    PlayerContainer* container = vehicle ? vehicle->GetComponent<PlayerContainer>() : nullptr;
    // Route and vehicle are needed together: if one is missing, the other is destroyed and the
    // path's fields stay untouched, so no half-made ride is left in the scene.
    if (!spline || !container) {
        log::Error("{}: the container path '{}' needs a route and a '{}' container", Path(), path.pathName, kind);
        if (route) Destroy(*route);
        if (vehicle) Destroy(*vehicle);
        return;
    }
    path.containerPath = spline;
    path.playerContainer = container;
    container->ignorPointMoveType = path.ignorPointMoveType;
    container->Init(spline);
}

void PlayerSpawnPoint::ApplyFog() {
    auto* environment = World::Current().FindComponent<Environment>();
    if (!environment) {
        log::Warning("{}: the stage has fog but the scene no environment", Path());
        return;
    }
    environment->fog.color = fogColor;
    if (fogMode == FogMode::Linear) {
        environment->fog.start = fogStart;
        environment->fog.end = fogEnd;
    } else if (fogMode != FogMode::None) {
        log::Warning("{}: the renderer draws linear fog only; the density is not applied", Path());
    }
}

void PlayerSpawnPoint::ResetPointPosition() {
    // Without paths the player starts at this object itself, so it is snapped. With paths only
    // start and end points move; camera points stay where they were placed.
    if (paths.empty()) {
        Snap(Owner());
        return;
    }
    for (const auto& path : paths) {
        if (path->startTrans) Snap(*path->startTrans);
        if (!path->onlyStart && path->endTrans) Snap(*path->endTrans);
    }
}

void PlayerSpawnPoint::DoChangePlayerPoint(int index) {
    pathIndex = -1;
    for (size_t i = 0; i < paths.size(); ++i) {
        // The match is on the path's own index, while pathIndex stores its position: with indices
        // 5, 3 and 0, asking for 0 gives pathIndex 2.
        if (paths[i]->index == index) {
            pathIndex = static_cast<int>(i);
            break;
        }
    }
    if (pathIndex == -1 && index == 0) {
        if (GameScene* scene = GameScene::Self()) scene->ChangeGameMode(GameMode::PlayerMode);
    }
}

SnipeModePath* PlayerSpawnPoint::PathAt(int index) {
    if (index == -1) index = pathIndex;
    // An unknown selection leaves pathIndex at -1: the queries then answer as with no paths.
    if (index < 0 || index >= static_cast<int>(paths.size())) return nullptr;
    return paths[index].get();
}

SnipeModePath* PlayerSpawnPoint::GetPlayerMovePath() {
    return PathAt(-1);
}

PlayerCannon* PlayerSpawnPoint::GetPlayerCannon() {
    SnipeModePath* path = PathAt(-1);
    return path ? path->playerCannon.TryGet() : nullptr;
}

GameMode PlayerSpawnPoint::GetFinalGameMode() {
    SnipeModePath* path = PathAt(-1);
    if (!path) return GameMode::PlayerMode;
    // Sniping is tested first, so a path with both flags set reports SnipeMode.
    if (path->snipeMode) return GameMode::SnipeMode;
    if (path->cannonMode) return GameMode::CannonMode;
    return GameMode::PlayerMode;
}

SceneObject& PlayerSpawnPoint::GetStartPoint(int index) {
    SnipeModePath* path = PathAt(index);
    return path && path->startTrans ? *path->startTrans : Owner();
}

SceneObject& PlayerSpawnPoint::GetEndPoint(int index) {
    SnipeModePath* path = PathAt(index);
    if (!path) return Owner();
    // Cannon and start-only paths end where they start. The index is passed on unchanged, so -1
    // resolves to the same path again.
    if (path->cannonMode || path->onlyStart || !path->endTrans) return GetStartPoint(index);
    return *path->endTrans;
}

SceneObject& PlayerSpawnPoint::GetCameraPoint(int index) {
    SnipeModePath* path = PathAt(index);
    if (!path) return Owner();
    // The order decides: the player, then the cannon's anchor or the cannon itself, then the
    // sniper camera point. A path that follows the player drops through to the later choices while
    // no player exists.
    if (path->followPlayer) {
        GameScene* scene = GameScene::Self();
        if (scene && scene->player) return scene->player->Owner();
    }
    if (path->cannonMode && path->playerCannon) {
        PlayerCannon& cannon = *path->playerCannon;
        return cannon.cameraAnchor ? *cannon.cameraAnchor : cannon.Owner();
    }
    if (path->snipeMode && path->cameraTrans) return *path->cameraTrans;
    return path->onlyStart ? GetStartPoint(index) : GetEndPoint(index);
}

PlayerSpawnPointAssets PlayerSpawnPoint::GetAssets() const {
    PlayerSpawnPointAssets asset;
    asset.forceWeapon1 = forceWeapon1;
    asset.forceWeapon2 = forceWeapon2;
    asset.defineFog = defineFog;
    asset.fogColor = fogColor;
    asset.fogStart = fogStart;
    asset.fogEnd = fogEnd;
    asset.root.position = Owner().Position();
    asset.root.rotation = math::ToEuler(Owner().Rotation());
    // The returned record shares its paths with this component, so a later change to a path shows
    // in both. fogMode and density have no field there and are not carried over.
    asset.paths = paths;
    return asset;
}

}  // namespace mortwake
