#pragma once

#include <vector>

#include "stage/object_task.h"

namespace mortwake {

/// An object task whose targets are task triggers; it is done when every target is.
class TriggerTargetTask : public ObjectTask {
public:
    std::vector<Ref<TaskTrigger>> TargetObjects;

protected:
    int DoneCount() const override { return CountCompleted(TargetObjects); }
    int TotalCount() const override { return static_cast<int>(TargetObjects.size()); }
    /// The targets; a kind with triggers of its own adds them.
    std::vector<TaskTrigger*> Triggers() const override { return Live(TargetObjects); }
};

}  // namespace mortwake
