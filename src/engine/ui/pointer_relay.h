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
    Event<> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

    /// The event being told, for listeners that want its position or pointer.
    const PointerEvent& LastEvent() const { return last_; }

    unsigned Wants() const override;
    void OnPointerDown(const PointerEvent& event) override { Tell(onDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Tell(onUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Tell(onClick, event); }
    void OnPointerEnter(const PointerEvent& event) override { Tell(onEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Tell(onExit, event); }
    void OnBeginDrag(const PointerEvent& event) override { Tell(onBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Tell(onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Tell(onEndDrag, event); }

private:
    void Tell(const Event<>& event, const PointerEvent& pointer) {
        last_ = pointer;
        event.Invoke();
    }

    PointerEvent last_;
};

}  // namespace mortwake
