#pragma once

#include <string_view>
#include <vector>

#include "battle/drop_type.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneNPC;
class SceneObject;
/// The kinds of stage task, declared with the stage's process record; also the index of the task icons.
enum class TaskType;

/// What the stage process, its tasks and the task props on the ground draw on the battle's heads-up page: the
/// task's title, counter, countdown, bars, command button, target markers, escorts and pick-ups.
class ITask {
public:
    virtual ~ITask() = default;

    /// The task's title: the text of key `description`, with `format` for its "{0}" when not empty.
    virtual void ShowTaskDescription(std::string_view description, std::string_view format) = 0;
    /// The counter "current/target"; 0 and 0 hide it.
    virtual void RefreshTaskInfo(TaskType type, int current, int target) = 0;
    /// Shows or hides the countdown; its text is set to `dt` seconds either way.
    virtual void SetCountdown(bool show, float dt) = 0;
    /// The command button with the label of key `name`; `callback` replaces the button's action only when shown.
    virtual void ShowCommandButton(bool isOn, std::string_view name, Action<> callback) = 0;
    /// The task's progress bar (0..1).
    virtual void ShowTaskSlider(bool show, float value) = 0;
    /// The progress bar of an operation under way (opening, placing, searching, changing gun), 0..1.
    virtual void ShowOperationSlider(bool show, float value) = 0;
    /// An item picked up: hands it to the player or to the battle's rewards, and shows it.
    virtual void ShowPickUp(DropType type, int id) = 0;
    /// Markers over the places or objects to reach, and the guiding path in the first stages.
    virtual void RefreshTargetPoints(TaskType type, const std::vector<Ref<SceneObject>>& points) = 0;
    /// An escorted or protected character: `hp` when its bar is wanted, `tag` when it is the one escorted.
    virtual void ShowNpcHp(SceneNPC* npc, bool hp, bool tag) = 0;
    /// The effect between two tasks.
    virtual void SwitchTaskEffect() = 0;
    /// A random mission's node completed; `index` counts those completed before it, from 0.
    virtual void OnProcessNodeComplete(int index) = 0;
};

}  // namespace mortwake
