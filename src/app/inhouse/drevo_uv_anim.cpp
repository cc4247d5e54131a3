/*
 * Moves a material's main texture offset a little on each frame and writes it back, wrapping by
 * whole textures. The offset found when the material was taken is remembered and restored on
 * destruction.
 */
#include "app/inhouse/drevo_uv_anim.h"

#include "engine/core/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(DrevoUVAnim, Component, FIELDS(animMaterial, offsetSpeed, offsetMin, offsetMax));

namespace {

/// One axis moved on and wrapped by a whole texture, so it never ends a frame beyond its bounds.
float Wrap(float value, float low, float high) {
    // A shift by one whole texture looks the same on a repeating texture: with a bound of 1, an
    // offset of 1.02 becomes 0.02.
    if (value > high) value -= 1;
    if (value < low) value += 1;
    return value;
}

}  // namespace

void DrevoUVAnim::OnStart() {
    auto* renderer = GetComponent<Renderer>();
    if (!renderer) {
        SetEnabled(false);
        return;
    }
    if (animMaterial) return;  // set in the template: the offsets start at 0
    const auto& shared = renderer->SharedMaterials();
    // A missing or empty first slot arrives as null, and SetMaterial then switches the component
    // off.
    SetMaterial(shared.empty() ? nullptr : shared.front());
}

void DrevoUVAnim::SetMaterial(std::shared_ptr<Material> material) {
    animMaterial = std::move(material);
    if (!animMaterial || !animMaterial->GetTexture(kMainTexture)) {
        SetEnabled(false);
        return;
    }
    defOffset_ = currOffset_ = animMaterial->GetTextureOffset(kMainTexture);
}

void DrevoUVAnim::OnFrame() {
    if (!animMaterial || !animMaterial->GetTexture(kMainTexture)) {
        SetEnabled(false);
        return;
    }
    const float dt = Time::Delta();
    // An axis with no speed is not wrapped either and keeps its starting offset.
    if (offsetSpeed.x != 0) currOffset_.x = Wrap(currOffset_.x + offsetSpeed.x * dt, offsetMin.x, offsetMax.x);
    if (offsetSpeed.y != 0) currOffset_.y = Wrap(currOffset_.y + offsetSpeed.y * dt, offsetMin.y, offsetMax.y);
    animMaterial->SetTextureOffset(kMainTexture, currOffset_);
}

void DrevoUVAnim::OnDestroy() {
    // The material may be shared and outlive this component, so the scrolled offset must not stay
    // behind in it.
    if (animMaterial) animMaterial->SetTextureOffset(kMainTexture, defOffset_);
}

}  // namespace mortwake
