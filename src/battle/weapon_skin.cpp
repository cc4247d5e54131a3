/*
 * Swaps the shader of each listed renderer's shared material by whether a mask is given, and sets
 * the mask when there is one.
 */
#include "battle/weapon_skin.h"

#include "engine/core/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace mortwake {

DESCRIBE(WeaponSkin, Component, FIELDS(allRenderers));

void WeaponSkin::SetSkin(Asset<Texture> texture) {
    std::shared_ptr<Shader> shader = Shader::Find(texture ? kSkinShader : kPlainShader);
    for (const auto& renderer : allRenderers) {
        MeshRenderer* mesh = renderer.TryGet();
        if (!mesh) continue;
        std::shared_ptr<Material> shared = mesh->SharedMaterial();
        if (!shared) continue;
        mat = shared;
        // A shader that is not found leaves the old one in place, while the mask is still set.
        if (shader) shared->SetShader(shader);
        if (texture) shared->SetTexture("_DetailMask", texture);
    }
}

}  // namespace mortwake
