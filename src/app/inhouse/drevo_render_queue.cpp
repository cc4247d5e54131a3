/*
 * Collects the shared materials of the owner's renderers, then sets or logs their render queue.
 * With autoPlay it does so once at the start.
 */
#include "app/inhouse/drevo_render_queue.h"

#include "app/inhouse/drevo_log.h"
#include "engine/core/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(DrevoRenderQueue, Component, FIELDS(renderQueueBase, autoPlay), METHODS(SetRenderQueue, GetQueue));

namespace {

/// Every shared material of the object's renderers; logs why when there is none.
std::vector<Material*> Materials(const SceneObject& object) {
    std::vector<Material*> found;
    auto renderers = object.GetComponents<Renderer>();
    if (renderers.empty()) {
        DrevoLog::Error("当前对象找不到 渲染对象");
        return found;
    }
    for (Renderer* renderer : renderers) {
        for (const auto& material : renderer->SharedMaterials()) {
            // Empty slots are skipped. A material used by two renderers is listed twice, so its
            // queue is also logged twice.
            if (material) found.push_back(material.get());
        }
    }
    if (found.empty()) DrevoLog::Error("当前对象找不到 材质球");
    return found;
}

}  // namespace

void DrevoRenderQueue::OnStart() {
    if (!autoPlay) return;
    SetRenderQueue();
    SetEnabled(false);
}

void DrevoRenderQueue::SetRenderQueue() {
    // The materials are shared, so other objects drawn with them change queue too.
    for (Material* material : Materials(Owner())) material->SetRenderQueue(renderQueueBase);
}

void DrevoRenderQueue::GetQueue() {
    for (Material* material : Materials(Owner())) DrevoLog::Log("当前序列", material->RenderQueue());
}

}  // namespace mortwake
