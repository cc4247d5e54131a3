#pragma once

#include "engine/scene/component.h"

namespace mortwake {

class Renderer;

/// Tells whether an enemy's body is on some camera's screen, and since when it has been off.
class EnemyVisibleListener : public Component {
public:
    bool isVisible = false;
    float invisibleTime = 0;  ///< Game seconds when the body was last seen leaving every screen.

    /// Listens to `body`'s visibility from now on.
    void Watch(Renderer& body);
    bool IsVisible() const { return isVisible; }
    /// Game seconds since the body left the screens (since game time 0 when it was never seen).
    float InVisibleDuration() const;

    void OnBecameVisible();
    void OnBecameInvisible();

private:
    void OnDestroy() override;
    Ref<Renderer> watched_;
};

}  // namespace mortwake
