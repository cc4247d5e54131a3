/*
 * Animates values over time: factory functions wrap a target's getter and setter in a tween and
 * hand it to the current world's TweenRunner. Advance starts the tween on its first unpaused step,
 * adds up the time and passes it to Goto, which works out the loop and the eased position for
 * Seek. Start values are read when playing begins, not when the tween is made, so settings can be
 * chained after creation. Every ending goes through Finish, which runs at most once per tween;
 * since callbacks and setters may kill the tween that calls them, Advance checks ended_ again
 * after each.
 */
#include "engine/scene/tween.h"

#include <cmath>
#include <limits>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <tweeny/easing.h>
#pragma GCC diagnostic pop

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"
#include "engine/scene/tween_runner.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

// Runs a tweeny easing from 0 to 1, so the result is the eased fraction itself and one curve
// serves every kind of value.
template <typename Easing>
float Run(const Easing&, float t) {
    return Easing::template run<float>(t, 0.0f, 1.0f);
}

// Maps a fraction of 0 to 1 through the named curve. Back and elastic curves leave that range on
// the way, so users of the result must accept values below 0 or above 1.
float Eased(Ease ease, float t) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return Run(E::backIn, t);
        case Ease::OutBack: return Run(E::backOut, t);
        case Ease::InOutBack: return Run(E::backInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a value outside the enum, which then plays as linear.
    return t;
}

/// A tween of up to four numbers read from and written to a target through two functions.
class ValueTween : public Tween {
public:
    using Get = std::function<Vec4()>;
    using Set = std::function<void(const Vec4&)>;

    ValueTween(float seconds, Vec4 to, Get get, Set set, bool rotation)
        : Tween(seconds), to_(to), get_(std::move(get)), set_(std::move(set)), rotation_(rotation) {}

    // Optional extra condition for tweens that have no target object to watch; when empty, only
    // the base check counts.
    std::function<bool()> alive;

protected:
    // Reads the live value as late as possible, so a tween that waited before starting continues
    // from where the target is by then.
    bool Begin() override {
        Vec4 now = get_();
        // With From() the given value becomes the start and the live one the end: an object at x =
        // 2 with MoveX to 5 plays from 5 back to 2. Clearing the flag keeps a second call from
        // swapping again.
        if (from_) {
            from_ = false;
            start_ = to_;
            to_ = now;
        } else {
            start_ = now;
        }
        return true;
    }
    void Apply(float eased) override {
        if (rotation_) {
            // The Quat constructor takes w first, while the vectors here hold x, y, z, w; mixing
            // up the two orders gives a wrong rotation without any error.
            Quat a(start_.w, start_.x, start_.y, start_.z), b(to_.w, to_.x, to_.y, to_.z);
            // Shortest way: slerp through the nearer of the two quaternions for the end.
            if (glm::dot(a, b) < 0) b = -b;
            Quat q = glm::normalize(glm::slerp(a, b, eased));
            set_({q.x, q.y, q.z, q.w});
        } else {
            // Not clamped, so an eased value of 1.1 between 0 and 10 gives 11; the overshoot of
            // the back and elastic curves depends on this.
            set_(start_ + (to_ - start_) * eased);
        }
    }
    bool TargetAlive() const override { return Tween::TargetAlive() && (!alive || alive()); }

private:
    friend class Tween;
    Vec4 start_{0}, to_;
    Get get_;
    Set set_;
    bool rotation_;
    bool from_ = false;
};

// Packs a quaternion as x, y, z, w, so the identity becomes (0, 0, 0, 1). ToQuat is the inverse,
// and ValueTween::Apply relies on the same order.
Vec4 FromQuat(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Quat ToQuat(const Vec4& v) {
    return Quat(v.w, v.x, v.y, v.z);
}

/// An object's tween: `get` and `set` act on the live object.
Tween& ObjectTween(Ref<SceneObject> target, float seconds, Vec4 to, std::function<Vec4(SceneObject&)> get,
                   std::function<void(SceneObject&, const Vec4&)> set, bool rotation = false) {
    // The lambdas hold the Ref, not a raw pointer, and resolve it at each call.
    auto tween = std::make_unique<ValueTween>(
        seconds, to, [target, get] { return get(*target); }, [target, set](const Vec4& v) { set(*target, v); },
        rotation);
    SceneObject* object = target.TryGet();
    if (object) tween->SetTarget(*object);
    Tween& made = Tween::Make(std::move(tween));
    // Without a target TargetAlive would report true, so the tween has to be killed here. It is
    // still made first, because callers need a real Tween to chain settings on.
    if (!object) {
        log::Warning("a tween of an object that is gone ends at once");
        made.Kill();
    }
    return made;
}

/// A tween of one axis (0 x, 1 y) of a vector property; the other axes keep what they hold at each step.
Tween& AxisTween(Ref<SceneObject> target, float seconds, float to, int axis, Vec3 (SceneObject::*get)() const,
                 void (SceneObject::*set)(const Vec3&)) {
    // Carries the single number in x of the Vec4, whichever axis it drives.
    return ObjectTween(
        target, seconds, Vec4(to, 0, 0, 0), [get, axis](SceneObject& o) { return Vec4((o.*get)()[axis], 0, 0, 0); },
        [get, set, axis](SceneObject& o, const Vec4& v) {
            // Reading the vector afresh at each step lets a MoveX and a MoveY run on one object
            // together; a stored copy would undo the other tween's progress.
            Vec3 value = (o.*get)();
            value[axis] = v.x;
            (o.*set)(value);
        });
}

Tween& ColorTween(Ref<IColorTarget> target, float seconds, Color to, bool alphaOnly) {
    auto tween = std::make_unique<ValueTween>(
        seconds, to.ToVec4(),
        [target] {
            Color c = target->TweenColor();
            return c.ToVec4();
        },
        [target, alphaOnly](const Vec4& v) {
            // The current colour is read again so that a fade changes alpha alone and keeps any
            // red, green and blue set by other code meanwhile.
            Color c = target->TweenColor();
            if (alphaOnly) {
                c.a = v.w;
            } else {
                c = Color(v.x, v.y, v.z, v.w);
            }
            target->SetTweenColor(c);
        },
        false);
    // The tween watches its target as an Object, so the interface pointer has to be cast across. A
    // target that is not an Object cannot be watched, and its tween is ended as well.
    const Object* object = target.TryGet() ? dynamic_cast<const Object*>(target.TryGet()) : nullptr;
    if (object) tween->SetTarget(*object);
    Tween& made = Tween::Make(std::move(tween));
    if (!object) {
        log::Warning("a colour tween of something that is gone ends at once");
        made.Kill();
    }
    return made;
}

}  // namespace

// Making

Tween::Tween(float seconds) : duration_(std::max(0.0f, std::isfinite(seconds) ? seconds : 0.0f)) {}

Tween::~Tween() = default;

// Hands ownership to the runner of the current world; the reference returned is not the caller's
// to delete.
Tween& Tween::Make(std::unique_ptr<Tween> tween) {
    return World::Current().Get<TweenRunner>().Add(std::move(tween));
}

Tween& Tween::Move(Ref<SceneObject> target, const Vec3& to, float seconds) {
    return ObjectTween(
        target, seconds, Vec4(to, 0), [](SceneObject& o) { return Vec4(o.Position(), 0); },
        [](SceneObject& o, const Vec4& v) { o.SetPosition(Vec3(v)); });
}

Tween& Tween::MoveX(Ref<SceneObject> target, float to, float seconds) {
    return AxisTween(target, seconds, to, 0, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween& Tween::MoveY(Ref<SceneObject> target, float to, float seconds) {
    return AxisTween(target, seconds, to, 1, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween& Tween::LocalMove(Ref<SceneObject> target, const Vec3& to, float seconds) {
    return ObjectTween(
        target, seconds, Vec4(to, 0), [](SceneObject& o) { return Vec4(o.LocalPosition(), 0); },
        [](SceneObject& o, const Vec4& v) { o.SetLocalPosition(Vec3(v)); });
}

Tween& Tween::LocalMoveX(Ref<SceneObject> target, float to, float seconds) {
    return AxisTween(target, seconds, to, 0, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween& Tween::LocalMoveY(Ref<SceneObject> target, float to, float seconds) {
    return AxisTween(target, seconds, to, 1, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

// The angles become a quaternion, so only the final orientation counts and the turn takes the
// shorter way: three quarters of a turn plays as one quarter in the other direction, and a full
// turn as none.
Tween& Tween::Rotate(Ref<SceneObject> target, const Vec3& to, float seconds) {
    return ObjectTween(
        target, seconds, FromQuat(math::FromEuler(to)), [](SceneObject& o) { return FromQuat(o.Rotation()); },
        [](SceneObject& o, const Vec4& v) { o.SetRotation(ToQuat(v)); }, true);
}

Tween& Tween::LocalRotate(Ref<SceneObject> target, const Vec3& to, float seconds) {
    return ObjectTween(
        target, seconds, FromQuat(math::FromEuler(to)), [](SceneObject& o) { return FromQuat(o.LocalRotation()); },
        [](SceneObject& o, const Vec4& v) { o.SetLocalRotation(ToQuat(v)); }, true);
}

Tween& Tween::Scale(Ref<SceneObject> target, const Vec3& to, float seconds) {
    return ObjectTween(
        target, seconds, Vec4(to, 0), [](SceneObject& o) { return Vec4(o.LocalScale(), 0); },
        [](SceneObject& o, const Vec4& v) { o.SetLocalScale(Vec3(v)); });
}

Tween& Tween::Scale(Ref<SceneObject> target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween& Tween::ScaleX(Ref<SceneObject> target, float to, float seconds) {
    return AxisTween(target, seconds, to, 0, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween& Tween::ScaleY(Ref<SceneObject> target, float to, float seconds) {
    return AxisTween(target, seconds, to, 1, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween& Tween::Fade(Ref<IColorTarget> target, float alpha, float seconds) {
    // The black is a filler: with alphaOnly set, only the alpha is ever written.
    return ColorTween(target, seconds, Color(0, 0, 0, alpha), true);
}

// Writes all four channels, so the alpha of `to` is reached too and a Fade on the same target
// would compete with it.
Tween& Tween::Tint(Ref<IColorTarget> target, const Color& to, float seconds) {
    return ColorTween(target, seconds, to, false);
}

Tween& Tween::Float(float from, float to, float seconds, Action<float> update) {
    auto tween = std::make_unique<ValueTween>(
        seconds, Vec4(to, 0, 0, 0), [from] { return Vec4(from, 0, 0, 0); }, [update](const Vec4& v) { update(v.x); },
        false);
    // There is no object to watch here, so the tween ends once `update` no longer tests true.
    tween->alive = [update] { return static_cast<bool>(update); };
    return Make(std::move(tween));
}

Sequence& Tween::MakeSequence() {
    // The cast relies on Add returning the very tween it was given.
    return static_cast<Sequence&>(Make(std::make_unique<Sequence>()));
}

// Uses the Try forms so that a call with no current world, or a world with no runner, simply
// counts 0.
int Tween::KillTweensOf(const Object& target, bool complete) {
    World* world = World::TryCurrent();
    TweenRunner* runner = world ? world->TryGet<TweenRunner>() : nullptr;
    return runner ? runner->KillTweensOf(target, complete) : 0;
}

// Settings

Tween& Tween::From() {
    // Only sets a flag that Begin reads, so it has to be called before the tween starts; the
    // target is not moved until the first step.
    if (auto* value = dynamic_cast<ValueTween*>(this)) {
        value->from_ = true;
    } else {
        log::Warning("a sequence has no \"from\" form");
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // EasedAt prefers the function to the named curve, so an old one must be cleared or the new
    // ease would have no effect.
    easeFunction_ = nullptr;
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    easeFunction_ = std::move(ease);
    return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
    // The curve is captured by value, so the caller's may go away. EasedAt asks it only for
    // fractions strictly between 0 and 1; the ends are 0 and 1 whatever the curve holds there.
    return SetEase([curve](float progress) { return curve.Evaluate(progress); });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (loops == 0 || loops < kForever) {
        log::Warning("{} loops refused: give a count of 1 or more, or Tween::kForever", loops);
        return *this;
    }
    loops_ = loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // Replaces the object watched before: from here on TargetAlive follows this one. The cast is
    // needed because Ref<Object> takes a non-const pointer.
    target_ = Ref<Object>(const_cast<Object*>(&target));
    return *this;
}

Tween& Tween::OnStart(Action<> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Action<> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

// Playing

float Tween::TotalDuration() const {
    if (duration_ <= 0) return 0;  // A zero-length tween plays one loop whatever its count.
    // Three loops of 2 s give 6 s. Endless tweens give infinity, which elapsed time never reaches,
    // so Advance never takes them as done.
    return loops_ == kForever ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

bool Tween::TargetAlive() const {
    // A tween made for a target that was already gone has none; object and colour tweens always get one.
    return target_.Key() == nullptr || static_cast<bool>(target_);
}

// A plain tween has no members, so it reports false and leaves the count alone.
bool Tween::KillMembersOf(const Object&, bool, int&) {
    return false;
}

float Tween::EasedAt(float fraction) const {
    // Exact ends, so that rounding in an easing cannot leave a finished tween slightly off its
    // value.
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    return easeFunction_ ? easeFunction_(fraction) : Eased(ease_, fraction);
}

// Returns whether the tween still has something to play.
bool Tween::Advance(float seconds) {
    if (ended_) return false;
    // Comes before the pause test, so a paused tween also ends when its target goes. It ends
    // without completing, and onComplete_ does not run.
    if (!TargetAlive()) {
        Finish(false);
        return false;
    }
    if (paused_) return true;
    // A tween paused from the outset gets here only after it resumes, so its start value and
    // onStart_ wait until then.
    if (!started_) {
        started_ = true;
        if (!Begin()) {
            Finish(false);
            return false;
        }
        onStart_();
        if (ended_) return false;
    }
    elapsed_ += seconds;
    double total = TotalDuration();
    bool done = elapsed_ >= total;
    // Overshoot is cut off: a 1 s tween at 0.98 s that gets a step of 0.05 s shows its state at 1
    // s, not at 1.03 s.
    Goto(done ? total : elapsed_);
    if (ended_) return false;
    if (done) Finish(true);
    return !ended_;
}

void Tween::Goto(double elapsed) {
    // Avoids dividing by zero below and shows the end value directly, whatever the loop settings.
    if (duration_ <= 0) return Seek(1, true);
    double loops = loops_ == kForever ? std::numeric_limits<double>::infinity() : loops_;
    // A loop's end belongs to it, so a restarting tween shows its end value at the moment a loop ends.
    double index = elapsed > 0 ? std::ceil(elapsed / duration_) - 1 : 0;
    // With loops of 2 s, 2.0 s gives ceil(1) - 1 = loop 0 at its very end, and 2.5 s gives
    // ceil(1.25) - 1 = loop 1, a quarter of the way in. The minimum keeps the result within the
    // last loop.
    int64_t loop = static_cast<int64_t>(std::min(index, loops - 1));
    // Unless the type is Restart, odd loops run backwards.
    auto forwardsIn = [&](int64_t index) { return loopType_ == LoopType::Restart || index % 2 == 0; };
    if (loop != loop_) {
        // Finish the loop that was left, so nothing stops short when a frame spans a loop's end.
        if (loop_ >= 0) {
            // A negative loop_ means that no loop has been entered yet, so there is none to
            // finish. A loop that ran backwards finishes at 0, not 1.
            bool forwards = forwardsIn(loop_);
            Seek(forwards ? 1.0f : 0.0f, forwards);
            if (loopType_ == LoopType::Restart) NewLoop();
        }
        loop_ = loop;
    }
    float position = static_cast<float>(std::clamp((elapsed - loop * duration_) / duration_, 0.0, 1.0));
    bool forwards = forwardsIn(loop);
    // Going back mirrors the position before easing, so the way back retraces the same curve: a
    // quarter into a backward loop shows EasedAt(0.75).
    Seek(EasedAt(forwards ? position : 1 - position), forwards);
}

void Tween::Finish(bool complete) {
    if (ended_) return;
    // Set before the callback runs, so a Kill from inside onComplete_ returns at once instead of
    // finishing the tween a second time.
    ended_ = true;
    if (complete && !completed_) {
        completed_ = true;
        onComplete_();
    }
    MarkDestroyed();
}

void Tween::Kill(bool complete) {
    if (ended_) return;
    if (complete) {
        // A tween completed before its first step must still begin, or it would have no start
        // value to work from.
        if (!started_) {
            started_ = true;
            if (!Begin()) return Finish(false);
            onStart_();
        }
        // Jumps to the state after the last loop, which for two loops there and back is the start
        // value. An endless tween has no such state and stays where it is, but still completes.
        if (std::isfinite(TotalDuration())) Goto(TotalDuration());
    }
    Finish(complete);
}

}  // namespace mortwake
