#pragma once
// A spin and a bob that an object's template can give it.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// Turns an object about a local axis and swings it to and fro along a local offset, for as long as it plays. It
/// starts paused; a pause keeps the pose it reached, and Play goes on from there.
class LoopingMotion : public Component {
public:
    Ref<SceneObject> target;    ///< The object that moves; its own object when unset.
    Vec3 axis = Vec3(1, 0, 0);  ///< Local axis of the spin.
    float degreesPerSecond = 0;
    Vec3 bobOffset = Vec3(0);  ///< Local offset at the far end of the bob.
    float bobSeconds = 0;      ///< From the rest place to the far end; 0 for no bob.

    void Play();
    void Pause();
    bool IsPlaying() const { return playing_; }

protected:
    void OnFrame() override;

private:
    SceneObject& Moved() const;

    bool playing_ = false;
    bool hasRest_ = false;  ///< The pose the motion is measured from, taken at the first Play.
    Vec3 restPosition_{0};
    Quat restRotation_{};
    float degrees_ = 0;
    float bobTime_ = 0;  ///< Seconds into one out-and-back of the bob.
};

}  // namespace mortwake
