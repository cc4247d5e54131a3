#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// A motion a template attaches to an object: after a delay, for a time (or for ever), it turns about one axis.
class AutoAction : public Component {
public:
    enum class ActionType { None = 0, Move = 1, Rotete = 2, Scale = 3 };
    enum class ActionDirection { None = 0, X = 1, Y = 2, Z = 3, All = 4 };
    enum class ActionState { FROZEN = 0, ACTIVE = 1, COMPLETE = 2 };

    ActionType Type = ActionType::None;
    ActionDirection Dircetion = ActionDirection::None;
    bool Relative = false;  ///< Turn in the world's axes; otherwise in its own.
    float Delay = 0;        ///< Seconds.
    float Duration = 0;     ///< Seconds; 0 or less never completes.
    float Speed = 0;        ///< Degrees per second.

    ActionState State() const { return state_; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    ActionState state_ = ActionState::FROZEN;
    float timer_ = 0;
};

}  // namespace mortwake
