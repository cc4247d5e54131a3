#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

/// The short camera cut to a lock or a chest before its puzzle, and the cut back afterwards: black fade, the
/// camera at the object's anchor, the player hidden.
class OpenTreasurePlot : public Component {
public:
    static constexpr float kBlackSeconds = 0.8f;      ///< Real seconds of black before the cut.
    static constexpr float kBackBlackSeconds = 0.6f;  ///< Real seconds of black before the view returns.
    static constexpr float kBackFadeSeconds = 0.2f;   ///< The fade into that black.
    static constexpr float kBackHoldSeconds = 0.1f;   ///< Real seconds before the black lifts.

    Ref<SceneObject> cameraAnchor;
    std::string cameraAni;
    float aniDuration = 1;  ///< Seconds the cut holds before the puzzle starts.
    Vec3 initPos{0};
    Quat initRot{1, 0, 0, 0};

    /// Cuts to the object, then runs `callback`.
    void DoPlotStart(Action<> callback);
    /// Cuts back, then runs `completeBack`.
    void DoPlotComplete(Action<> completeBack);
    /// Gives the battle its view and player back.
    void DoPlotEnd();
    /// Whether a cut is under way or holds the view.
    bool Cutting() const { return cutting_; }

private:
    Routine CutIn(Action<> callback);
    Routine CutBack(Action<> completeBack);
    /// The rig's root and the camera's own object, when the battle has them.
    static SceneObject* CameraRoot();
    static SceneObject* CameraObject();

    bool cutting_ = false;
};

}  // namespace mortwake
