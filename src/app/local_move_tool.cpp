/*
 * Slides an object between its waking position and a target. OnWake fixes both ends; StartMove and
 * StopMove only switch the flag that OnUpdate tests, so a stopped move goes on from where it was,
 * while ResetMove puts the object back at the start.
 */
#include "app/local_move_tool.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(LocalMoveTool, UIUpdateBase, FIELDS(targetPos, isZero, curve, moveTime, IsYoyo),
         METHODS(StartMove, StopMove, ResetMove));

void LocalMoveTool::OnWake() {
    initPos_ = Owner().LocalPosition();
    targetPos = initPos_ + targetPos;
    if (isZero) return;
    for (int axis = 0; axis < 3; ++axis) {
        if (targetPos[axis] == 0) targetPos[axis] = initPos_[axis];
    }
}

void LocalMoveTool::ResetMove() {
    Owner().SetLocalPosition(initPos_);
    time_ = 0;
    isback_ = false;
    isMove_ = false;
}

void LocalMoveTool::OnUpdate() {
    if (!isMove_) return;
    if (time_ < moveTime) {
        time_ += Time::Delta();
        const Vec3 from = isback_ ? targetPos : initPos_;
        const Vec3 to = isback_ ? initPos_ : targetPos;
        Owner().SetLocalPosition(from + (to - from) * curve.Evaluate(time_ / moveTime));
        return;
    }
    // A pass ends on a frame of its own that moves nothing. A moveTime of 0 always lands here, so
    // the division above never sees it.
    time_ = 0;
    if (IsYoyo) isback_ = !isback_;
}

}  // namespace mortwake
