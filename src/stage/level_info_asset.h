#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/player_spawn_point.h"
#include "battle/snipe_mode_path.h"
#include "enemies/enemy_hide_points.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/core/math.h"
#include "stage/process_asset.h"

namespace mortwake {

class SceneObject;

/// One object of a level made from a template.
struct PrefabInfo {
    std::string nameInScene;  ///< Process objects are found by it.
    std::string prefabName;   ///< Appended to the family's folder.
    Vec3 localPos{0};
    Vec3 rotation{0};  ///< Euler degrees, relative to the parent.
    Vec3 localScale{1};
    bool visible = true;

    virtual ~PrefabInfo() = default;
};

/// The baked light of one renderer.
struct LightInfo {
    int lightmapIndex = -1;
    Vec4 scaleOffset{1, 1, 0, 0};  ///< Scale in x, y; offset in z, w.
};

/// The baked light and visibility of a named child of a building.
struct ChildLightInfo : LightInfo {
    std::string childName;  ///< A name path below the building's root.
    bool visible = true;
};

/// A building of the level.
struct ScenePrefabInfo : PrefabInfo {
    bool isStatic = false;  ///< Placed under the builder itself and batched with the other still buildings.
    LightInfo lightInfo;
    std::vector<std::shared_ptr<ChildLightInfo>> childLightInfo;
};

/// A navigation link across what the walkable surface does not cover: a climb or a jump, told apart by its area.
struct OffmeshlinkInfo {
    TransInfo rootTrans;  ///< Local to the links' root.
    TransInfo startPos;   ///< Local to the link's object.
    TransInfo endPos;
    int area = 0;
    bool biDirectional = false;

    OffmeshlinkInfo() = default;
    /// Captures a link of the scene (its local poses, area and direction; not scale).
    explicit OffmeshlinkInfo(const SceneObject& link);
    /// Makes "OffMeshLink" under `parent`, with "Start" and "End" and the link between them.
    SceneObject& DoCreate(SceneObject& parent) const;
};

/// A stage's level: what the level builder places into the stage scene once it has loaded.
struct LevelInfoAsset {
    PlayerSpawnPointAssets playerSpawnPoint;
    std::vector<std::shared_ptr<ScenePrefabInfo>> prefabInfo;
    std::vector<std::shared_ptr<MiniSpawnAsset>> miniSpawns;
    std::vector<std::shared_ptr<WaveSpawnAsset>> waveSpawns;
    std::vector<std::shared_ptr<EndlessSpawnAsset>> endlessSpawns;
    ProcessAsset process;  ///< The stage's script; empty but present in a new record.
    std::vector<std::shared_ptr<PrefabInfo>> processPrefabs;
    std::vector<std::shared_ptr<PrefabInfo>> effectPrefabs;
    std::vector<std::shared_ptr<OffmeshlinkInfo>> offmeshlinkInfo;
    std::vector<std::shared_ptr<HidePoint>> hidePointInfo;
};

}  // namespace mortwake
