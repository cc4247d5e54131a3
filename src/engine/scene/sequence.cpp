/*
 * Lays tweens, gaps and callbacks on a timeline and moves them all from one eased position. Place
 * takes each tween out of the runner, and from then on Seek starts, moves and completes it. The
 * layout is open until the sequence begins; after that the adding methods change nothing. NewLoop
 * clears the marks that hold callbacks and completions to one per pass.
 */
#include "engine/scene/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/tween_runner.h"
#include "engine/scene/world.h"

namespace mortwake {

Sequence& Sequence::Append(Tween& tween) {
    return Place(tween, Duration());
}

Sequence& Sequence::Join(Tween& tween) {
    return Place(tween, lastStart_);
}

Sequence& Sequence::Place(Tween& tween, float start) {
    if (started_ || &tween == this) {
        log::Warning("a sequence takes tweens before it begins, and not itself");
        return *this;
    }
    if (!std::isfinite(tween.TotalDuration())) {
        log::Warning("a tween that loops forever cannot join a sequence");
        return *this;
    }
    std::unique_ptr<Tween> owned = World::Current().Get<TweenRunner>().Take(tween);
    if (!owned) {
        log::Warning("a tween that has begun, or is in a sequence already, cannot join a sequence");
        return *this;
    }
    owned->inSequence_ = true;
    lastStart_ = start;
    // A joined tween that is shorter does not shorten the timeline: after a 2 second Append, a
    // Join of 0.5 seconds starts at 0 and leaves the duration at 2.
    duration_ = std::max(duration_, start + owned->TotalDuration());
    members_.push_back(Member{std::move(owned), start});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!started_) duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (started_) return *this;
    seconds = std::max(0.0f, seconds);
    // The place where the next Join goes stays where it was: the gap pushes on what is placed, not that place.
    for (Member& member : members_) member.start += seconds;
    duration_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Action<> callback) {
    if (!started_) members_.push_back(Member{nullptr, Duration(), std::move(callback)});
    return *this;
}

void Sequence::Seek(float eased, bool forwards) {
    float time = std::clamp(eased, 0.0f, 1.0f) * Duration();
    for (Member& member : members_) {
        float local = time - member.start;
        if (!member.tween) {
            // Callbacks stay silent while the timeline runs backwards.
            if (forwards && local >= 0 && !member.fired) {
                member.fired = true;
                member.callback();
            }
            continue;
        }
        Tween& tween = *member.tween;
        if (tween.ended_) continue;
        // A member that has played to its end leaves its target alone, so its completion may set it anew.
        if (forwards && tween.completed_ && local >= tween.TotalDuration()) continue;
        if (!tween.TargetAlive()) {
            tween.Finish(false);
            continue;
        }
        // A member not yet reached stays unstarted, but one that has begun is still moved back to
        // its first position when the timeline returns to before its start.
        if (local < 0 && !tween.started_) continue;
        if (!tween.started_) {
            tween.started_ = true;
            if (!tween.Begin()) {
                tween.Finish(false);
                continue;
            }
            tween.onStart_();
        }
        double total = tween.TotalDuration();
        // A long frame may jump past the end: a 2 second member placed at 1 gets local 2.5 at time
        // 3.5 and is set to 2.
        tween.Goto(std::clamp<double>(local, 0, total));
        if (forwards && local >= total && !tween.completed_ && !tween.ended_) {
            tween.completed_ = true;
            tween.onComplete_();
        }
    }
}

void Sequence::NewLoop() {
    for (Member& member : members_) {
        member.fired = false;
        if (member.tween) member.tween->completed_ = false;
    }
}

bool Sequence::KillMembersOf(const Object& target, bool complete, int& killed) {
    for (Member& member : members_) {
        if (!member.tween || member.tween->ended_) continue;
        // A match ends the whole member, so a nested sequence is searched only when it is not
        // itself the match.
        if (member.tween->target_.Key() == &target) {
            member.tween->Kill(complete);
            ++killed;
        } else {
            member.tween->KillMembersOf(target, complete, killed);
        }
    }
    return killed > 0;
}

}  // namespace mortwake
