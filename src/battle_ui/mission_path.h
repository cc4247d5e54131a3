#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class LineRenderer;
class MissionPathElf;
class SceneObject;

/// The guiding route of the first stages: the walkable way from the player to the task's nearest target, drawn as a
/// line on the ground and asked again every `CheckTime` seconds, with a runner sent along it at every query. The
/// component sits under the fighting page, but the line and runners live in the world (under `route`), where the
/// battle camera draws them; they are shown and hidden with the component's object.
class MissionPath : public Component {
public:
    static constexpr float kLift = 0.1f;           ///< Metres the line floats over the ground.
    static constexpr uint32_t kWalkableAreas = 1;  ///< The walkable area only.

    Ref<LineRenderer> PathRender;  ///< The drawn route, in world space; its object becomes the route's root.
    std::string ElfObject = "UI/UIPoolChild/MissionPathElf";  ///< Template of a runner.
    std::vector<Ref<MissionPathElf>> Elfs;
    float CheckTime = 1;  ///< Seconds between two queries.
    std::vector<Vec3> path;
    Ref<SceneObject> player;
    Ref<SceneObject> targetTran;
    float ct = 0;
    bool canDraw = false;

    /// Follows the scene's player.
    void Init();
    void Reset(SceneObject* curtran) { targetTran = curtran; }
    void Show();
    void Hide();
    /// The first runner at rest, or a new one.
    MissionPathElf* GetIdleElf();
    /// One query of the way and a runner along it.
    void DrowMissionPath();

    /// The world object that carries the line and the runners.
    SceneObject* Route() const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace mortwake
