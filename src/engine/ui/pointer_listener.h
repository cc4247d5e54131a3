#pragma once
// What a component implements to hear pointers: touches, and the mouse as touch 0.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneObject;

/// The pointer events, as flags a listener lists in Wants().
namespace pointer {
inline constexpr unsigned kDown = 1u << 0;
inline constexpr unsigned kUp = 1u << 1;
inline constexpr unsigned kEnter = 1u << 2;
inline constexpr unsigned kExit = 1u << 3;
inline constexpr unsigned kClick = 1u << 4;
inline constexpr unsigned kBeginDrag = 1u << 5;
inline constexpr unsigned kDrag = 1u << 6;
inline constexpr unsigned kEndDrag = 1u << 7;
inline constexpr unsigned kDragAll = kBeginDrag | kDrag | kEndDrag;
}  // namespace pointer

/// One pointer as an event reports it.
struct PointerEvent {
    int pointerId = 0;         ///< The touch's id; -1 for a mouse hovering with no button held.
    Vec2 position{0, 0};       ///< Screen pixels from the bottom left.
    Vec2 delta{0, 0};          ///< Pixels moved since the last frame.
    Vec2 pressPosition{0, 0};  ///< Where the press began.
    Ref<SceneObject> pressed;  ///< What received the press, if anything did.
    Ref<SceneObject> hovered;  ///< What the pointer is over now (the hit graphic's object).
    bool dragging = false;
};

/// A component that hears pointers. An event goes to the nearest object, from the one hit up through its
/// ancestors, with a listener that wants it; a release goes to whatever took the press, wherever the pointer is.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    /// The pointer:: flags of the events it handles.
    virtual unsigned Wants() const = 0;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    /// A press and release on the same listener that did not become a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// A component that can refuse hits on its object and its descendants, such as a round button or a hole. It is
/// asked on presses only, never on hover.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    /// Whether a press at `pixels` on `hit` (this object or one below it) counts.
    virtual bool AcceptsPress(Vec2 pixels, const SceneObject& hit) const = 0;
};

}  // namespace mortwake
