#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/snipe_mode_path.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

enum class GameMode;
class PlayerCannon;

/// The spawn point as a level record stores it.
struct PlayerSpawnPointAssets {
    std::string forceWeapon1;  ///< A gun template name forced into the first slot; empty: the player's own.
    std::string forceWeapon2;
    bool defineFog = false;
    Color fogColor = Color::White();
    float fogStart = 0;  ///< Metres.
    float fogEnd = 0;
    TransInfo root;
    std::vector<std::shared_ptr<SnipeModePath>> paths;
};

/// The engine's fog modes, as spawn points placed in scenes name them; 0 when a level record made the point.
enum class FogMode { None = 0, Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// Where the player starts in a stage, and the stage's route of stations, cannons and rides.
class PlayerSpawnPoint : public Component {
public:
    std::vector<std::shared_ptr<SnipeModePath>> paths;  ///< Shared with the loaded record.
    int pathIndex = 0;  ///< Position of the current path in `paths`; -1 after a selection found none.
    std::string forceWeapon1;
    std::string forceWeapon2;
    bool defineFog = false;
    FogMode fogMode = FogMode::None;
    Color fogColor = Color::White();
    float fogStart = 0;
    float fogEnd = 0;
    float density = 0;

    static constexpr const char* kCannonTemplate = "Prefabs/Player/PlayerCannon";
    static constexpr const char* kProcessObjectFolder = "Prefabs/ProcessObject/";
    static constexpr float kSnapDistance = 3;  ///< Metres within which points move onto the navigation mesh.

    /// Makes the object "PlayerSpawnPoint" with a child for each path's points.
    static PlayerSpawnPoint& CreatePlayerSpawnPoint(const PlayerSpawnPointAssets& asset);

    /// Makes each station's cannon and container, and applies the fog.
    void Init();
    /// Moves the points onto the walkable navigation mesh where it lies within kSnapDistance.
    void ResetPointPosition();
    /// Selects the first path with that index; none found for index 0 switches the battle to PlayerMode.
    void DoChangePlayerPoint(int index);
    bool ContainsPath() const { return pathIndex != -1; }

    // An index of -1 means the current path. With no current path the queries answer as with no paths.
    SnipeModePath* GetPlayerMovePath();
    PlayerCannon* GetPlayerCannon();
    GameMode GetFinalGameMode();
    SceneObject& GetStartPoint(int index);
    SceneObject& GetEndPoint(int index);
    SceneObject& GetCameraPoint(int index);
    PlayerSpawnPointAssets GetAssets() const;

private:
    SnipeModePath* PathAt(int index);
    void ApplyFog();
    void MakeCannon(SnipeModePath& path);
    void MakeContainer(SnipeModePath& path);
};

}  // namespace mortwake
