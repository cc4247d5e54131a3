/*
 * Keeps a number within a range, takes it from code or from a pointer's place on the track, and
 * moves the fill and handle to match. The setters and the pointer path meet in Set, which clamps,
 * stores, shows and then tells. Enabling bypasses Set and repairs the fields directly.
 */
#include "engine/ui/slider.h"

#include "engine/core/describe.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(Slider, Selectable, FIELDS(onValueChanged, fill, handle, value, minValue, maxValue, wholeNumbers),
         METHODS(SetValue, SetMinValue, SetMaxValue, SetWholeNumbers, SetNormalizedValue));

float Slider::Clamp(float wanted) const {
    // NaN would pass through std::clamp and then differ from every stored value, so it becomes the
    // minimum first. The upper bound is raised to minValue because std::clamp needs ordered
    // limits.
    if (std::isnan(wanted)) wanted = minValue;
    wanted = std::clamp(wanted, minValue, std::max(minValue, maxValue));
    return wholeNumbers ? std::round(wanted) : wanted;
}

void Slider::Set(float wanted, bool notify) {
    const float clamped = Clamp(wanted);
    if (clamped == value) return;
    // Stored and shown before the event, so a listener reads the new value, and one that sets the
    // same value again ends at the test above.
    value = clamped;
    Show();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float wanted) {
    Set(wanted, true);
}

void Slider::SetValueWithoutNotify(float wanted) {
    Set(wanted, false);
}

void Slider::SetMinValue(float limit) {
    if (!std::isfinite(limit)) return;
    minValue = limit;
    // The other limit gives way: a minimum of 5 on a range of 0 to 3 makes it 5 to 5.
    maxValue = std::max(maxValue, minValue);
    Set(value, true);
    Show();
}

void Slider::SetMaxValue(float limit) {
    if (!std::isfinite(limit)) return;
    maxValue = limit;
    minValue = std::min(minValue, maxValue);
    Set(value, true);
    // Set returns early when the value stands, yet its fraction may have moved: 5 is halfway in 0
    // to 10 but a quarter of the way in 0 to 20.
    Show();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    if (wholeNumbers) {
        minValue = std::round(minValue);
        maxValue = std::round(maxValue);
    }
    Set(value, true);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetNormalizedValue(float normalized) {
    const float t = normalized > 0 ? std::min(normalized, 1.0f) : 0.0f;  // NaN counts as 0
    // With limits 10 and 20, 0.25 gives 12.5, which whole-number mode rounds to 13.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fields written as data (a template, a copy) are made consistent quietly: nobody asked for a change.
    if (!std::isfinite(minValue)) minValue = 0;
    if (!std::isfinite(maxValue)) maxValue = minValue;
    maxValue = std::max(maxValue, minValue);
    value = Clamp(value);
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
    // On a track from x -100 with width 200, a pointer at -50 gives 0.25; past either end it is
    // held there.
    SetNormalizedValue((local->x - rect.x) / rect.width);
}

void Slider::Show() {
    const float t = NormalizedValue();
    if (Placement* bar = fill.TryGet()) bar->anchorMax.x = t;
    if (Placement* knob = handle.TryGet()) knob->anchorMin.x = knob->anchorMax.x = t;
}

}  // namespace mortwake
