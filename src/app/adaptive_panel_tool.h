#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Shrinks chosen panels on screens wider than 16.9 : 9, so they keep clear of a phone's rounded corners.
class AdaptivePanelTool : public Component {
public:
    static constexpr float kWideRatio = 16.9f / 9;

    std::vector<Ref<SceneObject>> adaptivePanel;
    float changeScale = 0.9f;

    /// Whether the screen's width to height exceeds w / h by more than 0.1.
    static bool CheckMaxScreen(int h, int w);
    /// Whether screen height / h equals screen width / w, in whole numbers.
    static bool CheckScreen(int h, int w);

protected:
    void OnWake() override;
};

}  // namespace mortwake
