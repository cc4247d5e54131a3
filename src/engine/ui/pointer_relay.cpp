#include "engine/ui/pointer_relay.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PointerRelay, Component, FIELDS(onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag));

unsigned PointerRelay::Wants() const {
    // Only what someone listens to, so an unbound relay does not take a drag from a scroll view below it.
    unsigned wants = 0;
    if (!onDown.Empty() || !onUp.Empty()) wants |= pointer::kDown | pointer::kUp;
    if (!onClick.Empty()) wants |= pointer::kClick;
    if (!onEnter.Empty()) wants |= pointer::kEnter;
    if (!onExit.Empty()) wants |= pointer::kExit;
    if (!onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty()) wants |= pointer::kDragAll;
    return wants;
}

}  // namespace mortwake
