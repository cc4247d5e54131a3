/*
 * Steps its object through a delay, an active time and completion, and turns it during the active
 * time. One timer serves the delay first and the duration after it, and enabling the component
 * starts the whole run again. Only the type Rotete moves the object; the other types just pass
 * through the states.
 */
#include "app/auto_action.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(AutoAction::ActionType, None, Move, Rotete, Scale);
DESCRIBE_ENUM(AutoAction::ActionDirection, None, X, Y, Z, All);
DESCRIBE_ENUM(AutoAction::ActionState, FROZEN, ACTIVE, COMPLETE);
DESCRIBE(AutoAction, Component, FIELDS(Type, Dircetion, Relative, Delay, Duration, Speed));

void AutoAction::OnEnable() {
    if (Delay > 0) {
        state_ = ActionState::FROZEN;
        timer_ = Delay;
    } else {
        state_ = ActionState::ACTIVE;
        timer_ = Duration;
    }
}

void AutoAction::OnFrame() {
    const float dt = Time::Delta();
    if (state_ == ActionState::FROZEN) {
        if (timer_ > 0) timer_ -= dt;
        if (timer_ <= 0) {
            timer_ = Duration;
            state_ = ActionState::ACTIVE;
        }
        return;  // no motion in the frame that wakes it
    }
    if (state_ != ActionState::ACTIVE) return;
    if (Duration > 0) {
        if (timer_ > 0) timer_ -= dt;
        // The frame that completes the action still turns the object by its whole dt: with
        // Duration 1 and frames of 0.4 s there are three turns, worth 1.2 s.
        if (timer_ <= 0) state_ = ActionState::COMPLETE;
    }
    if (Type != ActionType::Rotete) return;
    Vec3 axis;
    switch (Dircetion) {
        case ActionDirection::X: axis = Relative ? Vec3(1, 0, 0) : Owner().Right(); break;
        case ActionDirection::Y: axis = Relative ? Vec3(0, 1, 0) : Owner().Up(); break;
        case ActionDirection::Z: axis = Relative ? Vec3(0, 0, 1) : Owner().Forward(); break;
        case ActionDirection::None:
        case ActionDirection::All: return;
    }
    // The new turn is multiplied on the left, so its axis counts in world space; that is why
    // turning about an own axis passes the object's current Right, Up or Forward.
    Owner().SetRotation(math::AngleAxis(Speed * dt, axis) * Owner().Rotation());
}

}  // namespace mortwake
