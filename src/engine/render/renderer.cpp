/*
 * Holds the state that drawing components share and turns it into draw items. Enabling registers
 * the renderer with its world's RenderSystem; disabling takes it out again and ends its
 * visibility. Materials start out shared and are cloned in place by the first GetMaterials call,
 * which GetMaterial and SetTweenColor also go through.
 */
#include "engine/render/renderer.h"

#include "engine/core/describe.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(ShadowCasting, Off, On);
DESCRIBE(Renderer, Component,
         FIELDS(sortingOrder, renderQueue, lightmapIndex, lightmapScaleOffset, shadowCasting, receiveShadows, tint,
                materials, becameVisible, becameInvisible));

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        materials.front() = std::move(material);
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials = std::move(list);
    // The new list counts as shared, so the next GetMaterials call clones it.
    instanced_ = false;
}

Material& Renderer::GetMaterial() {
    if (materials.empty()) materials.push_back(Material::Fallback());
    return *GetMaterials().front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    if (!instanced_) {
        // An empty slot gets its own copy of the fallback material.
        for (auto& material : materials) material = (material ? material : Material::Fallback())->Clone();
        instanced_ = true;
    }
    return materials;
}

Color Renderer::TweenColor() const {
    std::shared_ptr<Material> first = SharedMaterial();
    return first ? first->GetColor("_Color") : Color::White();
}

void Renderer::SetTweenColor(const Color& color) {
    for (const auto& material : GetMaterials()) material->SetColor("_Color", color);
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Stored before the event fires, so a handler that reads IsVisible sees the new value.
    visible_ = visible;
    if (visible) {
        becameVisible();
    } else {
        becameInvisible();
    }
}

void Renderer::OnEnable() {
    GetWorld().Get<RenderSystem>().AddRenderer(*this);
}

void Renderer::OnDisable() {
    // TryGet allows for a world without the system, where there is no list to leave.
    if (RenderSystem* system = GetWorld().TryGet<RenderSystem>()) system->RemoveRenderer(*this);
    // A renderer that was in view still sends its becameInvisible notice.
    SetVisible(false);
}

DrawItem Renderer::MakeItem(size_t slot) const {
    DrawItem item;
    // Slots past the end use the last material: with two materials, slot 5 reads index 1.
    const std::shared_ptr<Material>& material =
        materials.empty() ? Material::Fallback() : materials.at(std::min(slot, materials.size() - 1));
    item.material = material ? material.get() : Material::Fallback().get();
    item.queue = renderQueue >= 0 ? renderQueue : item.material->RenderQueue();
    item.sortingOrder = sortingOrder;
    item.lightmapIndex = lightmapIndex;
    item.lightmapScaleOffset = lightmapScaleOffset;
    item.tint = tint;
    item.receiveShadows = receiveShadows;
    item.model = Owner().LocalToWorld();
    return item;
}

}  // namespace mortwake
