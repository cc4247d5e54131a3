#include "engine/render/renderer.h"

#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace mortwake {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_ = false;
}

Material& Renderer::GetMaterial() {
    if (materials_.empty()) materials_.push_back(Material::Fallback());
    return *GetMaterials().front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    if (!instanced_) {
        for (auto& material : materials_) material = (material ? material : Material::Fallback())->Clone();
        instanced_ = true;
    }
    return materials_;
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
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
    if (RenderSystem* system = GetWorld().TryGet<RenderSystem>()) system->RemoveRenderer(*this);
    SetVisible(false);
}

DrawItem Renderer::MakeItem(size_t slot) const {
    DrawItem item;
    const std::shared_ptr<Material>& material =
        materials_.empty() ? Material::Fallback() : materials_.at(std::min(slot, materials_.size() - 1));
    item.material = material ? material.get() : Material::Fallback().get();
    item.queue = renderQueue >= 0 ? renderQueue : item.material->RenderQueue();
    item.sortingOrder = sortingOrder;
    item.lightmapIndex = lightmapIndex;
    item.lightmapScaleOffset = lightmapScaleOffset;
    item.tint = tint;
    item.model = Owner().LocalToWorld();
    return item;
}

}  // namespace mortwake
