#pragma once
// Pointers to widgets: hit tests over the pages and the events that follow from them.

#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/system.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

class Graphic;
class SceneObject;

/// Reads the touches (the left mouse button is touch 0) each frame in the Input phase and tells widgets of
/// presses, releases, clicks, drags, and of pointers entering and leaving them, for every finger at once. A tap
/// moves less than DragThreshold(); past it the press becomes a drag and no click follows.
class EventSystem : public System {
public:
    std::vector<Phase> Phases() const override { return {Phase::Input}; }
    void Run(Phase phase) override;

    /// Switched off it sends nothing and forgets what was pressed, as if every finger had lifted unseen; switched
    /// off by a widget during an event, it sends nothing more that frame.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Pixels a press may move and still be a tap.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// Graphics under a screen point, topmost first: drawn, hittable and not clipped away, through fade groups
    /// that block. With `root`, only those below it. Hit filters are not asked.
    std::vector<Graphic*> RaycastAll(Vec2 pixels, const SceneObject* root = nullptr) const;
    /// The topmost graphic under the point that a press there would reach (hit filters asked), or nullptr.
    Graphic* RaycastPress(Vec2 pixels) const;
    /// Whether the point lies over any page's hittable graphic, so the game can leave that touch alone.
    bool IsOverPage(Vec2 pixels) const { return !RaycastAll(pixels).empty(); }
    /// Whether a pointer with this id is pressing something now.
    bool IsPressing(int pointerId) const;

    /// Runs one frame of pointer handling now; the Input phase calls it.
    void Process();

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<SceneObject>> inside;  // the hovered object and its ancestors, as last told
        Ref<SceneObject> downTarget, clickTarget, dragTarget;
        bool down = false;
    };

    void ProcessPointers();
    void Hover(Pointer& pointer, SceneObject* hit);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, bool canceled);
    void Forget(Pointer& pointer);

    std::map<int, Pointer> pointers_;
    bool enabled_ = true;
    bool processing_ = false;  // inside Process, where the pointers must outlive the events sent
    float dragThreshold_ = 10;
};

}  // namespace mortwake
