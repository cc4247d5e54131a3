#pragma once
// Values that change smoothly over time.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/action.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/color_target.h"

namespace mortwake {

class SceneObject;
class Sequence;

/// The shapes of change over a tween's time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// One value of a target moving from where it is to where it should be. Made by the functions below, which start
/// it at the next tween phase; the world's tween runner owns it. It runs on inactive objects too, and ends
/// quietly, without completing, when its target is destroyed.
class Tween : public Object {
public:
    enum class LoopType { Restart, Yoyo };
    /// Maps the tween's progress 0..1 to the fraction of the way from start to end; may overshoot.
    using EaseFunction = std::function<float(float)>;
    static constexpr int kForever = -1;

    // Objects. Angles are Euler degrees; rotations take the shortest way.
    static Tween& Move(Ref<SceneObject> target, const Vec3& to, float seconds);
    static Tween& MoveX(Ref<SceneObject> target, float to, float seconds);
    static Tween& MoveY(Ref<SceneObject> target, float to, float seconds);
    static Tween& LocalMove(Ref<SceneObject> target, const Vec3& to, float seconds);
    static Tween& LocalMoveX(Ref<SceneObject> target, float to, float seconds);
    static Tween& LocalMoveY(Ref<SceneObject> target, float to, float seconds);
    static Tween& Rotate(Ref<SceneObject> target, const Vec3& to, float seconds);
    static Tween& LocalRotate(Ref<SceneObject> target, const Vec3& to, float seconds);
    static Tween& Scale(Ref<SceneObject> target, const Vec3& to, float seconds);
    static Tween& Scale(Ref<SceneObject> target, float to, float seconds);
    static Tween& ScaleX(Ref<SceneObject> target, float to, float seconds);
    static Tween& ScaleY(Ref<SceneObject> target, float to, float seconds);
    // Colours, through IColorTarget. Fade changes the alpha alone.
    static Tween& Fade(Ref<IColorTarget> target, float alpha, float seconds);
    static Tween& Tint(Ref<IColorTarget> target, const Color& to, float seconds);
    /// Calls `update` with a value from `from` to `to`; ends quietly once the callback's owner is gone.
    static Tween& Float(float from, float to, float seconds, Action<float> update);
    /// An empty sequence; append tweens to it.
    static Sequence& MakeSequence();

    /// Hands a new tween to the current world's runner, for layers that make tweens of their own kinds.
    static Tween& Make(std::unique_ptr<Tween> tween);
    /// Ends every tween of `target`, also those inside sequences, without completing them unless asked.
    /// Returns how many ended.
    static int KillTweensOf(const Object& target, bool complete = false);

    // Settings, to chain after making a tween.
    /// The value given is the start and the present value the end.
    Tween& From();
    /// OutQuad unless set.
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction ease);
    /// The curve's value at the progress 0..1 is the fraction of the way.
    Tween& SetEase(const Curve& curve);
    /// `loops` times in all (kForever: until killed); a yo-yo runs every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on real time, through pauses.
    Tween& SetUnscaled(bool unscaled = true);
    /// The object that KillTweensOf finds it by; object and colour tweens have theirs already.
    Tween& SetTarget(const Object& target);
    Tween& OnStart(Action<> callback);
    Tween& OnComplete(Action<> callback);

    /// Ends it now; with `complete`, it first jumps to its end and calls its completion.
    void Kill(bool complete = false);
    /// Holds it where it is until Play; a paused tween still ends quietly when its target goes.
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool IsPaused() const { return paused_; }
    /// Seconds of one loop.
    float Duration() const { return duration_; }
    /// Seconds of all loops; infinite when it loops forever.
    float TotalDuration() const;
    bool IsPlaying() const { return started_ && !ended_; }

    ~Tween() override;

protected:
    explicit Tween(float seconds);

    /// Reads the start (and, for "from" forms, the end) when the tween begins. False: the target is gone.
    virtual bool Begin() { return true; }
    /// Sets the value for `eased`, the fraction of the way (0..1, beyond while an ease overshoots).
    virtual void Apply(float eased) { (void)eased; }
    /// Shows the state `eased` of the way through one loop (the ease applied), going forwards or backwards.
    virtual void Seek(float eased, bool /*forwards*/) { Apply(eased); }
    /// A loop of a restarting tween begins again.
    virtual void NewLoop() {}
    /// False once the target is gone.
    virtual bool TargetAlive() const;
    virtual bool KillMembersOf(const Object& target, bool complete, int& killed);

private:
    friend class Sequence;
    friend class TweenRunner;

    /// Advances by `seconds`; returns false once ended.
    bool Advance(float seconds);
    /// Jumps to `elapsed` seconds since the start, all loops counted.
    void Goto(double elapsed);
    void Finish(bool complete);
    float EasedAt(float fraction) const;

    float duration_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    EaseFunction easeFunction_;
    bool unscaled_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool completed_ = false;  ///< OnComplete has been called.
    bool inSequence_ = false;
    bool paused_ = false;
    double elapsed_ = 0;
    int64_t loop_ = -1;
    Ref<Object> target_;
    Action<> onStart_;
    Action<> onComplete_;
};

}  // namespace mortwake
