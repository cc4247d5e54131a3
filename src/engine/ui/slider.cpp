#include "engine/ui/slider.h"

#include "engine/core/describe.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(Slider, Selectable, FIELDS(onValueChanged, fill, handle),
         METHODS(SetValue, SetMinValue, SetMaxValue, SetWholeNumbers, SetNormalizedValue));

float Slider::Clamp(float value) const {
    if (std::isnan(value)) value = min_;
    value = std::clamp(value, min_, max_);
    return whole_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    Show();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) return;
    min_ = value;
    max_ = std::max(max_, min_);
    Set(value_, true);
    Show();
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) return;
    max_ = value;
    min_ = std::min(min_, max_);
    Set(value_, true);
    Show();
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    if (whole_) {
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(min_ + (max_ - min_) * std::clamp(std::isnan(normalized) ? 0.0f : normalized, 0.0f, 1.0f));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    const Placement* track = GetComponent<Placement>();
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!track || !canvas) return;
    const auto local = canvas->ScreenToLocal(event.position, Owner());
    const Rect rect = track->LocalRect();
    if (!local || rect.width <= 0) return;
    SetNormalizedValue((local->x - rect.x) / rect.width);
}

void Slider::Show() {
    const float t = NormalizedValue();
    if (Placement* bar = fill.TryGet()) bar->anchorMax.x = t;
    if (Placement* knob = handle.TryGet()) knob->anchorMin.x = knob->anchorMax.x = t;
}

}  // namespace mortwake
