#pragma once
// Pointer events as bindable events, for plain images that react to presses.

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

/// Passes the pointer events of its object on to listeners, so a template can bind a press or a drag on any
/// image. A release reaches it wherever the pointer is let go.
class PointerRelay : public Component, public PointerListener {
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

    unsigned Wants() const override;
    void OnPointerDown(const PointerEvent& event) override { onDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Invoke(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Invoke(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event); }
};

}  // namespace mortwake
