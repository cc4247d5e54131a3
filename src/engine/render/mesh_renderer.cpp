/*
 * Places a mesh in the world and adds one draw item for each of its sub-meshes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(MeshRenderer, Renderer, FIELDS(mesh));

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {Owner().Position(), Vec3(0)};
    return mesh->LocalBounds().Transformed(Owner().LocalToWorld());
}

void MeshRenderer::Collect(const Camera&, DrawList& list) {
    if (!mesh || batched_) return;
    for (size_t i = 0; i < mesh->SubMeshCount(); ++i) {
        DrawItem item = MakeItem(i);
        // The item holds a plain pointer, so the mesh must live until the list has been drawn.
        item.mesh = mesh.get();
        item.subMesh = static_cast<uint32_t>(i);
        list.Add(item);
    }
}

}  // namespace mortwake
