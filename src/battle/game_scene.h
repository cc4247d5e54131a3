#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class BaseCameraScript;
class FireLine;
class Player;

/// What the battle's camera and controls are doing.
enum class GameMode { None = -1, PlayerMode = 0, CannonMode = 1, Animation = 2, SnipeMode = 3, CG = 4 };
/// Where the battle stands as a whole.
enum class GamePlayingState { Loading = 0, Playing = 1, GameOver = 2, Paused = 3 };

/// The root of a stage scene: the one battle, its player, camera rig, modes and pools, reached through Self().
// TODO: the stage set-up, the enemies' frame loop, slow motion and the other pools of the battle root; here is
// only what the camera and the guns use.
class GameScene : public Component {
public:
    static constexpr int kStagePlayUnlimitedHunting = 6;

    /// The battle that woke last, or nullptr outside a battle.
    static GameScene* Self();

    Ref<BaseCameraScript> mainCamera;
    Ref<Player> player;
    /// The current stage's play type (unlimited hunting 6 refills clips without the reserve).
    int stagePlayType = 0;

    GameMode GetGameMode() const { return gameMode_; }
    GamePlayingState PlayingState() const { return playingState_; }
    void SetPlayingState(GamePlayingState state) { playingState_ = state; }
    /// Switches the mode and lets the camera take its controls over; leaving Animation puts the camera back on
    /// its rig.
    void ChangeGameMode(GameMode mode);

    /// A tracer from the pool, made from "Prefabs/Effects/FireLine" when none is free.
    FireLine* GetFireLine();
    /// A wall or metal hit effect at `point` facing along `normal`, from its pool.
    void CreateHitWall(const Vec3& point, const Vec3& normal);
    void CreateHitMetal(const Vec3& point, const Vec3& normal);

private:
    void OnWake() override;
    void OnDestroy() override;
    SceneObject* TakeFromPool(std::vector<Ref<SceneObject>>& pool, const char* path);
    void PlaceEffect(std::vector<Ref<SceneObject>>& pool, const char* path, const Vec3& point, const Vec3& normal);

    GameMode gameMode_ = GameMode::None;
    GamePlayingState playingState_ = GamePlayingState::Loading;
    std::vector<Ref<SceneObject>> fireLines_;
    std::vector<Ref<SceneObject>> hitWalls_;
    std::vector<Ref<SceneObject>> hitMetals_;
    static inline Ref<GameScene> self_;
};

}  // namespace mortwake
