#pragma once

#include <vector>

#include "app/singleton.h"
#include "engine/core/action.h"

namespace mortwake {

/// Runs the interface's per-frame work: shown pages and small widgets list a callback here instead of each having
/// a frame hook of its own.
class UIUpdateManager : public Singleton<UIUpdateManager> {
public:
    /// Adds the callback unless an equal one is listed.
    void CreateUpdate(Action<> callback);
    /// Removes the equal callback, if listed.
    void ReduceUpdate(const Action<>& callback);
    int Count() const { return static_cast<int>(onUpdateList_.size()); }

protected:
    void OnWake() override;
    /// Calls each callback by position, reading the length before each step: one added meanwhile runs this frame,
    /// and one that removes itself makes the next one wait a frame.
    void OnFrame() override;

private:
    std::vector<Action<>> onUpdateList_;
};

/// A small widget that takes part in the per-frame list while it is enabled.
class UIUpdateBase : public Component {
public:
    /// After the widget joins the list.
    virtual void OnShow() {}
    /// When it is disabled, before it leaves the list.
    virtual void OnClose() {}
    virtual void OnUpdate() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RunUpdate() { OnUpdate(); }
};

}  // namespace mortwake
