/*
 * Declares a task won by lasting a set time, built on the base task's states, slider and
 * completion report.
 */
#pragma once

#include "stage/task.h"

namespace mortwake {

/// Survive for a time.
class SurvivalTask : public Task {
public:
    float SurvivalTime = 0;  ///< Seconds.

    void Init(Callback callback) override;
    void OnActivate() override;
    void InitView(ITask* view) override;
    void OnComplete() override;
    void OnPause(bool pause) override;

protected:
    void OnFrame() override;
};

}  // namespace mortwake
