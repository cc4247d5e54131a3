#pragma once

#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "stage/task.h"

namespace mortwake {

class Collider;
class TaskTrigger;

/// The base of the tasks in which the player deals with scene objects that carry task triggers: the counter of
/// finished targets, the markers on those still open, the command button and the operation bar.
class ObjectTask : public Task {
public:
    static constexpr int kPlayerLayer = 8;

    void OnActivate() override;
    void InitView(ITask* view) override;
    void OnPause(bool pause) override;
    std::vector<Ref<SceneObject>> CollectTargetPoints() override;

    /// Whether a contact is the player's own body.
    static bool IsPlayer(const Collider* other);
    /// The triggers of `triggers` that still exist, in order.
    static std::vector<TaskTrigger*> Live(const std::vector<Ref<TaskTrigger>>& triggers);
    /// How many of `triggers` are finished.
    static int CountCompleted(const std::vector<Ref<TaskTrigger>>& triggers);

protected:
    /// The targets finished and in all.
    virtual int DoneCount() const = 0;
    virtual int TotalCount() const = 0;
    /// Every trigger the task switches on, in the order it does.
    virtual std::vector<TaskTrigger*> Triggers() const = 0;
    /// Pausing hides the counter as well as the markers.
    virtual bool PauseHidesCounter() const { return true; }

    /// Arms each trigger as an area whose entries reach OnTargetEnter with its index; `holds` adds the stays and
    /// exits.
    void BindEach(const std::vector<Ref<TaskTrigger>>& triggers, bool holds);
    /// The handlers a kind binds; each hears the trigger's index.
    virtual void OnTargetEnter(Collider*, int) {}
    virtual void OnTargetStay(Collider*, int) {}
    virtual void OnTargetExit(Collider*, int) {}

    /// The markers of the triggers of `triggers` still open, in order.
    static void AddOpenPoints(const std::vector<Ref<TaskTrigger>>& triggers, std::vector<Ref<SceneObject>>& points);
    /// Redraws the counter and the markers.
    void RefreshProgress();
    /// One target finished: the operation bar goes when `holds`, the progress is redrawn, and the task completes
    /// once every target is done.
    void FinishTarget(TaskTrigger& trigger, bool hide, bool holds);
    void ShowCommandButton(bool on, std::string_view key, Action<> callback = {}) const;
    void HideCommandButton() const { ShowCommandButton(false, "Open"); }
    void ShowOperationSlider(bool show, float value) const;
};

}  // namespace mortwake
