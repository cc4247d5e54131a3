#pragma once
// Tweens laid out on one timeline.

#include <memory>
#include <vector>

#include "engine/scene/tween.h"

namespace mortwake {

/// A timeline of tweens, pauses and callbacks that plays, loops and is killed as one tween. Tweens put into it
/// leave the runner's list; each begins when the timeline reaches it. Its ease shapes the whole timeline (Linear
/// unless set).
class Sequence : public Tween {
public:
    /// After everything so far.
    Sequence& Append(Tween& tween);
    /// At the same time as the last tween appended or joined.
    Sequence& Join(Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// Delays everything so far; a Join that follows still starts where the last tween was placed.
    Sequence& PrependInterval(float seconds);
    /// Called each time the timeline passes this point going forwards.
    Sequence& AppendCallback(Action<> callback);

    Sequence() : Tween(0) { SetEase(Ease::Linear); }

protected:
    void Seek(float eased, bool forwards) override;
    bool TargetAlive() const override { return true; }
    bool KillMembersOf(const Object& target, bool complete, int& killed) override;

private:
    /// A tween or a callback at its place on the timeline.
    struct Member {
        std::unique_ptr<Tween> tween;  ///< Or nothing, for a callback.
        float start = 0;
        Action<> callback;
        bool fired = false;
    };

    void NewLoop() override;
    Sequence& Place(Tween& tween, float start);

    std::vector<Member> members_;
    float lastStart_ = 0;
};

}  // namespace mortwake
