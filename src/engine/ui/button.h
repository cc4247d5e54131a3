#pragma once
// The widget that does something when tapped.

#include "engine/core/action.h"
#include "engine/ui/selectable.h"

namespace mortwake {

/// Calls its listeners, in the order they were bound, when tapped while interactable.
class Button : public Selectable {
public:
    Event<> onClick;

    unsigned Wants() const override { return Selectable::Wants() | pointer::kClick; }
    void OnPointerClick(const PointerEvent& event) override;
    /// What a tap does, for code and tests that press it without a pointer. Does nothing when switched off or not
    /// interactable.
    void Press();
};

}  // namespace mortwake
