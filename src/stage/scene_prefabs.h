#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "stage/level_info_asset.h"

namespace mortwake {

class EnemyHidePoints;
class LoadingPage;
class SceneObject;
enum class PlayerType;

/// The stage scene's level builder: once the battle root has its player, camera and fighting page, it turns the
/// level record into buildings, cover points, process objects, effects, links, spawn points and the stage process,
/// spreading the buildings over frames while the loading page shows the progress, then starts the battle.
class ScenePrefabs : public Component {
public:
    static constexpr const char* LEVEL_INFO_PATH = "SceneData/Level/";
    static constexpr const char* kLevelExtension = ".level";
    static constexpr int kBuildingsPerFrame = 20;
    static constexpr float kStartDelay = 2;  ///< Seconds from the level's being built to the start.
    static constexpr float kRandomMissionStartDelay = 1.5f;
    static constexpr int kNoLevel = -1;

    int stageID = 600;
    int levelID = kNoLevel;
    PlayerType curPlayer{};   ///< The battle root's test mode only: the character.
    std::string gunName;      ///< The battle root's test mode only.
    std::string gunName2;     ///< The battle root's test mode only.
    std::string prefabsPath;  ///< The folder of the building templates.
    Ref<SceneObject> dynamicRoot;
    Ref<SceneObject> processRoot;
    Ref<SceneObject> effectsRoot;
    Ref<SceneObject> offmeshlinkRoot;
    Ref<EnemyHidePoints> sceneHidePoints;
    Ref<LoadingPage> loadingPage;
    /// The level record, when the scene carries its own; otherwise it is read from LEVEL_INFO_PATH + levelID.
    std::shared_ptr<LevelInfoAsset> levelInfo;

    /// A copy of the level record, or nullptr (logged) when there is none.
    std::shared_ptr<LevelInfoAsset> GetLevelInfoAsset();
    /// The record that hand-placed spawn points export into (made when the scene has none).
    LevelInfoAsset& EditedLevel();
    /// Shows the loading page and builds the level, which ends by starting the battle. Without a level record it
    /// logs and goes back to the menu.
    void LoadScenePrefabs();
    /// Combines the still buildings under the builder; the roots of moving things below it keep their own draws.
    void DoBatching();
    /// Makes one object of a template under `parent`, named and placed by `info`, active as it says.
    SceneObject* InstantiateBuilding(const std::string& path, const PrefabInfo& info, SceneObject& parent);
    /// The same for a building; with `withBakedLight` also its baked light, its children's and the static flag.
    SceneObject* InstantiateBuilding(const std::string& path, const ScenePrefabInfo& info, SceneObject& parent,
                                     bool withBakedLight);

private:
    Routine LoadBuildings(std::shared_ptr<LevelInfoAsset> asset);
    Routine DelayStartGame(float delayTime);
    void PlaceCoverAndObjects(LevelInfoAsset& asset);
    void PlaceSpawners(LevelInfoAsset& asset);
    void BuildProcess(LevelInfoAsset& asset);
    void BakeNavigation();
    SceneObject& RootOr(const Ref<SceneObject>& root);

    /// The buildings placed as still, the only ones static batching joins.
    std::vector<Ref<SceneObject>> staticBuildings_;
};

}  // namespace mortwake
