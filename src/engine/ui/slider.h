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

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return whole_; }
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
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void FollowPointer(const PointerEvent& event);
    void Show();

    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
};

}  // namespace mortwake
