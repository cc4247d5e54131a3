#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/describe.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace mortwake {
namespace {

constexpr float kScaleStepsPerOctave = 4;

}  // namespace

DESCRIBE(Graphic, Component, FIELDS(color, raycastTarget), METHODS(SetDirty));

Rect Graphic::LocalRect() const {
    const Placement* placement = GetComponent<Placement>();
    return placement ? placement->LocalRect() : Rect{};
}

Canvas* Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

float Graphic::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->Scale() : 1.0f;
    const Vec3 lossy = Owner().LossyScale();
    const float own = std::max(std::abs(lossy.x), std::abs(lossy.y));
    // The canvas object's own scale maps canvas units to the world, not to pixels.
    const Vec3 canvasScale = canvas ? canvas->Owner().LossyScale() : Vec3(1);
    const float base = std::max(std::abs(canvasScale.x), std::abs(canvasScale.y));
    if (!(own > 0 && base > 0) || !std::isfinite(own / base)) return scale;
    // In steps of a quarter octave, so an object scaling in (a pop-up growing into place) sets its text again a few
    // times rather than on every frame, while text under a doubled object is still set at twice the pixels.
    const float steps = std::round(std::log2(own / base) * kScaleStepsPerOctave);
    return scale * std::exp2(steps / kScaleStepsPerOctave);
}

const UiMesh& Graphic::Mesh() {
    const Rect rect = LocalRect();
    const float scale = PixelsPerUnit();
    const bool changed = FieldsChanged();
    if (dirty_ || changed || rect != builtRect_ || color != builtColor_ || scale != builtScale_) {
        mesh_.Clear();
        Build(mesh_, rect);
        dirty_ = false;
        builtRect_ = rect;
        builtColor_ = color;
        builtScale_ = scale;
        ++builds_;
        ++meshRevision_;
    }
    return mesh_;
}

}  // namespace mortwake
