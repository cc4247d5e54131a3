#pragma once
// Plays the tweens of one world.

#include <memory>
#include <vector>

#include "engine/scene/system.h"
#include "engine/scene/tween.h"

namespace mortwake {

/// Owns the running tweens and advances them once a frame, in the order they were made.
class TweenRunner : public System {
public:
    std::vector<Phase> Phases() const override { return {Phase::Tweens}; }
    void Run(Phase phase) override;

    Tween& Add(std::unique_ptr<Tween> tween);
    /// Takes a tween that has not begun out of the list, for a sequence; nullptr when it is not there or has begun.
    std::unique_ptr<Tween> Take(Tween& tween);
    int KillTweensOf(const Object& target, bool complete);
    /// Tweens that have not ended.
    int Count() const;

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace mortwake
