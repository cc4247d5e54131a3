/*
 * Turns the frame's touches and the idle mouse into enter, exit, down, up, click and drag calls on
 * PointerListener components. In the Input phase Process() finds what lies under each touch with
 * RaycastAll() and passes it to Hover(), then to Press(), or to Move() and Release(). Press()
 * picks the targets once, and they keep the pointer wherever it goes. Between frames pointers_
 * holds the hover chain, targets and drag state for each pointer id. Listeners may destroy objects
 * or switch the system off during the pass, so targets are held as Refs and enabled_ is tested
 * again along the way.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <set>

#include "engine/core/fault.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_system.h"

namespace mortwake {
namespace {

constexpr int kHoverPointer = -1;

/// The nearest object from `object` up with a listener that wants any of `flags`.
SceneObject* FindHandler(SceneObject* object, unsigned flags) {
    for (SceneObject* at = object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
            if (auto* listener = dynamic_cast<PointerListener*>(component.get());
                listener && (listener->Wants() & flags)) {
                return at;
            }
        }
    }
    return nullptr;
}

/// Calls every listener on `object` that wants `flag`, each inside its own fault guard.
template <typename Call>
void Send(const Ref<SceneObject>& object, unsigned flag, Call&& call) {
    SceneObject* target = object.TryGet();
    if (!target) return;
    // The listeners are gathered before the first call because a callback may add or remove
    // components, which would upset a loop over Components(). Each is tested again just before its
    // turn, as an earlier one may have destroyed it or switched it off.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : target->Components()) {
        if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
        if (auto* listener = dynamic_cast<PointerListener*>(component.get()); listener && (listener->Wants() & flag)) {
            listeners.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& component : listeners) {
        Component* live = component.TryGet();
        if (!live || !live->IsActiveAndEnabled()) continue;
        fault::Guard(live->Path(), [&] { call(*dynamic_cast<PointerListener*>(live)); });
    }
}

/// False when an enclosing mask clips the point away from `object`.
bool InsideMasks(const Canvas& canvas, Vec2 pixels, const SceneObject& object) {
    // Starts at the parent, since a mask clips what lies below it and not its own graphic.
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) {
        const Mask* mask = at->GetComponent<Mask>();
        const Graphic* shape = at->GetComponent<Graphic>();
        if (!mask || !shape || !mask->IsActiveAndEnabled() || !shape->IsActiveAndEnabled()) continue;
        const auto local = canvas.ScreenToLocal(pixels, *at);
        const bool inside = local && shape->LocalRect().Contains(*local);
        // A plain mask rejects a point outside its rectangle, an inverted one a point inside it. A
        // shape seen edge on has no local point and counts as outside, so only the plain mask
        // rejects there.
        if (inside == mask->inverted) return false;
    }
    return true;
}

bool PassesFilters(Vec2 pixels, const SceneObject& hit) {
    for (const SceneObject* at = &hit; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
            if (const auto* filter = dynamic_cast<const HitFilter*>(component.get())) {
                if (!filter->AcceptsPress(pixels, hit)) return false;
            }
        }
    }
    return true;
}

}  // namespace

void EventSystem::Run(Phase phase) {
    if (phase == Phase::Input) Process();
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // A widget may switch the system off from inside an event; the pointers are then dropped once the pass ends.
    if (!enabled && !processing_) pointers_.clear();
}

bool EventSystem::IsPressing(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.down;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 pixels, const SceneObject* root) const {
    std::vector<Graphic*> hits;
    std::vector<Canvas*> pages = GetWorld().Get<UiSystem>().PageCanvases();
    // Pages and their graphics are both walked backwards, so the last drawn comes first in the
    // result. Process relies on this when it takes the front hit as the hovered one.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        Canvas& canvas = **page;
        canvas.DrawList();  // brings the drawing order up to date
        const auto& order = canvas.DrawOrder();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            Graphic* graphic = it->TryGet();
            if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->raycastTarget) continue;
            const SceneObject& object = graphic->Owner();
            if (root && &object != root && !object.IsChildOf(*root)) continue;
            if (!FadeGroup::BlocksRaycastsAt(object)) continue;
            const auto local = canvas.ScreenToLocal(pixels, object);
            if (!local || !graphic->LocalRect().Contains(*local)) continue;
            if (!InsideMasks(canvas, pixels, object)) continue;
            hits.push_back(graphic);
        }
    }
    return hits;
}

Graphic* EventSystem::RaycastPress(Vec2 pixels) const {
    // A refused hit does not swallow the press: the search goes on to the graphic beneath it.
    // Hovering uses RaycastAll() directly and does not ask the filters.
    for (Graphic* graphic : RaycastAll(pixels)) {
        if (PassesFilters(pixels, graphic->Owner())) return graphic;
    }
    return nullptr;
}

void EventSystem::Process() {
    if (!enabled_) return;
    processing_ = true;
    ProcessPointers();
    processing_ = false;
    // The clearing that SetEnabled() puts off during a pass happens here, when no reference or
    // iterator into pointers_ is in use any more.
    if (!enabled_) pointers_.clear();
}

void EventSystem::ProcessPointers() {
    std::set<int> seen;
    for (const Touch& touch : Input::Touches()) {
        if (!enabled_) return;  // switched off by the event just sent
        seen.insert(touch.id);
        Pointer& pointer = pointers_[touch.id];
        pointer.event.pointerId = touch.id;
        pointer.event.position = touch.position;
        pointer.event.delta = touch.delta;
        const std::vector<Graphic*> hits = RaycastAll(touch.position);
        SceneObject* over = hits.empty() ? nullptr : &hits.front()->Owner();
        switch (touch.phase) {
            case TouchPhase::Began:
                Hover(pointer, over);
                Press(pointer);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Hover(pointer, over);
                Move(pointer);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // The order matters. Move() sees the last position before the release, so a final
                // jump past the threshold still cancels the tap, and Forget() comes last so that
                // the exits follow the up and the click.
                Hover(pointer, over);
                Move(pointer);
                Release(pointer, touch.phase == TouchPhase::Canceled);
                Forget(pointer);
                break;
        }
    }
    if (!enabled_) return;
    // A mouse over a real window hovers with no button held.
    const Window* window = Window::Current();
    if (window && !window->Offscreen() && !seen.contains(0)) {
        seen.insert(kHoverPointer);
        Pointer& pointer = pointers_[kHoverPointer];
        pointer.event.pointerId = kHoverPointer;
        // Taken before the position is overwritten on the next line, or it would be zero.
        pointer.event.delta = Input::MousePosition() - pointer.event.position;
        pointer.event.position = Input::MousePosition();
        const std::vector<Graphic*> hits = RaycastAll(pointer.event.position);
        Hover(pointer, hits.empty() ? nullptr : &hits.front()->Owner());
    }
    // A finger gone without an end (input was reset) is canceled; one that ended is done with.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool present = seen.contains(it->first);
        if (!present) {
            Release(it->second, true);
            Forget(it->second);
        }
        // Release() has cleared `down` for a touch that ended this frame, so its entry goes now.
        // The hovering mouse is never down and is exempt, or it would be erased each frame and
        // send its enters again.
        const bool ended = present && it->first != kHoverPointer && !it->second.down;
        it = present && !ended ? std::next(it) : pointers_.erase(it);
    }
}

void EventSystem::Hover(Pointer& pointer, SceneObject* hit) {
    pointer.event.hovered = Ref<SceneObject>(hit);
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* at = hit; at; at = at->Parent()) chain.emplace_back(at);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    const std::vector<Ref<SceneObject>> before = pointer.inside;
    pointer.inside = chain;
    // Only the difference between the two chains is told. Going from one button to another in the
    // same panel, the first hears an exit, the second an enter, and the panel nothing. Chains run
    // from child to parent, so exits go innermost first, and the reverse loop below sends enters
    // outermost first.
    for (const Ref<SceneObject>& object : before) {
        if (!contains(chain, object)) {
            Send(object, pointer::kExit, [&](PointerListener& listener) { listener.OnPointerExit(pointer.event); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!contains(before, *it)) {
            Send(*it, pointer::kEnter, [&](PointerListener& listener) { listener.OnPointerEnter(pointer.event); });
        }
    }
}

void EventSystem::Press(Pointer& pointer) {
    Graphic* hit = RaycastPress(pointer.event.position);
    SceneObject* object = hit ? &hit->Owner() : nullptr;
    pointer.down = true;
    pointer.event.dragging = false;
    pointer.event.pressPosition = pointer.event.position;
    // The three targets are searched for separately and may be different objects: a button can
    // take the down and the click while a list above it takes the drag. An object that wants only
    // kUp also becomes the down target, and Send() then skips it for kDown. A press on nothing
    // leaves them all empty, yet IsPressing() is still true.
    pointer.downTarget = Ref<SceneObject>(FindHandler(object, pointer::kDown | pointer::kUp));
    pointer.clickTarget = Ref<SceneObject>(FindHandler(object, pointer::kClick));
    pointer.dragTarget = Ref<SceneObject>(FindHandler(object, pointer::kDragAll));
    pointer.event.pressed = pointer.downTarget    ? pointer.downTarget
                            : pointer.clickTarget ? pointer.clickTarget
                                                  : Ref<SceneObject>(object);
    Send(pointer.downTarget, pointer::kDown, [&](PointerListener& listener) { listener.OnPointerDown(pointer.event); });
}

void EventSystem::Move(Pointer& pointer) {
    if (!pointer.down) return;
    // Measured in a straight line from the press, not along the path. With a threshold of 10, a
    // press at (100, 100) moved to (106, 108) is exactly 10 away and starts a drag; coming back
    // does not undo it.
    const bool beyond = glm::length(pointer.event.position - pointer.event.pressPosition) >= dragThreshold_;
    if (!pointer.event.dragging && beyond) {
        // Past the threshold it is no tap any more, whether or not anything drags.
        pointer.event.dragging = true;
        pointer.clickTarget.Reset();
        Send(pointer.dragTarget, pointer::kBeginDrag,
             [&](PointerListener& listener) { listener.OnBeginDrag(pointer.event); });
    }
    if (pointer.event.dragging && pointer.event.delta != Vec2(0)) {
        Send(pointer.dragTarget, pointer::kDrag, [&](PointerListener& listener) { listener.OnDrag(pointer.event); });
    }
}

void EventSystem::Release(Pointer& pointer, bool canceled) {
    if (!pointer.down) return;
    // Cleared before any event goes out, so IsPressing() is already false inside the listeners and
    // a second Release() does nothing.
    pointer.down = false;
    Send(pointer.downTarget, pointer::kUp, [&](PointerListener& listener) { listener.OnPointerUp(pointer.event); });
    if (!canceled && pointer.clickTarget) {
        // Hit filters had their say at the press (a refused widget above let it through to this one); the release
        // only asks whether the pointer is still over the widget that took it.
        bool over = false;
        for (Graphic* hit : RaycastAll(pointer.event.position)) {
            // Any hit in the stack will do, not just the topmost, and it counts through its
            // nearest click handler, so letting go over a label inside the button still clicks the
            // button.
            over = over || FindHandler(&hit->Owner(), pointer::kClick) == pointer.clickTarget.TryGet();
        }
        if (over) {
            Send(pointer.clickTarget, pointer::kClick,
                 [&](PointerListener& listener) { listener.OnPointerClick(pointer.event); });
        }
    }
    // Sent for canceled pointers too, so each drag that began is closed. A click and an end of
    // drag exclude each other, because Move() drops the click target when dragging starts.
    if (pointer.event.dragging) {
        Send(pointer.dragTarget, pointer::kEndDrag,
             [&](PointerListener& listener) { listener.OnEndDrag(pointer.event); });
    }
    pointer.downTarget.Reset();
    pointer.clickTarget.Reset();
    pointer.dragTarget.Reset();
    pointer.event.dragging = false;
}

void EventSystem::Forget(Pointer& pointer) {
    // A lifted finger is over nothing any more.
    Hover(pointer, nullptr);
}

}  // namespace mortwake
