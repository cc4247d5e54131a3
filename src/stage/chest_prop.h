#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "stage/command_prop.h"

namespace mortwake {

class Animator;
class OpenTreasurePlot;
class SceneObject;

/// A hand-placed chest: opened with the command button, it plays its opening and throws out its drop group's
/// pick-ups from its burst point. An opened chest stays in the scene.
class ChestProp : public CommandProp {
public:
    int ChestID = 0;  ///< Its drop group.
    Ref<Animator> ChestAnimator;
    std::string AnimationName;
    float AnimationDuration = 0;  ///< Seconds from the start of the opening to the drops.
    Ref<SceneObject> BurstPoint;
    bool isNeedLock = false;
    Ref<OpenTreasurePlot> openLockPlot;
    static constexpr int kLockDigits = 3;

    void OnActivate() override;
    void OnHide() override;
    void ShowCommandBtn() override;
    void OpenCallback();
    void StartUnlock();

private:
    Routine ShowOpenAnimation();
    void OpenLockPop();
    void LockOpened();
    void LockFailed();
};

}  // namespace mortwake
