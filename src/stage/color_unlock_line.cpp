/*
 * Keeps the two points of a drawn line on the wire's sockets. While looseEnd_ is -1, both points
 * are recomputed after each frame; once SetPoint has moved an end, that end stays where it was put
 * and just the other follows its socket. Refresh ends the hold, and InitFlag and SetSuccess go
 * through it too.
 */
#include "stage/color_unlock_line.h"

#include "engine/core/describe.h"
#include "engine/ui/ui_line.h"
#include "stage/color_unlock_flag_img.h"

namespace mortwake {

DESCRIBE(ColorUnlockLine, Component, FIELDS(line, headFlag, tailFlag, isSuccess));

UiLine* ColorUnlockLine::Line() {
    if (!line) line = Owner().GetComponent<UiLine>();
    return line.TryGet();
}

void ColorUnlockLine::InitFlag(ColorUnlockFlagImg& head, ColorUnlockFlagImg& tail) {
    headFlag = &head;
    tailFlag = &tail;
    isSuccess = false;
    Refresh();
}

void ColorUnlockLine::SetSuccess(ColorUnlockFlagImg& head, ColorUnlockFlagImg& tail) {
    headFlag = &head;
    tailFlag = &tail;
    isSuccess = true;
    Refresh();
}

Vec2 ColorUnlockLine::LocalOf(const SceneObject& socket) const {
    const Vec3 local = Owner().InverseTransformPoint(socket.Position());
    return {local.x, local.y};
}

void ColorUnlockLine::Refresh() {
    looseEnd_ = -1;
    UiLine* drawn = Line();
    if (!drawn || !headFlag || !tailFlag) return;
    drawn->points = {LocalOf(headFlag->Owner()), LocalOf(tailFlag->Owner())};
}

void ColorUnlockLine::OnAfterFrame() {
    UiLine* drawn = Line();
    if (!drawn || !headFlag || !tailFlag) return;
    if (looseEnd_ < 0 || drawn->points.size() < 2) {
        Refresh();
        return;
    }
    // Maps 0 to 1 and 1 to 0, giving the end that is not held.
    const int fixed = 1 - looseEnd_;
    drawn->points.at(fixed) = LocalOf(fixed == 0 ? headFlag->Owner() : tailFlag->Owner());
}

void ColorUnlockLine::SetPoint(int end, Vec2 point) {
    UiLine* drawn = Line();
    if (!drawn) return;
    // Refresh builds the two points when there are none yet; without both sockets it cannot, and
    // the second test then prevents an out-of-range at().
    if (drawn->points.size() < 2) Refresh();
    if (drawn->points.size() < 2) return;
    drawn->points.at(end) = point;
    looseEnd_ = end;
}

}  // namespace mortwake
