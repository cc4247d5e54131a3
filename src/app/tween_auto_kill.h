#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class TweenAnimation;

/// Replays its object's tween animation from the beginning every time the object is shown, and holds it while the
/// object is hidden, so that a reused pop-up or effect animates afresh each time.
class TweenAutoKill : public Component {
public:
    Ref<TweenAnimation> animtion;  ///< The tween animation of the same object, found when it wakes.

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
