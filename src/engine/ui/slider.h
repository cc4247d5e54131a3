#pragma once
// A value picked along a track.

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace mortwake {

class Placement;

/// A value between a minimum and a maximum, shown by a fill that grows from the left and a handle at its end,
/// set by pressing or dragging along the track. However it is set (by code too, and when not interactable) it is
/// clamped, rounded in whole-number mode, and told to onValueChanged at once, only when it really changes.
class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    Ref<Placement> fill;    ///< Its right anchor follows the value.
    Ref<Placement> handle;  ///< Its anchors follow the value.
    /// Data for templates and copies, made consistent when enabled; code calls the setters, which clamp and tell.
    float value = 0, minValue = 0, maxValue = 1;
    bool wholeNumbers = false;

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float limit);
    void SetMaxValue(float limit);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);
    /// The value as 0..1 between the ends.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    unsigned Wants() const override { return Selectable::Wants() | pointer::kDragAll; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Set(float wanted, bool notify);
    float Clamp(float wanted) const;
    void FollowPointer(const PointerEvent& event);
    void Show();
};

}  // namespace mortwake
