#pragma once
// The root of a page: its scale from the reference resolution, and its triangles in drawing order.

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/rect.h"

namespace mortwake {

class Camera;
class CameraView;
class Graphic;
class SceneObject;

/// A page of interface. A root canvas covers the screen: laid out for `referenceSize` and scaled by the smaller of
/// the two ratios, so the reference always fits and a wider or taller screen gains room on one axis. Its origin is
/// the screen's centre, y up. Siblings draw in order, each subtree after its parent. A canvas under another draws
/// as part of it unless it overrides the sorting, when it becomes a page of its own at `sortOrder`.
class Canvas : public Component {
public:
    Vec2 referenceSize{1280, 720};
    int sortOrder = 0;
    bool overrideSorting = false;
    /// The camera that draws the page, placed in the world where the canvas object is; that camera is made
    /// orthographic over the page, and must stand on the page's axis looking along +z in front of its roots.
    /// Without one, the page is drawn over everything by the camera that draws last.
    Ref<Camera> camera;

    /// True when this canvas draws its own list: it has no canvas above, or overrides the sorting.
    bool IsRoot() const;
    /// The root canvas this one belongs to (itself when root).
    const Canvas& RootCanvas() const;
    /// Screen pixels per canvas unit.
    float Scale() const;
    /// The whole screen in canvas units.
    Vec2 Size() const;
    /// Screen pixels, from the bottom left, to the root canvas's space, and back.
    Vec2 ScreenToCanvas(Vec2 pixels) const;
    Vec2 CanvasToScreen(Vec2 point) const;
    /// A point of the world, as `view` shows it on the screen, in this page's space: x and y in units, z the
    /// distance in front of the view in metres (negative behind it, where x and y mean nothing). A marker placed
    /// there keeps its own local z.
    Vec3 WorldToCanvas(const CameraView& view, const Vec3& world) const;
    /// Where a screen pixel meets the plane z = 0 of `object`, in that object's space; nothing when the object is
    /// seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 pixels, const SceneObject& object) const;

    /// The page, rebuilt only when a graphic, a transform, a fade or a mask below changed.
    const CanvasDrawList& DrawList();
    /// Graphics in drawing order as of the last DrawList(), for hit tests (last drawn is topmost).
    const std::vector<Ref<Graphic>>& DrawOrder() const { return order_; }
    /// How many times the page was put together, which tests read to see an unchanged page is left alone.
    int CollectCount() const { return collects_; }

protected:
    /// Makes sure the world lays pages out, draws them and hears pointers, however the page was made.
    void OnEnable() override;
    void OnWake() override;
    void OnDestroy() override;

private:
    struct Walk;
    uint64_t Signature();
    void Collect();

    CanvasDrawList list_;
    std::vector<Ref<Graphic>> order_;
    uint64_t signature_ = 0;
    int collects_ = 0;
};

}  // namespace mortwake
