/*
 * Walks the owned tweens by index, advancing each by scaled or real time, and drops the ended ones
 * afterwards. Add appends and Take empties a slot, so neither shifts an entry while Run is
 * walking.
 */
#include "engine/scene/tween_runner.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/scene/time.h"

namespace mortwake {

void TweenRunner::Run(Phase) {
    // Tweens made during this walk begin at the next one.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The list holds pointers, so this one stays good when a callback adds a tween and the
        // vector reallocates.
        Tween* tween = tweens_[i].get();
        if (!tween || tween->ended_) continue;
        float seconds = tween->unscaled_ ? Time::UnscaledDelta() : Time::Delta();
        if (!fault::Guard("tween", [&] { tween->Advance(seconds); })) tween->Finish(false);
    }
    // Clears both ended tweens and the slots Take emptied, now that no index is in use.
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return !tween || tween->ended_; });
}

Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

std::unique_ptr<Tween> TweenRunner::Take(Tween& tween) {
    for (auto& held : tweens_) {
        // The slot stays, empty, so that a walk in progress keeps its place.
        if (held.get() == &tween && !tween.started_) return std::move(held);
    }
    return nullptr;
}

int TweenRunner::KillTweensOf(const Object& target, bool complete) {
    int killed = 0;
    // The size is read on each pass, as a completion callback may add tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween || tween->ended_) continue;
        if (tween->target_.Key() == &target) {
            tween->Kill(complete);
            ++killed;
        } else {
            // A sequence may hold tweens of `target` without having it as its own target; its
            // members add to the same count.
            tween->KillMembersOf(target, complete, killed);
        }
    }
    return killed;
}

int TweenRunner::Count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween && !tween->ended_; }));
}

}  // namespace mortwake
