/*
 * Collects the renderer's materials and the topmost ancestor once at start, then writes position
 * and scale into those materials after each frame.
 */
#include "app/util/ueffect_adjust.h"

#include "engine/core/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(UEffectAdjust, Component, FIELDS(isShareMat), METHODS(Adjust));

void UEffectAdjust::OnStart() {
    SceneObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    // The root is not looked up again, so a later change of parent goes unnoticed.
    mTransRoot_ = Ref<SceneObject>(root);
    // Without a renderer the list stays empty and Adjust has nothing to write.
    if (auto* renderer = GetComponent<Renderer>())
        mats_ = isShareMat ? renderer->SharedMaterials() : renderer->GetMaterials();
}

void UEffectAdjust::Adjust() {
    SceneObject* root = mTransRoot_.TryGet();
    if (!root) return;
    const Vec3 position = Owner().Position();
    // Position comes from this object, but scale from the root.
    const Vec3 scale = root->LossyScale();
    for (const auto& material : mats_) {
        if (!material) continue;
        material->SetVector("_Position", Vec4(position, 1));
        material->SetVector("_Scale", Vec4(scale, 1));
    }
}

}  // namespace mortwake
