#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// Fixes the render queue of every shared material of its object's renderers.
class DrevoRenderQueue : public Component {
public:
    int renderQueueBase = 3000;
    bool autoPlay = true;  ///< At start, then it switches itself off.

    void SetRenderQueue();
    /// Logs each material's queue.
    void GetQueue();

protected:
    void OnStart() override;
};

}  // namespace mortwake
