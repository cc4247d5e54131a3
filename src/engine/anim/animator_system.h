#pragma once
// The animation phase of the frame.

#include <vector>

#include "engine/scene/system.h"

namespace mortwake {

class Animator;

/// Ticks every enabled animator once a frame, in the order they were enabled, seen or not.
class AnimatorSystem : public System {
public:
    std::vector<Phase> Phases() const override { return {Phase::Animation}; }
    void Run(Phase phase) override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t Count() const { return animators_.size(); }

private:
    std::vector<Animator*> animators_;
};

}  // namespace mortwake
