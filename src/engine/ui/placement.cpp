/*
 * Computes a rectangle from the parent's rectangle and moves the object to match. Refresh reads
 * the parent's stored rectangle, so parents must be refreshed before their children. Stretch and
 * Pin only set fields, which take effect at the next Refresh; WorldCorners uses the last computed
 * rectangle.
 */
#include "engine/ui/placement.h"

#include "engine/core/describe.h"

#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(Placement, Component, FIELDS(anchorMin, anchorMax, pivot, offset, size), METHODS(Stretch));

bool Placement::Refresh() {
    const SceneObject* parent = Owner().Parent();
    const Placement* frame = parent ? parent->GetComponent<Placement>() : nullptr;
    Vec2 reference{0, 0}, span{0, 0};
    if (frame) {
        const Rect outer = frame->LocalRect();
        const Vec2 low = outer.At(anchorMin), high = outer.At(anchorMax);
        span = high - low;
        reference = low + span * pivot;
    }
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a size of -20 gives 180; with
    // pivot 0.5 the rectangle runs from -90 to 90.
    const Vec2 whole = span + size;
    const Rect rect{-pivot.x * whole.x, -pivot.y * whole.y, whole.x, whole.y};
    bool changed = false;
    if (rect != rect_) {
        rect_ = rect;
        // Counts changes of the rectangle only; a mere move leaves it alone.
        ++revision_;
        changed = true;
    }
    if (frame) {
        const Vec2 place = reference + offset;
        const Vec3 local = Owner().LocalPosition();
        if (local.x != place.x || local.y != place.y) {
            Owner().SetLocalPosition({place.x, place.y, local.z});
            changed = true;
        }
    }
    return changed;
}

void Placement::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offset = {0, 0};
    size = {-2 * inset, -2 * inset};
}

void Placement::Pin(Vec2 anchor, Vec2 fixedSize, Vec2 at) {
    anchorMin = anchorMax = pivot = anchor;
    size = fixedSize;
    offset = at;
}

std::array<Vec3, 4> Placement::WorldCorners() const {
    const Rect r = rect_;
    const SceneObject& object = Owner();
    return {object.TransformPoint({r.x, r.y, 0}), object.TransformPoint({r.x, r.YMax(), 0}),
            object.TransformPoint({r.XMax(), r.YMax(), 0}), object.TransformPoint({r.XMax(), r.y, 0})};
}

}  // namespace mortwake
