#pragma once

#include <memory>
#include <string>

#include "battle/player_spawn_point.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A stage's level record: what the scene's builder places, and the player's spawn point.
// TODO: the level's props, spawn points and process nodes, which the builder places.
struct LevelInfoAsset {
    PlayerSpawnPointAssets playerSpawnPoint;
};

/// The stage scene's level builder: it reads the level record, builds the level and then starts the battle.
// TODO: building the level's props, spawn points, process and NPCs; for now the battle starts after the delay.
class ScenePrefabs : public Component {
public:
    static constexpr float kStartDelay = 2;  ///< Seconds from the level's being built to the start.
    static constexpr float kRandomMissionStartDelay = 1.5f;
    static constexpr const char* kLevelFolder = "SceneData/Level/";
    static constexpr const char* kLevelExtension = ".level";

    int levelID = 0;
    int stageID = 0;
    /// The level record, when the scene carries its own; otherwise it is read from kLevelFolder + levelID.
    std::shared_ptr<LevelInfoAsset> levelInfo;

    /// A copy of the level record; an empty record (logged) when there is none.
    LevelInfoAsset GetLevelInfoAsset();
    /// Builds the level, then calls the battle root's StartGame after the start delay.
    void LoadScenePrefabs();

private:
    Routine StartLater(float seconds);
};

}  // namespace mortwake
