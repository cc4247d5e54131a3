#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The rig camera's radial blur: drives the camera's "RadialBlur" picture effect while it is enabled.
class RadialBlurEffect : public Component {
public:
    static constexpr const char* kKind = "RadialBlur";
    /// The blur's reach at factor 1, as a part of the way to the centre.
    static constexpr float kFullStrength = 0.1f;

    float blurFactor = 1;
    float lerpFactor = 0.5f;  ///< How much of the blurred picture shows, 0..1.
    int downSampleFactor = 2;
    Vec2 blurCenter{0.5f, 0.5f};  ///< Viewport units.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
};

}  // namespace mortwake
