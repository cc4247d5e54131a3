/*
 * Turns an object from its rest rotation, caught on waking, by an eased share of a rate each
 * frame; enabling restarts the passes and disabling puts the rest rotation back.
 */
#include "app/ui_roate_tool.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(UIRoateTool::RotateType, YOYO, ReStart);
DESCRIBE(UIRoateTool, Component, FIELDS(rotateRate, rotateTime, loops, rotateType, curve));

void UIRoateTool::OnWake() {
    initRate_ = Owner().LocalRotation();
}

void UIRoateTool::OnEnable() {
    time_ = 0;
    isWork_ = true;
    loop_ = loops;
    rate_ = rotateRate;
}

void UIRoateTool::OnDisable() {
    Owner().SetLocalRotation(initRate_);
}

void UIRoateTool::OnFrame() {
    if (!isWork_) return;
    time_ += Time::Delta();
    // A rotateTime of 0 or less makes each frame a full pass.
    const float share = rotateTime > 0 ? std::min(time_ / rotateTime, 1.0f) : 1;
    const float eased = curve.Evaluate(share);
    // x, y and z move by the rate and w stays, normalised so the result is a rotation.
    Quat turned(initRate_.w, initRate_.x + eased * rate_.x, initRate_.y + eased * rate_.y,
                initRate_.z + eased * rate_.z);
    Owner().SetLocalRotation(glm::normalize(turned));
    if (share < 1) return;
    time_ = 0;
    // Checked before the decrement, so loops 2 gives three passes: loop_ goes 2, 1, 0, and the end
    // of the third stops the work.
    if (loop_ <= 0) {
        isWork_ = false;
        return;
    }
    --loop_;
    if (rotateType == RotateType::YOYO)
        rate_ = -rate_;
    else
        Owner().SetLocalRotation(initRate_);
}

}  // namespace mortwake
