#pragma once
// Code attached to an animator state.

#include <string_view>

namespace mortwake {

class AnimatorPlayer;

/// What a state behaviour is told about its state.
struct AnimatorStateInfo {
    int layer = 0;
    int state = -1;
    std::string_view name;
    float normalizedTime = 0;  ///< 0 at the start, 1 at the end of the first pass; it goes on counting loops.
    float length = 0;          ///< Seconds of one pass at speed 1.
    bool loop = false;
};

/// Hears one state of one animator start, run and end. Each animator makes its own, so it may keep data.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnEnter(AnimatorPlayer&, const AnimatorStateInfo&) {}
    /// Each update while the state plays, also while it fades in or out.
    virtual void OnUpdate(AnimatorPlayer&, const AnimatorStateInfo&) {}
    /// Also when the state is cut short: by Play, by an interrupting transition, by a new graph.
    virtual void OnExit(AnimatorPlayer&, const AnimatorStateInfo&) {}
};

}  // namespace mortwake
