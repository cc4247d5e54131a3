#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(ScrollView, Component, FIELDS(content, horizontal, vertical, inertia, decelerationRate, onValueChanged),
         METHODS(SetNormalizedPosition, StopMovement));

namespace {

constexpr float kStopSpeed = 1;  // units a second below which coasting ends

}  // namespace

Vec2 ScrollView::Room() const {
    const Placement* view = GetComponent<Placement>();
    const Placement* inner = content.TryGet();
    if (!view || !inner) return Vec2(0);
    return glm::max(inner->LocalRect().Size() - view->LocalRect().Size(), Vec2(0));
}

Vec2 ScrollView::Scrolled() const {
    const Placement* view = GetComponent<Placement>();
    const Placement* inner = content.TryGet();
    if (!view || !inner) return Vec2(0);
    const Vec3 at = inner->Owner().LocalPosition();
    const Rect rect = inner->LocalRect(), frame = view->LocalRect();
    // Rightwards from the left ends, upwards from the top ends: both grow as the finger pulls the content on.
    return {frame.x - (at.x + rect.x), at.y + rect.YMax() - frame.YMax()};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 room = Room(), scrolled = Scrolled();
    return {room.x > 0 ? scrolled.x / room.x : 0, room.y > 0 ? 1 - scrolled.y / room.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Vec2 room = Room();
    auto unit = [](float t) { return t > 0 ? std::min(t, 1.0f) : 0.0f; };  // NaN counts as 0
    const Vec2 wanted{room.x * unit(position.x), room.y * (1 - unit(position.y))};
    const Vec2 scrolled = Scrolled();
    MoveBy({scrolled.x - wanted.x, wanted.y - scrolled.y});
    velocity_ = Vec2(0);
}

Vec2 ScrollView::MoveBy(Vec2 delta) {
    Placement* inner = content.TryGet();
    if (!inner) return Vec2(0);
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Vec2 room = Room(), scrolled = Scrolled();
    // Moving right scrolls back towards the left end; moving up scrolls on towards the bottom.
    delta.x = -(std::clamp(scrolled.x - delta.x, 0.0f, room.x) - scrolled.x);
    delta.y = std::clamp(scrolled.y + delta.y, 0.0f, room.y) - scrolled.y;
    if (delta == Vec2(0)) return delta;
    inner->offset += delta;
    // Placed now as well, so that reads within this frame see the move.
    Vec3 at = inner->Owner().LocalPosition();
    inner->Owner().SetLocalPosition({at.x + delta.x, at.y + delta.y, at.z});
    Tell();
    return delta;
}

void ScrollView::Tell() {
    const Vec2 position = NormalizedPosition();
    if (position == told_) return;
    told_ = position;
    onValueChanged.Invoke(position);
}

bool ScrollView::LocalPoint(Vec2 pixels, Vec2& point) const {
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas) return false;
    const auto local = canvas->ScreenToLocal(pixels, Owner());
    if (!local) return false;
    point = *local;
    return true;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    velocity_ = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // From where the finger went down, so the content keeps under it through the tap's slack.
    dragging_ = LocalPoint(event.pressPosition, lastPoint_);
    velocity_ = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Vec2 point;
    if (!dragging_ || !LocalPoint(event.position, point)) return;
    const Vec2 moved = MoveBy(point - lastPoint_);
    lastPoint_ = point;
    const float dt = Time::UnscaledDelta();
    if (dt > 0) velocity_ = (velocity_ + moved / dt) * 0.5f;  // smoothed over the last frames
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = Vec2(0);
}

void ScrollView::OnFrame() {
    if (dragging_ || velocity_ == Vec2(0)) return;
    const float dt = Time::UnscaledDelta();
    const Vec2 taken = MoveBy(velocity_ * dt);
    // An end stops the content on that axis.
    if (std::abs(taken.x) < std::abs(velocity_.x * dt) * 0.5f) velocity_.x = 0;
    if (std::abs(taken.y) < std::abs(velocity_.y * dt) * 0.5f) velocity_.y = 0;
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (glm::length(velocity_) < kStopSpeed) velocity_ = Vec2(0);
}

}  // namespace mortwake
