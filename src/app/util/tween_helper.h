#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneObject;
class Tween;

/// The utility library's tween shorthands; each tween is found again by its target.
class TweenHelper {
public:
    /// Moves only the local y, optionally in whole units.
    static Tween& DOLocalMoveY(Ref<SceneObject> target, float endValue, float duration, bool snapping = false);
    static Tween& DOScale(Ref<SceneObject> target, const Vec3& endValue, float duration);
    /// Kills the target's tweens (completing them first when asked) and returns how many.
    static int DOKill(const SceneObject& target, bool complete = false);
};

}  // namespace mortwake
