/*
 * Turns pointer events on a socket into movement of its row's wire and reports them to the lock
 * page. A drag first names the opposite socket as the fixed end, then moves the near end with the
 * pointer, and on release leaves the verdict to the page. Enter and exit are reported whether or
 * not this socket is being dragged, because the drop lands on a different socket from the one that
 * began the drag.
 */
#include "stage/color_unlock_flag_img.h"

#include "app/ui_manager.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "stage/color_unlock_line.h"
#include "stage/door_color_lock_pop.h"

namespace mortwake {

DESCRIBE(ColorUnlockFlagImg, Component, FIELDS(isLeft, key, curSprite, colorImg, imgLine));

namespace {

DoorColorLockPop* Lock() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetPage<DoorColorLockPop>() : nullptr;
}

}  // namespace

void ColorUnlockFlagImg::OnWake() {
    if (!colorImg) colorImg = Owner().GetComponent<UiImage>();
}

void ColorUnlockFlagImg::InitColor(std::shared_ptr<Sprite> sprite, int colour) {
    curSprite = std::move(sprite);
    key = colour;
    if (UiImage* image = colorImg.TryGet()) image->sprite = curSprite;
}

void ColorUnlockFlagImg::OnBeginDrag(const PointerEvent&) {
    log::Debug("OnBeginDrag+ {}", Owner().Name());
    ColorUnlockLine* wire = imgLine.TryGet();
    // Decided once per drag; OnDrag and OnEndDrag ignore a drag that began on a connected wire.
    dragging_ = wire && !wire->IsSuccess();
    if (!dragging_) return;
    // The end that stays put is the opposite one: dragging the left socket leaves the tail fixed.
    ColorUnlockFlagImg* fixed = isLeft ? wire->tailFlag.TryGet() : wire->headFlag.TryGet();
    if (DoorColorLockPop* lock = Lock(); lock && fixed) lock->DragBegin(*fixed);
}

void ColorUnlockFlagImg::OnDrag(const PointerEvent& event) {
    ColorUnlockLine* wire = imgLine.TryGet();
    if (!dragging_ || !wire) return;
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas) return;
    // Wire points are kept in the wire's own space, so the screen position is converted first; if
    // that yields nothing, the wire keeps its last point.
    if (std::optional<Vec2> point = canvas->RootCanvas().ScreenToLocal(event.position, wire->Owner()))
        wire->SetPoint(isLeft ? 0 : 1, *point);
}

void ColorUnlockFlagImg::OnEndDrag(const PointerEvent&) {
    log::Debug("OnEndDrag   + {}", Owner().Name());
    if (!dragging_) return;
    dragging_ = false;
    if (DoorColorLockPop* lock = Lock()) lock->DragEnd();
}

void ColorUnlockFlagImg::OnPointerEnter(const PointerEvent&) {
    log::Debug("OnPointEnter   + {}", Owner().Name());
    if (DoorColorLockPop* lock = Lock()) lock->PointEnter(*this);
}

void ColorUnlockFlagImg::OnPointerExit(const PointerEvent&) {
    log::Debug("OnPointExit   + {}", Owner().Name());
    if (DoorColorLockPop* lock = Lock()) lock->PointExit();
}

}  // namespace mortwake
