#pragma once
// A tween that an object's template can give it.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace mortwake {

/// Moves, turns or scales its object from the pose it first had to `to`, as one tween set up on the template. It
/// plays when the object first becomes active unless `autoPlay` is off; a pause holds it where it is, and Restart
/// puts the object back at that first pose and plays the tween from its beginning.
class TweenAnimation : public Component {
public:
    enum class Kind { LocalMove, LocalRotate, Scale };

    Kind kind = Kind::LocalMove;
    Vec3 to = Vec3(0);  ///< Local position, Euler degrees or scale at the end.
    float seconds = 1;
    int loops = 1;  ///< Tween::kForever for no end.
    bool yoyo = false;
    Ease ease = Ease::OutQuad;
    bool autoPlay = true;

    /// Goes on after a pause; starts the tween when none is running.
    void Play();
    void Pause();
    void Restart();
    bool IsPlaying() const;

protected:
    void OnEnable() override;

private:
    void Begin();

    Ref<Tween> tween_;
    bool played_ = false;  ///< Played once, automatically or on request.
    bool hasRest_ = false;
    Vec3 restPosition_{0};
    Quat restRotation_{};
    Vec3 restScale_{1};
};

}  // namespace mortwake
