#pragma once

#include <vector>

#include "stage/task.h"

namespace mortwake {

class Collider;
class OpenTreasurePlot;
class TaskTrigger;

/// The puzzle a lock asks for.
enum class LockTaskType { None = 0, WireColorLock = 1, KeyLock = 2 };

/// Open a lock: at the lock the command button "UNLOCK" cuts the camera to it and opens its puzzle; solving it
/// cuts back and completes the task.
class OpenLockTask : public Task {
public:
    Ref<TaskTrigger> lockTrigger;
    LockTaskType lockTaskType = LockTaskType::None;
    int lockLength = 1;  ///< Pins of the key lock.
    bool isOpening = false;
    float rayTimer = 0;  ///< Game time of the player's last arrival or button offer.
    std::vector<Ref<Collider>> watchColliders;
    Ref<OpenTreasurePlot> lockPlot;

    void Init(Callback callback) override;
    void OnActivate() override;
    void InitView(ITask* view) override;
    void OnPause(bool pause) override;
    void OnFailed(FailedType reason) override;
    std::vector<Ref<SceneObject>> CollectTargetPoints() override;

    void ShowKeyLock();
    void ShowDoorColorLock();
    /// The puzzle was solved.
    void SuccessOpen();

private:
    void OnEnter(Collider* other);
    void OpenLock(Collider* other);
    void StopUnlock(Collider* other);
    void OnColorLockFailed();
    /// Closes a puzzle left open by a loss and gives the view back.
    void AbandonPuzzle();
    void ShowButton(bool on, Action<> callback = {}) const;

    bool puzzleOpen_ = false;
};

}  // namespace mortwake
