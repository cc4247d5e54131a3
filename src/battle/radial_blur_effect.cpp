#include "battle/radial_blur_effect.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"

namespace mortwake {

DESCRIBE(RadialBlurEffect, Component, FIELDS(blurFactor, lerpFactor, downSampleFactor, blurCenter));

void RadialBlurEffect::OnEnable() {
    if (auto* camera = GetComponent<Camera>()) camera->SetEffectEnabled(kKind, true);
    OnAfterFrame();
}

void RadialBlurEffect::OnDisable() {
    if (auto* camera = GetComponent<Camera>()) camera->SetEffectEnabled(kKind, false);
}

void RadialBlurEffect::OnAfterFrame() {
    auto* camera = GetComponent<Camera>();
    if (!camera) return;
    // The engine's blur has no separate mix, so the mix scales the reach: 0 shows the sharp picture.
    camera->SetEffectFloat(kKind, "_Strength", kFullStrength * blurFactor * math::Clamp01(lerpFactor));
    camera->SetEffectFloat(kKind, "_CenterX", blurCenter.x);
    camera->SetEffectFloat(kKind, "_CenterY", blurCenter.y);
}

}  // namespace mortwake
